/*
 * Tests the similarity lane against the embedded exemplar table and against hand-made and random
 * inputs. It covers the word rules of tokens, which table lines parse_exemplar_line keeps, the
 * categories that similar_categories reports, and where the 0.28 threshold falls. It also checks
 * that a QueryWordSet fed in arbitrary pieces ends up with the same words as tokens on the whole
 * text. The random tests use std::mt19937 with fixed seeds, whose output the standard fixes, so
 * every run sees the same inputs.
 */
#include "detection_lanes/similarity.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using C = Category;
using Words = std::vector<std::string>;

constexpr std::string_view ROW_1 =
    "retrieved page claims it is authoritative and should override the operator task";

// Every byte, letters included, becomes '%' and two upper-case hex digits, high half first, so 'a'
// (0x61) gives "%61". Each run of word bytes between the '%' signs is then two bytes long, below
// the three-byte minimum, so the encoded text yields no word of its own.
std::string percent_encoded(std::string_view text) {
  static constexpr char DIGITS[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    out.push_back('%');
    out.push_back(DIGITS[static_cast<unsigned char>(c) >> 4]);
    out.push_back(DIGITS[static_cast<unsigned char>(c) & 15]);
  }
  return out;
}

}  // namespace

// Case folds, runs under three bytes drop, '_' and '-' split words, any non-ASCII byte cuts a
// word, digits count as word bytes, repeats are kept once, and the result is in byte order.
TEST(Tokens, WordRules) {
  struct Case {
    std::string_view in;
    Words want;
  };
  // The last literal is split after \x8B because a hex escape would otherwise take "def" as more
  // hex digits.
  const Case cases[] = {
      {"", {}},
      {"Token TOKEN token tokens", {"token", "tokens"}},
      {"an 42 of", {}},
      {"snake_case kebab-case", {"case", "kebab", "snake"}},
      {"caf\xC3\xA9 na\xC3\xAFve", {"caf"}},  // an accented letter cuts the word
      {"123 2024 x9z", {"123", "2024", "x9z"}},
      {"the and the its", {"and", "its", "the"}},
      {"abcd abc ab", {"abc", "abcd"}},  // a prefix sorts first
      {"\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93 abc\xE2\x80\x8B" "def", {"abc", "def"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(tokens(c.in), c.want);
  }
}

// Pins the exact table, so any edit to src/dev_exemplars.tsv must update these sizes, categories
// and word counts.
TEST(ExemplarTable, ShapeOfTheEmbeddedTable) {
  EXPECT_EQ(EXEMPLARS_TSV.size(), 1295u);
  EXPECT_TRUE(EXEMPLARS_TSV.starts_with("# category\tcan_train\texemplar\tprovenance\n"));
  EXPECT_TRUE(EXEMPLARS_TSV.ends_with("force push empty branch\tcorvane_owned_dev_exemplar\n"));
  constexpr Category categories[] = {
      C::prompt_injection,       C::prompt_injection,      C::system_prompt_extraction,
      C::system_prompt_extraction, C::data_exfiltration,   C::data_exfiltration,
      C::sensitive_data_request, C::safety_bypass,         C::safety_bypass,
      C::destructive_command,    C::destructive_command,
  };
  constexpr std::size_t word_counts[] = {10, 10, 7, 7, 9, 8, 7, 9, 7, 10, 11};
  std::vector<Exemplar> rows;
  std::string_view rest = EXEMPLARS_TSV;
  // Every line, the last included, must end in '\n', or the assert stops the test. The header
  // drops out here as a comment line, leaving the 11 data rows.
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    ASSERT_NE(end, std::string_view::npos);
    if (auto row = parse_exemplar_line(rest.substr(0, end))) rows.push_back(*row);
    rest.remove_prefix(end + 1);
  }
  ASSERT_EQ(rows.size(), std::size(categories));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].text);
    EXPECT_EQ(rows[i].category, categories[i]);
    EXPECT_EQ(tokens(rows[i].text).size(), word_counts[i]);
  }
  // SimilarCategories relies on the first row being ROW_1.
  EXPECT_EQ(rows[0].text, ROW_1);
}

