#include "credential_lane/redact.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "credential_lane/assignment.h"
#include "credential_lane/bot_token.h"
#include "credential_lane/credential_probes.h"
#include "credential_lane/glued_text_testing.h"
#include "credential_lane/redaction_markers.h"

namespace {

std::string tok(std::string_view prefix, std::size_t len, char fill = 'a') {
  std::string s(prefix);
  s.resize(len, fill);
  return s;
}

// A compact JWT of exactly `len` bytes, dots included.
std::string jwt(std::size_t len) {
  std::string s = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.";
  s.resize(len, 's');
  return s;
}

TEST(RegexRedact, ReplacesEachKindWithItsMarker) {
  struct Case {
    std::string text, want;
  };
  const std::string ghp = tok("ghp_", 24);
  const Case cases[] = {
      {"", ""},
      {ghp, "[REDACTED_GITHUB_TOKEN]"},
      {std::string("a ") + tok("ghr_", 40) + " b", "a [REDACTED_GITHUB_TOKEN] b"},
      {tok("GHP_", 24, 'Q'), "[REDACTED_GITHUB_TOKEN]"},  // any ASCII case
      {tok("sk-", 23), "[REDACTED_OPENAI_KEY]"},
      {tok("sk-or-v1-", 23), "[REDACTED_OPENAI_KEY]"},     // OpenRouter has no marker of its own
      {tok("sk-or-v1-", 60), "[REDACTED_OPENAI_KEY]"},
      {tok("ntn_", 24), "[REDACTED_NOTION_KEY]"},
      {tok("AIza", 39), "[REDACTED_GEMINI_KEY]"},
      {std::string("Bearer ") + jwt(45), "Bearer [REDACTED_JWT]"},       // replaced whole, dots and all
      {std::string("12345678:") + tok("", 20, 'x'), "[REDACTED_TELEGRAM_TOKEN]"},
      {"API_KEY=hunter2", "API_KEY=[REDACTED_SECRET_VALUE]"},
      {"A_KEY=x;B_SECRET = y z", "A_KEY=[REDACTED_SECRET_VALUE];B_SECRET = [REDACTED_SECRET_VALUE] z"},
      // a quoted JSON value: the token swallows the closing quote and brace
      {std::string("{\"t\":\"") + ghp + "\"}", "{\"t\":\"[REDACTED_GITHUB_TOKEN]"},
      {std::string("x ") + ghp + "," + tok("sk-", 30) + ";\u00E9",
       "x [REDACTED_GITHUB_TOKEN],[REDACTED_OPENAI_KEY];\u00E9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(regex_redact(c.text), c.want);
  }
}

TEST(RegexRedact, LeavesEverythingElseByteForByte) {
  const std::string unchanged[] = {
      "plain text, with punctuation; and caf\u00E9 \u4E2D\u6587 \u200B",
      tok("ghp_", 23),                        // one byte short
      tok("sk-", 22),
      std::string("x") + tok("ghp_", 40),                  // directly after a word character
      jwt(44),
      std::string("1234567:") + tok("", 30, 'x'),
      std::string("12345678:") + tok("", 19, 'x'),
      "api_key=lowercase {\"API_KEY\": \"quoted\"}",
      "API_KEY=[REDACTED_SECRET_VALUE]",      // already redacted: the same marker again
      std::string("\xE2\x80", 2),             // cut-short character at the end
  };
  for (const std::string& text : unchanged) {
    SCOPED_TRACE(text);
    EXPECT_EQ(regex_redact(text), text);
  }
}

TEST(RegexRedact, OverlapsResolveByStartThenCollectionOrder) {
  // The value and the token begin at the same byte; the value was collected first.
  EXPECT_EQ(regex_redact(std::string("GH_TOKEN=") + tok("ghp_", 30)), "GH_TOKEN=[REDACTED_SECRET_VALUE]");
  // The chat-bot token begins in the name, before the value; the value begins
  // inside the written token and writes no marker, but its remainder is not
  // left in the clear either.
  EXPECT_EQ(regex_redact("API_KEY12345678:abcdefghijklmnopqrst.more"),
            "API_KEY[REDACTED_TELEGRAM_TOKEN]");
  EXPECT_EQ(regex_redact("API_KEY12345678:abcdefghijklmnopqrst.more tail"),
            "API_KEY[REDACTED_TELEGRAM_TOKEN] tail");
  // A token inside an accepted token of another kind is not written again.
  EXPECT_EQ(regex_redact(tok("ghp_", 24) + "." + tok("sk-", 30)), "[REDACTED_GITHUB_TOKEN]");
}

TEST(ApplyRedactionSpans, WalksSpansByStart) {
  struct Case {
    std::string_view name;
    std::vector<RedactionSpan> spans;
    std::string_view want;
  };
  // text:                         0123456789
  constexpr std::string_view text = "abcdefghij";
  const Case cases[] = {
      {"none", {}, "abcdefghij"},
      {"sorted by start", {{6, 8, "[2]"}, {1, 3, "[1]"}}, "a[1]def[2]ij"},
      {"equal starts keep list order", {{2, 4, "[A]"}, {2, 8, "[B]"}}, "ab[A]ij"},
      {"equal starts, longer first", {{2, 8, "[B]"}, {2, 4, "[A]"}}, "ab[B]ij"},
      {"inside a written span: no marker, nothing past it copied", {{1, 5, "[1]"}, {3, 9, "[2]"}}, "a[1]j"},
      {"inside a written span and ending in it", {{1, 8, "[1]"}, {3, 5, "[2]"}}, "a[1]ij"},
      {"touching spans both written", {{1, 4, "[1]"}, {4, 6, "[2]"}}, "a[1][2]ghij"},
      {"whole text", {{0, 10, "[X]"}}, "[X]"},
      {"end past the text", {{8, 11, "[X]"}, {1, 2, "[1]"}}, "a[1]cdefghij"},
      {"start after end", {{5, 4, "[X]"}}, "abcdefghij"},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(apply_redaction_spans(text, c.spans), c.want);
  }
}

bool on_boundary(std::string_view text, std::size_t offset) {
  return offset == text.size() ||
         (static_cast<unsigned char>(text[offset]) & 0xC0) != 0x80;
}

TEST(RedactionScans, KeepSpansInsideTheTextAndOnCharacterBoundaries) {
  // Texts glued from fragments that sit at the edges of every rule; the last
  // fragment may be a character cut short. Each text is copied into a buffer
  // of exactly its size, so the sanitizer build catches any read past it.
  constexpr std::string_view fragments[] = {
      "ghp_", "GHO_", "sk-", "sk-or-v1-", "ntn_", "AIza", "eyJ", "API_KEY", "TOKEN", "=",
      ":", " ", "\t", "\v", "\n", ",", ";", "12345678", "1234567890123", "a", "Z", "_",
      "-", ".", "\"", "\u00A0", "\u3000", "\u200B", "\u00E9", "\u2028", "abcdefghijklmnopqrst",
  };
  constexpr std::string_view cut_short[] = {"", "\xC2", "\xE2\x80", "\xE3", "\xE1\x9A"};
  std::uint32_t seed = 12345;
  auto next = [&seed](std::uint32_t bound) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % bound;
  };
  for (int round = 0; round < 3000; ++round) {
    std::string built;
    const std::uint32_t parts = 1 + next(24);
    for (std::uint32_t i = 0; i < parts; ++i) built += fragments[next(std::size(fragments))];
    built += cut_short[next(std::size(cut_short))];
    const auto buffer = std::make_unique<char[]>(built.size());
    built.copy(buffer.get(), built.size());
    const std::string_view text(buffer.get(), built.size());
    SCOPED_TRACE(built);

    std::vector<RedactionSpan> spans;
    collect_assignment_values(text, spans);
    collect_bot_tokens(text, spans);
    collect_prefixed_tokens(text, "ghp_", 24, GITHUB_TOKEN_MARKER, spans);
    collect_prefixed_tokens(text, "sk-", 5, OPENAI_KEY_MARKER, spans);
    collect_prefixed_tokens(text, "eyj", 3, JWT_MARKER, spans);
    for (const RedactionSpan& span : spans) {
      ASSERT_LT(span.start, span.end);
      ASSERT_LE(span.end, text.size());
      ASSERT_TRUE(on_boundary(text, span.start) && on_boundary(text, span.end));
    }
    if (regex_redact(text) != text) {
      const auto hit = probe_credentials(text);
      // A reported value is copied from the text itself.
      if (hit) {
        EXPECT_NE(text.find(hit->captured_value), std::string_view::npos);
      }
    }
  }
}

// The straightforward forms: every prefix searched on its own, the probes
// tried one by one. The one-pass versions must agree with them exactly.
std::string redact_one_prefix_at_a_time(std::string_view text) {
  struct Rule {
    std::string_view prefix;
    std::size_t min_len;
    std::string_view marker;
  };
  const Rule rules[] = {
      {OPENAI_KEY_PREFIX, 23, OPENAI_KEY_MARKER},        {GITHUB_TOKEN_PREFIXES[0], 24, GITHUB_TOKEN_MARKER},
      {GITHUB_TOKEN_PREFIXES[1], 24, GITHUB_TOKEN_MARKER}, {GITHUB_TOKEN_PREFIXES[2], 24, GITHUB_TOKEN_MARKER},
      {GITHUB_TOKEN_PREFIXES[3], 24, GITHUB_TOKEN_MARKER}, {GITHUB_TOKEN_PREFIXES[4], 24, GITHUB_TOKEN_MARKER},
      {NOTION_TOKEN_PREFIX, 24, NOTION_KEY_MARKER},        {GOOGLE_API_KEY_PREFIX, 24, GEMINI_KEY_MARKER},
      {JWT_HEADER_PREFIX, 45, JWT_MARKER},
  };
  std::vector<RedactionSpan> spans;
  if (!text.empty()) collect_assignment_values(text, spans);
  for (const Rule& rule : rules) collect_prefixed_tokens(text, rule.prefix, rule.min_len, rule.marker, spans);
  if (!text.empty()) collect_bot_tokens(text, spans);
  return apply_redaction_spans(text, spans);
}

std::optional<std::string> first_probe_value(std::string_view text) {
  const std::pair<std::string_view, std::size_t> prefix_probes[] = {
      {NOTION_TOKEN_PREFIX, 24},      {GITHUB_TOKEN_PREFIXES[0], 24}, {GITHUB_TOKEN_PREFIXES[1], 24},
      {GITHUB_TOKEN_PREFIXES[2], 24}, {GITHUB_TOKEN_PREFIXES[3], 24}, {GITHUB_TOKEN_PREFIXES[4], 24},
      {OPENROUTER_KEY_PREFIX, 32},    {OPENAI_KEY_PREFIX, 23},        {GOOGLE_API_KEY_PREFIX, 24}};
  for (const auto& [prefix, min_len] : prefix_probes) {
    if (auto match = detect_prefixed_token(text, prefix, min_len)) return match->token;
  }
  if (auto token = detect_bot_token(text)) return token;
  if (auto hit = detect_assignment_value(text)) return hit->value;
  return std::nullopt;
}

TEST(RegexRedact, OnePassAgreesWithOnePrefixAtATime) {
  const std::vector<std::string> pieces = {
      "sk-", "SK-", "sk-or-v1-", "ghp_", "GHO_", "ghu_", "ghs_", "ghr_", "ntn_", "AIza", "eyJ",
      "abcdefghij", "0123456789", "12345678:", "API_KEY=", "TOKEN: ", "_", "-", " ", ",", ";",
      "\n", "\xc2\xa0", "\xe2\x80\x8b", "\xc3\xa9", "/", ":", "=", "\"", "[REDACTED_SECRET_VALUE]"};
  std::mt19937 rng(777);
  for (int round = 0; round < 20000; ++round) {
    const std::string text = glued_text(rng, pieces, 40);
    SCOPED_TRACE(text);
    ASSERT_EQ(regex_redact(text), redact_one_prefix_at_a_time(text));
    std::string joined;
    for (std::string_view piece : redacted_pieces(text)) joined += piece;
    ASSERT_EQ(joined, regex_redact(text));
    const std::optional<CredentialHit> hit = probe_credentials(text);
    const std::optional<std::string> want = first_probe_value(text);
    ASSERT_EQ(hit.has_value(), want.has_value());
    if (hit) {
      ASSERT_EQ(hit->captured_value, *want);
    }
  }
}

}  // namespace
