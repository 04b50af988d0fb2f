#include "credential_lane/assignment.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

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

}  // namespace