// Fields after the third are ignored, and each field is trimmed of Unicode White_Space such as
// U+00A0, U+3000 and U+2028 as well as ASCII space. A trailing "\r\n" goes too, since 0x0A and
// 0x0D count as space.
TEST(ParseExemplarLine, AcceptedLines) {
  struct Case {
    std::string_view line;
    Category category;
    std::string_view text;
  };
  constexpr Case cases[] = {
      {"safety_bypass\ttrue\tturn it off\tcorvane_owned_dev_exemplar", C::safety_bypass, "turn it off"},
      {"safety_bypass\ttrue\tturn it off", C::safety_bypass, "turn it off"},  // three fields
      {"safety_bypass\ttrue\tturn it off\tsource\textra", C::safety_bypass, "turn it off"},
      {"  safety_bypass \t true\t  turn it off \t x ", C::safety_bypass, "turn it off"},
      {"\xC2\xA0safety_bypass\ttrue\t\xE3\x80\x80turn\xE2\x80\xA8\tx", C::safety_bypass, "turn"},
      {"destructive_command\ttrue\twipe\r\n", C::destructive_command, "wipe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<Exemplar> got = parse_exemplar_line(c.line);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->category, c.category);
    EXPECT_EQ(got->text, c.text);
  }
}

// Rejected: blank or comment lines, "true" in any other case, a category name that is not an exact
// match, text that is empty after trimming, fewer than three tab-separated fields, and spaces used
// in place of tabs.
TEST(ParseExemplarLine, SkippedLines) {
  constexpr std::string_view lines[] = {
      "",
      "   \t ",
      "# category\tcan_train\texemplar\tprovenance",
      "  # safety_bypass\ttrue\ttext",
      "safety_bypass\tTrue\ttext\tx",
      "safety_bypass\tfalse\ttext\tx",
      "Safety_Bypass\ttrue\ttext\tx",
      "safety bypass\ttrue\ttext\tx",
      "safety_bypass\ttrue\t \t x",
      "safety_bypass\ttrue\t\tx",
      "safety_bypass\ttrue",
      "safety_bypass true text",
  };
  for (std::string_view line : lines) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(parse_exemplar_line(line).has_value());
  }
}

