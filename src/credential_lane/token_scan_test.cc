#include "credential_lane/token_scan.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "credential_lane/glued_text_testing.h"

namespace {

// `prefix` padded with letters to exactly `len` bytes.
std::string tok(std::string_view prefix, std::size_t len, char fill = 'a') {
  std::string s(prefix);
  s.resize(len, fill);
  return s;
}

TEST(TokenEnd, StopsAtWhiteSpaceCommaAndSemicolonOnly) {
  struct Case {
    std::string text;
    std::size_t start, want;
  };
  const Case cases[] = {
      {"", 0, 0},
      {"abc", 0, 3},
      {"ab c", 0, 2},
      {"ab,c", 0, 2},
      {"ab;c", 0, 2},
      {"ab\tc", 0, 2},
      {"ab\vc", 0, 2},          // vertical tab is White_Space
      {"ab\rc", 0, 2},
      {"a b c", 2, 3},          // from a later start
      {"ab\u0085c", 0, 2},      // next line
      {"ab\u00A0c", 0, 2},      // no-break space
      {"ab\u1680c", 0, 2},
      {"ab\u2000c", 0, 2},
      {"ab\u200Ac", 0, 2},
      {"ab\u2028c", 0, 2},
      {"ab\u2029c", 0, 2},
      {"ab\u202Fc", 0, 2},
      {"ab\u205Fc", 0, 2},
      {"ab\u3000c", 0, 2},      // ideographic space
      {"a.b:c/d=e\"'{}[]()", 0, 17},  // punctuation belongs to the token
      {"ab\u200Bc", 0, 6},      // zero-width space is not White_Space
      {"ab\u200Cc\u200Dd\u2060e\uFEFF", 0, 17},
      {"ab\u00A1c", 0, 5},      // shares the lead byte of U+00A0
      {"ab\u2010c", 0, 6},      // shares the lead bytes of U+2000
      {"ab\u3001c", 0, 6},      // shares the lead bytes of U+3000
      {"\u00E9t\u00E9 x", 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(token_end(c.text, c.start), c.want);
  }
}

TEST(TokenEnd, NeverReadsPastATruncatedCharacter) {
  // Each of these ends in the first bytes of a multi-byte White_Space
  // character; the sanitizer build catches any read beyond them.
  for (std::string_view tail : {"\xC2", "\xE1\x9A", "\xE2\x80", "\xE2\x81", "\xE3\x80", "\xE3"}) {
    const std::string text = std::string("ab") + std::string(tail);
    const auto buffer = std::make_unique<char[]>(text.size());  // exactly the text, no slack
    text.copy(buffer.get(), text.size());
    EXPECT_EQ(token_end(std::string_view(buffer.get(), text.size()), 0), text.size());
  }
}

// The end of a token found one whole character at a time against the list
// of White_Space code points: the reference for the block-wise search.
std::size_t token_end_plainly(std::string_view text, std::size_t start) {
  for (std::size_t i = start; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (text.size() - i < length) return text.size();  // a cut character ends nothing
    unsigned cp = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    const bool white = (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 ||
                       cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 ||
                       cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000;
    if (white || cp == ',' || cp == ';') return i;
    i += length;
  }
  return text.size();
}

TEST(TokenEnd, BlocksAgreeWithOneCharacterAtATime) {
  // Terminators and characters that share their lead bytes, at every offset
  // of the first blocks, alone or cut short at the very end of the text.
  const std::vector<std::string> pieces = {
      " ", ",", ";", "\t", "\v", "\r", "\x08", "\x0e", "\u0085", "\u00a0", "\u00a1", "\u1680",
      "\u1681", "\u2000", "\u200a", "\u200b", "\u2028", "\u202f", "\u205f", "\u2060",
      "\u3000", "\u3001", "\u00e0", "\ue000", "\xe2\x80", "\xc2", "\xe3"};
  for (const std::string& piece : pieces) {
    for (std::size_t at = 0; at < 40; ++at) {
      for (std::size_t after : {std::size_t{0}, std::size_t{20}}) {
        const std::string text = std::string(at, 'x') + piece + std::string(after, 'y');
        const auto buffer = std::make_unique<char[]>(text.size());  // no slack after the text
        text.copy(buffer.get(), text.size());
        const std::string_view exact(buffer.get(), text.size());
        for (std::size_t start : {std::size_t{0}, at / 2, at}) {
          ASSERT_EQ(token_end(exact, start), token_end_plainly(text, start))
              << testing::PrintToString(text) << " from " << start;
        }
      }
    }
  }
}

struct Found {
  std::string text;
  std::string_view prefix;
  std::size_t min_len;
  std::size_t start;
  std::string token;
};

TEST(DetectPrefixedToken, FindsQualifyingTokens) {
  const std::string ghp24 = tok("ghp_", 24);
  const Found cases[] = {
      {ghp24, "ghp_", 24, 0, ghp24},                     // exactly the minimum
      {std::string("x ") + ghp24 + " y", "ghp_", 24, 2, ghp24},
      {tok("ghp_", 22) + "\u00E9", "ghp_", 24, 0, tok("ghp_", 22) + "\u00E9"},  // bytes, not characters
      {tok("GHP_", 24, 'A'), "ghp_", 24, 0, tok("GHP_", 24, 'A')},  // keeps the text's case
      {tok("GhP_", 24, 'Z'), "ghp_", 24, 0, tok("GhP_", 24, 'Z')},
      {tok("AIza", 30), "aiza", 24, 0, tok("AIza", 30)},
      // left boundary: anything but a word character lets the token stand
      {std::string("/") + ghp24, "ghp_", 24, 1, ghp24},
      {std::string(".") + ghp24, "ghp_", 24, 1, ghp24},
      {std::string(":") + ghp24, "ghp_", 24, 1, ghp24},
      {std::string("=") + ghp24, "ghp_", 24, 1, ghp24},
      {std::string("'") + ghp24, "ghp_", 24, 1, ghp24},
      {std::string("[") + ghp24, "ghp_", 24, 1, ghp24},
      {std::string("\n") + ghp24, "ghp_", 24, 1, ghp24},
      {std::string("\u00E9") + ghp24, "ghp_", 24, 2, ghp24},           // non-ASCII letter
      {std::string("\u4E2D") + ghp24, "ghp_", 24, 3, ghp24},
      // a rejected occurrence does not hide a later one
      {std::string("x") + ghp24 + " " + tok("ghp_", 25, 'b'), "ghp_", 24, 26, tok("ghp_", 25, 'b')},
      {std::string("ghp_short ") + ghp24, "ghp_", 24, 10, ghp24},      // too short, then long
      // the token runs to the first terminator, quotes and braces included
      {std::string("{\"t\":\"") + ghp24 + "\"}", "ghp_", 24, 6, ghp24 + "\"}"},
      {ghp24 + "\u00A0tail", "ghp_", 24, 0, ghp24},
      {ghp24 + "\u3000tail", "ghp_", 24, 0, ghp24},
      {ghp24 + "\u200Btail", "ghp_", 24, 0, ghp24 + "\u200Btail"},
      {ghp24 + ",x", "ghp_", 24, 0, ghp24},
      {ghp24 + ";x", "ghp_", 24, 0, ghp24},
      {tok("sk-or-v1-", 40), "sk-", 23, 0, tok("sk-or-v1-", 40)},  // OpenRouter is also OpenAI
      {tok("eyJhbGciOiJ", 45), "eyj", 45, 0, tok("eyJhbGciOiJ", 45)},
  };
  for (const Found& c : cases) {
    SCOPED_TRACE(c.text);
    const auto match = detect_prefixed_token(c.text, c.prefix, c.min_len);
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->start, c.start);
    EXPECT_EQ(match->end, c.start + c.token.size());
    EXPECT_EQ(match->token, c.token);
  }
}

TEST(DetectPrefixedToken, RejectsShortOrBoundTokens) {
  struct Case {
    std::string text;
    std::string_view prefix;
    std::size_t min_len;
  };
  const Case cases[] = {
      {"", "ghp_", 24},
      {"ghp_", "ghp_", 24},
      {tok("ghp_", 23), "ghp_", 24},                    // one below the minimum
      {tok("ghp_", 21) + "\u00E9", "ghp_", 24},         // 23 bytes
      {tok("ghp_", 23) + " more", "ghp_", 24},
      {std::string("a") + tok("ghp_", 30), "ghp_", 24},              // after a letter
      {std::string("Z") + tok("ghp_", 30), "ghp_", 24},
      {std::string("7") + tok("ghp_", 30), "ghp_", 24},
      {std::string("_") + tok("ghp_", 30), "ghp_", 24},
      {std::string("-") + tok("ghp_", 30), "ghp_", 24},
      {std::string("gh p_") + tok("x", 30), "ghp_", 24},
      {tok("sk-or-v1-", 31), "sk-or-v1-", 32},
      {tok("gho_", 30), "ghp_", 24},
      {tok("ghp_", 20) + "\xE2\x80", "ghp_", 24},      // cut short at the end of the text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(detect_prefixed_token(c.text, c.prefix, c.min_len).has_value());
  }
}

TEST(CollectPrefixedTokens, AppendsEveryTokenInTextOrder) {
  const std::string a = tok("ghp_", 24), b = tok("ghp_", 30, 'b');
  const std::string_view marker = "[M]";
  struct Case {
    std::string text;
    std::vector<std::pair<std::size_t, std::size_t>> want;
  };
  const Case cases[] = {
      {"", {}},
      {"nothing here", {}},
      {a + "," + b, {{0, 24}, {25, 55}}},
      {a + ".ghp_" + std::string(30, 'c'), {{0, 59}}},  // second prefix inside the first token
      {std::string("ghp_x ") + a + " x" + b + " " + b, {{6, 30}, {63, 93}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<RedactionSpan> spans = {{100, 200, "[OLD]"}};
    collect_prefixed_tokens(c.text, "ghp_", 24, marker, spans);
    ASSERT_EQ(spans.size(), c.want.size() + 1);
    EXPECT_EQ(spans[0].start, 100u);  // earlier spans are left alone
    EXPECT_EQ(spans[0].marker, "[OLD]");
    for (std::size_t i = 0; i < c.want.size(); ++i) {
      EXPECT_EQ(spans[i + 1].start, c.want[i].first);
      EXPECT_EQ(spans[i + 1].end, c.want[i].second);
      EXPECT_EQ(spans[i + 1].marker.data(), marker.data());
    }
  }
}

TEST(PrefixConstants, AreStoredInLowerCase) {
  std::vector<std::string_view> prefixes = {NOTION_TOKEN_PREFIX, OPENROUTER_KEY_PREFIX,
                                            OPENAI_KEY_PREFIX, GOOGLE_API_KEY_PREFIX,
                                            JWT_HEADER_PREFIX};
  prefixes.insert(prefixes.end(), GITHUB_TOKEN_PREFIXES.begin(), GITHUB_TOKEN_PREFIXES.end());
  for (std::string_view p : prefixes) {
    SCOPED_TRACE(p);
    for (char c : p) EXPECT_FALSE(c >= 'A' && c <= 'Z');  // could never match
  }
}

// Random texts glued from prefixes in mixed case, word characters,
// terminators (multi-byte ones included) and look-alike bytes.
std::string random_glued_text(std::mt19937& rng) {
  static const std::vector<std::string> pieces = {
      "sk-", "SK-", "Sk-or-v1-", "sk-or-v1-", "ghp_", "GHO_", "ghu_", "ghs_", "Ghr_", "ntn_",
      "AIza", "aiza", "eyJ", "EYJ", "abcdefghij", "0123456789", "_", "-", "x", " ", ",", ";",
      "\t", "\n", "\xc2\xa0", "\xe3\x80\x80", "\xe2\x80\x8b", "\xc3\xa9", "/", ":", "=", "\"",
      "s", "k", "g", "h", "e", "y", "\xe2\x80", "\xc2"};
  return glued_text(rng, pieces, 60);
}

TEST(PrefixScanTogether, FindsWhatEachPrefixFindsAlone) {
  // Overlapping prefixes (one a prefix of another) included on purpose.
  const std::vector<PrefixSpec> specs = {
      {"ntn_", 24}, {"ghp_", 24}, {"gho_", 24}, {"ghu_", 24}, {"ghs_", 24}, {"ghr_", 24},
      {"sk-or-v1-", 32}, {"sk-", 23}, {"aiza", 24}, {"eyj", 45}, {"sk-", 5}, {"s", 1}};
  std::mt19937 rng(12345);
  for (int round = 0; round < 20000; ++round) {
    const std::string text = random_glued_text(rng);
    SCOPED_TRACE(text);
    std::vector<std::vector<std::pair<std::size_t, std::size_t>>> together(specs.size());
    std::size_t last_start = 0;
    scan_prefixed_tokens_together(text, specs, [&](const PrefixedToken& token) {
      EXPECT_GE(token.start, last_start);  // reported by start
      last_start = token.start;
      together[token.index].emplace_back(token.start, token.end);
      return true;
    });
    for (std::size_t r = 0; r < specs.size(); ++r) {
      std::vector<RedactionSpan> alone;
      // A one-byte prefix is refused by the together scan, by its contract.
      if (specs[r].prefix.size() >= 2) {
        collect_prefixed_tokens(text, specs[r].prefix, specs[r].min_len, "m", alone);
      }
      ASSERT_EQ(together[r].size(), alone.size()) << specs[r].prefix;
      for (std::size_t k = 0; k < alone.size(); ++k) {
        EXPECT_EQ(together[r][k].first, alone[k].start);
        EXPECT_EQ(together[r][k].second, alone[k].end);
      }
    }
  }
}

TEST(PrefixScanTogether, StopsWhenAsked) {
  const std::vector<PrefixSpec> specs = {{"sk-", 4}, {"ghp_", 5}};
  std::vector<std::size_t> seen;
  scan_prefixed_tokens_together("ghp_aaaa sk-bbbb ghp_cccc", specs, [&](const PrefixedToken& t) {
    seen.push_back(t.start);
    return t.index != 0;
  });
  EXPECT_EQ(seen, (std::vector<std::size_t>{0, 9}));
}

}  // namespace
