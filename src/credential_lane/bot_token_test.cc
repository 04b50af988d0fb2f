#include "credential_lane/bot_token.h"

#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "credential_lane/glued_text_testing.h"
#include "credential_lane/redaction_markers.h"

namespace {

std::string digits(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>('1' + i % 9));
  return s;
}

std::string tail(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s.push_back("aB3_-"[i % 5]);
  return s;
}

TEST(DetectBotToken, FindsTheShape) {
  struct Case {
    std::string text, want;
  };
  const std::string t8 = digits(8) + ":" + tail(20);
  const Case cases[] = {
      {t8, t8},                                              // eight digits, tail of 20
      {digits(12) + ":" + tail(35), digits(12) + ":" + tail(35)},
      {std::string("bot") + t8 + "/getMe", t8},                           // letters before the digits
      {std::string("_") + t8, t8},
      {std::string("a ") + t8 + ".x", t8},                                // tail stops at a period
      {t8 + ":x", t8},
      {t8 + "+x", t8},
      {t8 + "=x", t8},
      {t8 + "\"", t8},
      {t8 + " x", t8},
      {t8 + "\u00E9", t8},                                   // non-ASCII ends the tail
      {t8 + " " + digits(9) + ":" + tail(25), t8},          // first of two
      {std::string("123:") + tail(5) + " " + t8, t8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(detect_bot_token(c.text), c.want);
  }
}

TEST(DetectBotToken, RejectsWhatIsNotTheShape) {
  const std::string rejected[] = {
      "",
      digits(7) + ":" + tail(30),
      digits(13) + ":" + tail(30),                 // no shorter run inside is tried
      std::string("x") + digits(20) + ":" + tail(30),
      digits(8) + ":" + tail(19),
      digits(8) + ":" + tail(19) + "." + tail(30),
      digits(10),                                  // run at the very end
      digits(10) + ";" + tail(30),
      digits(10) + " :" + tail(30),
      digits(10) + ":",
      // the digits before the second colon lie inside the first tail
      digits(8) + ":" + tail(4) + digits(8) + ":" + tail(30),
      std::string("\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668:") + tail(30),  // not ASCII digits
  };
  for (const std::string& text : rejected) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(detect_bot_token(text).has_value());
  }
}

TEST(CollectBotTokens, AppendsEachTokenInTextOrder) {
  const std::string a = digits(8) + ":" + tail(20), b = digits(11) + ":" + tail(40);
  struct Case {
    std::string text;
    std::vector<std::pair<std::size_t, std::size_t>> want;
  };
  const Case cases[] = {
      {"", {}},
      {a + " " + b, {{0, a.size()}, {a.size() + 1, a.size() + 1 + b.size()}}},
      {a + b, {{0, a.size() + 11}}},  // b's digits extend a's tail, up to its colon
      {std::string("id=") + a + "." + b, {{3, 3 + a.size()}, {4 + a.size(), 4 + a.size() + b.size()}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<RedactionSpan> spans = {{5, 6, "[OLD]"}};
    collect_bot_tokens(c.text, spans);
    ASSERT_EQ(spans.size(), c.want.size() + 1);
    EXPECT_EQ(spans[0].marker, "[OLD]");
    for (std::size_t i = 0; i < c.want.size(); ++i) {
      EXPECT_EQ(spans[i + 1].start, c.want[i].first);
      EXPECT_EQ(spans[i + 1].end, c.want[i].second);
      EXPECT_EQ(spans[i + 1].marker, TELEGRAM_TOKEN_MARKER);
    }
  }
}

// The scan as a plain walk from the start of the text, one byte at a time:
// the reference that the colon-driven scan is held to.
std::vector<std::pair<std::size_t, std::size_t>> bot_tokens_walking(std::string_view text) {
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  auto tail_byte = [&](char c) {
    return digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
  };
  std::vector<std::pair<std::size_t, std::size_t>> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!digit(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && digit(text[i])) ++i;
    if (i == text.size()) break;
    if (i - start < 8 || i - start > 12 || text[i] != ':') continue;
    std::size_t end = i + 1;
    while (end < text.size() && tail_byte(text[end])) ++end;
    if (end - (i + 1) >= 20) tokens.emplace_back(start, end);
    i = end;
  }
  return tokens;
}

TEST(CollectBotTokens, AgreesWithAPlainWalk) {
  // Digit runs around the edges of the allowed lengths, colons, tail bytes
  // and what stops a tail, glued at random.
  const std::vector<std::string> pieces = {
      digits(7), digits(8), digits(12), digits(13), "1", "12345678:", ":", "::", tail(5),
      tail(19), tail(20), "a", "_", "-", ".", " ", "\xc3\xa9", "\xe2\x80\x8b", "=", "K"};
  std::mt19937 rng(2024);
  for (int round = 0; round < 20000; ++round) {
    const std::string text = glued_text(rng, pieces, 30);
    SCOPED_TRACE(text);
    std::vector<RedactionSpan> spans;
    collect_bot_tokens(text, spans);
    const auto want = bot_tokens_walking(text);
    ASSERT_EQ(spans.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
      EXPECT_EQ(spans[k].start, want[k].first);
      EXPECT_EQ(spans[k].end, want[k].second);
    }
    const std::optional<std::string> first = detect_bot_token(text);
    ASSERT_EQ(first.has_value(), !want.empty());
    if (first) {
      EXPECT_EQ(*first, text.substr(want[0].first, want[0].second - want[0].first));
    }
  }
}

}  // namespace