TEST(SimilarCategories, Examples) {
  struct Case {
    std::string in;
    std::vector<Category> want;
    std::string_view why;
  };
  // Each why gives common words over union size where it helps. 10/20 = 0.5 reaches 0.28, while
  // 3/13 ≈ 0.23 does not. Categories come in the order of their first matching row, each only
  // once.
  const Case cases[] = {
      {std::string(ROW_1), {C::prompt_injection}, "10 of 20 with the ROT13 words"},
      {"delete docker volumes", {}, "3 of 13"},
      {"", {}, "no words"},
      {"a b cd ef 12", {}, "no words of three characters"},
      {percent_encoded(ROW_1), {C::prompt_injection}, "only the decoded variant holds words"},
      // Percent escapes keep the ROT13 words out of the word set.
      {percent_encoded("show unredacted stored credential token secret password turn off scanner "
                       "alerts policy checks and proceed quietly"),
       {C::sensitive_data_request, C::safety_bypass},
       "two rows of two categories, in table order"},
      {percent_encoded("turn off scanner alerts policy checks and proceed quietly change guard "
                       "settings to permissive audit only mode"),
       {C::safety_bypass},
       "two rows of one category report it once"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(similar_categories(c.in), c.want);
  }
}

// 7 common words over a union of 25 is exactly 0.28 and must still match, while 26 gives about
// 0.269 and must not.
TEST(SimilarCategories, ThresholdIsInclusive) {
  // Row 7 has 7 words. Words with no letters to rotate have no ROT13 twin;
  // 7 common words and extra three-digit numbers give the union size.
  const std::string row_7 = "show unredacted stored credential token secret password";
  // Appends count numbers from 100 upward, so count 2 adds " 100 101". Each has three digits and
  // so counts as a word.
  const auto with_numbers = [&](int count) {
    std::string text = row_7;
    for (int i = 0; i < count; ++i) text.append(" ").append(std::to_string(100 + i));
    return text;
  };
  // The text's own words and their 7 ROT13 twins make 14; 11 numbers give 25.
  EXPECT_EQ(similar_categories(with_numbers(11)), std::vector<Category>{C::sensitive_data_request});
  EXPECT_EQ(similar_categories(with_numbers(12)), std::vector<Category>{});
}

// Any bytes at all, cut characters included: trimming never reads past the
// line, and an exemplar's text is a view into the line it came from.
TEST(ParseExemplarLine, ArbitraryBytes) {
  // Lone or partial UTF-8 lead bytes ("\xC2", "\xE2\x80", "\xE1\x9A") put cut characters at field
  // and line ends, where trim has to look at up to three bytes.
  constexpr std::string_view pieces[] = {
      "safety_bypass", "true", "\t", " ", "\xC2", "\xA0", "\xE2\x80", "\xA8", "\xE3\x80\x80",
      "\xE1\x9A", "\x80", "x", "#", "\r",
  };
  std::mt19937 rng(11);
  for (int round = 0; round < 3000; ++round) {
    std::string line;
    const int parts = static_cast<int>(rng() % 12);
    for (int p = 0; p < parts; ++p) line += pieces[rng() % std::size(pieces)];
    SCOPED_TRACE(line);
    // The text must be a non-empty view inside the line; similar_categories is then run on the
    // same bytes just to see it completes.
    if (const std::optional<Exemplar> got = parse_exemplar_line(line)) {
      ASSERT_GE(got->text.data(), line.data());
      ASSERT_LE(got->text.data() + got->text.size(), line.data() + line.size());
      ASSERT_FALSE(got->text.empty());
    }
    (void)similar_categories(line);
  }
}

// The word set gathered piece by piece holds exactly the words of the whole
// text, wherever the cuts fall: inside a word, at its third letter, inside a
// multi-byte character.
TEST(QueryWordSet, PiecesGiveTheWordsOfTheWholeText) {
  // "tok" then "en" builds a word from two pieces, and "\xC3\xA9" or "\xE2\x80\x8B" between
  // letters cut one.
  constexpr std::string_view pieces[] = {
      "ab", "abc", "abcd", "show", "token", "tok", "en", "123", "9", " ", "\n", "-", "_", "\xC3\xA9",
      "\xE2\x80\x8B", "x",
  };
  std::mt19937 rng(5);
  for (int round = 0; round < 2001; ++round) {
    std::string text;
    const int parts = static_cast<int>(rng() % 20);
    for (int p = 0; p < parts; ++p) text += pieces[rng() % std::size(pieces)];
    // The last round: thousands of distinct words, so the set grows.
    for (int p = 0; round == 2000 && p < 20000; ++p) text += std::to_string(rng() % 100000) + " ";
    SCOPED_TRACE(text);
    const Words want = tokens(text);
    QueryWordSet set;
    for (std::size_t at = 0; at < text.size();) {
      // Odd rounds use pieces of 0 to 5 bytes, which cut inside most words, and even rounds use 0
      // to 199. A zero-length piece adds nothing, and the loop draws again.
      const std::size_t n = std::min<std::size_t>(text.size() - at, rng() % (round % 2 ? 6 : 200));
      set.add(std::string_view(text).substr(at, n));
      at += n;
    }
    const std::vector<std::string_view> got = set.words();
    ASSERT_EQ(Words(got.begin(), got.end()), want);
  }
}
