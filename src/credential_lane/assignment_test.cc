#include "credential_lane/assignment.h"

#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "credential_lane/glued_text_testing.h"
#include "credential_lane/redaction_markers.h"

namespace {

TEST(DetectAssignmentValue, FindsSecretNamedAssignments) {
  struct Case {
    std::string_view text, name, value;
  };
  constexpr Case cases[] = {
      {"API_KEY=hunter2", "API_KEY", "hunter2"},
      {"export DB_PASSWORD=p@ss:w=rd! rest", "DB_PASSWORD", "p@ss:w=rd!"},
      {"MONKEY=banana", "MONKEY", "banana"},          // secret words are plain substrings
      {"TOKENIZER: bpe", "TOKENIZER", "bpe"},
      {"CLIENT_SECRET2 = abc", "CLIENT_SECRET2", "abc"},
      {"apiKEY=abc", "KEY", "abc"},                   // no boundary before a name
      {"MY-API-KEY=abc", "KEY", "abc"},               // each hyphen ends a run
      {"_9KEY=abc", "KEY", "abc"},
      {"API_KEY\n:\nabc", "API_KEY", "abc"},          // blanks include line breaks
      {"API_KEY \t\r\f: abc", "API_KEY", "abc"},
      {"api_key: 1\nAPI_KEY: abc", "API_KEY", "abc"},  // YAML line
      {"API_KEY=\"two words\"", "API_KEY", "\"two"},  // cut at the space, quote kept
      {"API_KEY=[a]{b}", "API_KEY", "[a]{b}"},
      {"API_KEY=abc,def", "API_KEY", "abc"},
      {"API_KEY=abc;def", "API_KEY", "abc"},
      {"API_KEY=abc\vdef", "API_KEY", "abc"},         // vertical tab ends a value
      {"API_KEY=\u043A\u043B\u044E\u0447 x", "API_KEY", "\u043A\u043B\u044E\u0447"},
      {"API_KEY=caf\u00E9\u00A0x", "API_KEY", "caf\u00E9"},
      {"API_KEY=caf\u00E9\u3000x", "API_KEY", "caf\u00E9"},
      {"API_KEY=a\u200Bb", "API_KEY", "a\u200Bb"},    // zero-width space belongs to it
      {"API_KEY=,SECRET=abc", "SECRET", "abc"},       // an empty value does not end the scan
      {"API_KEY=\u00A0 PASSWORD=abc", "PASSWORD", "abc"},
      {"FIRST_KEY=a SECRET_TOKEN_PASSWORD=b", "FIRST_KEY", "a"},  // first, not most telling
      {"A_KEY=B_KEY=abc", "A_KEY", "B_KEY=abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto hit = detect_assignment_value(c.text);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->name, c.name);
    EXPECT_EQ(hit->value, c.value);
  }
}

TEST(DetectAssignmentValue, IgnoresWhatIsNotOne) {
  constexpr std::string_view rejected[] = {
      "",
      "api_key=abc",                 // names are case-sensitive
      "Api_Key=abc",
      "PASSWD=abc",
      "PASS=abc",
      "KEYS are here",
      "{\"API_KEY\": \"abc\"}",      // the quote stands between name and separator
      "API_KEY\v=abc",               // vertical tab is not a blank
      "API_KEY=\vabc",               // and makes the value empty
      "API_KEY=\u00A0abc",           // so does a no-break space
      "API_KEY=",
      "API_KEY:  \n\t",
      "API_KEY",
      "API_KEY - abc",
      "API_KEY=;",
      "API_\u00C9KEY",               // the name stops at the non-ASCII letter
  };
  for (std::string_view text : rejected) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(detect_assignment_value(text).has_value());
  }
}

TEST(CollectAssignmentValues, CoversOnlyTheValues) {
  struct Case {
    std::string_view text;
    std::vector<std::pair<std::size_t, std::size_t>> want;
  };
  const Case cases[] = {
      {"", {}},
      {"nothing", {}},
      {"A_KEY=1;B_TOKEN=22", {{6, 7}, {16, 18}}},  // two on one line
      {"A_KEY=B_KEY=abc", {{6, 15}}},              // a value is not scanned again
      {"A_KEY= x\nB_SECRET : yy", {{7, 8}, {20, 22}}},
      {"A_KEY=,B_KEY=x", {{13, 14}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<RedactionSpan> spans = {{0, 1, "[OLD]"}};
    collect_assignment_values(c.text, spans);
    ASSERT_EQ(spans.size(), c.want.size() + 1);
    EXPECT_EQ(spans[0].marker, "[OLD]");
    for (std::size_t i = 0; i < c.want.size(); ++i) {
      EXPECT_EQ(spans[i + 1].start, c.want[i].first);
      EXPECT_EQ(spans[i + 1].end, c.want[i].second);
      EXPECT_EQ(spans[i + 1].marker, SECRET_VALUE_MARKER);
    }
  }
}

// The scan as a plain walk from the start of the text: names taken forward
// from their first upper-case letter, blanks skipped forward. The reference
// that the separator-driven scan is held to. Gives name start, name end,
// value start and value end of each assignment.
std::vector<std::array<std::size_t, 4>> assignments_walking(std::string_view text) {
  auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
  auto name_char = [&](char c) { return upper(c) || (c >= '0' && c <= '9') || c == '_'; };
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; };
  std::vector<std::array<std::size_t, 4>> found;
  const std::size_t n = text.size();
  std::size_t p = 0;
  while (p < n) {
    if (!upper(text[p])) {
      ++p;
      continue;
    }
    std::size_t name_end = p;
    while (name_end < n && name_char(text[name_end])) ++name_end;
    const std::string_view name = text.substr(p, name_end - p);
    bool secret = false;
    for (std::string_view word : {"KEY", "TOKEN", "SECRET", "PASSWORD"}) {
      secret = secret || name.find(word) != std::string_view::npos;
    }
    std::size_t sep = name_end;
    while (sep < n && blank(text[sep])) ++sep;
    if (!secret || sep == n || (text[sep] != ':' && text[sep] != '=')) {
      p = name_end;
      continue;
    }
    std::size_t value = sep + 1;
    while (value < n && blank(text[value])) ++value;
    if (value == n) break;
    const std::size_t value_end = token_end(text, value);
    if (value_end > value) found.push_back({p, name_end, value, value_end});
    p = value_end;
  }
  return found;
}

TEST(CollectAssignmentValues, AgreesWithAPlainWalk) {
  // Names with and without secret words, digits and underscores before and
  // inside them, blanks of both kinds, separators, value terminators
  // (multi-byte ones too) and lower-case letters, glued at random.
  const std::vector<std::string> pieces = {
      "KEY", "TOKEN", "SECRET", "PASSWORD", "PASS", "A", "Z9", "_", "1", "a", "k", "-", ":",
      "=", " ", "\t", "\n", "\r", "\f", "\v", ",", ";", "\"", "x", "\xc2\xa0", "\xe3\x80\x80",
      "\xc3\xa9", "API_KEY=", "MY_TOKEN: "};
  std::mt19937 rng(99);
  for (int round = 0; round < 20000; ++round) {
    const std::string text = glued_text(rng, pieces, 30);
    SCOPED_TRACE(text);
    std::vector<RedactionSpan> spans;
    collect_assignment_values(text, spans);
    const auto want = assignments_walking(text);
    ASSERT_EQ(spans.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
      EXPECT_EQ(spans[k].start, want[k][2]);
      EXPECT_EQ(spans[k].end, want[k][3]);
    }
    const std::optional<AssignmentHit> first = detect_assignment_value(text);
    ASSERT_EQ(first.has_value(), !want.empty());
    if (first) {
      EXPECT_EQ(first->name, text.substr(want[0][0], want[0][1] - want[0][0]));
      EXPECT_EQ(first->value, text.substr(want[0][2], want[0][3] - want[0][2]));
    }
  }
}

}  // namespace
