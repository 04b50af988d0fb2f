#include "main/json_report.h"

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace std::string_view_literals;

TEST(JsonEscape, EscapesOnlyWhatItMust) {
  struct Case {
    std::string_view in, want;
  };
  const Case cases[] = {
      {"", ""},
      {"plain text", "plain text"},
      {"a\"b\\c", "a\\\"b\\\\c"},
      {"\\n", "\\\\n"},  // a backslash and the letter n, not a line feed
      {"\t\n\r", "\\t\\n\\r"},
      {"\x08", "\\u0008"},  // no short form for backspace
      {"\x0c", "\\u000c"},  // nor for form feed
      {"\x01\x1f", "\\u0001\\u001f"},
      {"\0"sv, "\\u0000"},  // NUL is an ordinary character
      {"a\0b"sv, "a\\u0000b"},
      {"\x7f", "\\u007f"},
      {"\u0080", "\\u0080"},
      {"\u0085\u009f", "\\u0085\\u009f"},
      {"\u00a0", "\u00a0"},  // from U+00A0 on, characters stay as they are
      {"\u00bf\u00c2", "\u00bf\u00c2"},
      {"/", "/"},
      {"\u2028\u2029", "\u2028\u2029"},
      {"\U0001F600", "\U0001F600"},  // four bytes, never a surrogate pair
      {"caf\u00e9 \"x\"\n", "caf\u00e9 \\\"x\\\"\\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.in)));
    EXPECT_EQ(json_escape(c.in), c.want);
  }
}

TEST(JsonEscape, CopiesBrokenBytesWithoutReadingPastThem) {
  // The program only escapes validated text, but a lone lead byte at the end
  // must still not be read past.
  EXPECT_EQ(json_escape("a\xc2"), "a\xc2");
  EXPECT_EQ(json_escape("\xc2\x22"), "\xc2\\\"");
}

TEST(StringListJson, QuotesAndJoinsInListOrder) {
  EXPECT_EQ(string_list_json({}), "");
  const std::vector<std::string> one = {"detected:credential"};
  EXPECT_EQ(string_list_json(one), "\"detected:credential\"");
  const std::vector<std::string> several = {"b", "a\"", ""};
  EXPECT_EQ(string_list_json(several), "\"b\",\"a\\\"\",\"\"");
  EXPECT_EQ(quote_json_string("\n"), "\"\\n\"");
}

TEST(JsonNumber, ShortestRoundTripWithoutExponent) {
  struct Case {
    double in;
    std::string_view want;
  };
  const Case cases[] = {
      {0.0, "0"},
      {1.0, "1"},
      {0.72, "0.72"},
      {0.74, "0.74"},
      {0.75, "0.75"},
      {0.88, "0.88"},
      {0.99, "0.99"},
      {static_cast<double>(0.85f), "0.8500000238418579"},
      {static_cast<double>(0.8f), "0.800000011920929"},
      {static_cast<double>(0.95f), "0.949999988079071"},
      {1e-7, "0.0000001"},  // where shortest-digits printers switch to exponents
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(json_number(c.in), c.want);
  }
  // The longest fixed form of any double still fits.
  EXPECT_EQ(json_number(5e-324), "0." + std::string(323, '0') + "5");
}

TEST(InspectLine, EmptyReportIs68BytesAndALineFeed) {
  const std::string line = inspect_line(InspectResponse{});
  EXPECT_EQ(line, "{\"sanitized_text\":\"\",\"suspicious\":false,\"reasons\":[],\"confidence\":0}\n");
  EXPECT_EQ(line.size(), 68u + 1u);
}

TEST(InspectLine, KeysInOrderWithEscapedText) {
  const InspectResponse response = {
      .sanitized_text = "key: [REDACTED_OPENAI_KEY]\n",
      .suspicious = true,
      .reasons = {"detected:credential", "semantic:prompt_injection"},
      .confidence = 0.88,
  };
  EXPECT_EQ(inspect_line(response),
            "{\"sanitized_text\":\"key: [REDACTED_OPENAI_KEY]\\n\",\"suspicious\":true,"
            "\"reasons\":[\"detected:credential\",\"semantic:prompt_injection\"],"
            "\"confidence\":0.88}\n");
}

TEST(SanitizeLine, OneMember) {
  EXPECT_EQ(sanitize_line(""), "{\"sanitized_text\":\"\"}\n");
  EXPECT_EQ(sanitize_line("abc\n"), "{\"sanitized_text\":\"abc\\n\"}\n");
}

TEST(CredentialLine, KeysInOrderAndEmptyMatches) {
  const CredentialResponse response = {
      .captured_value = "sk-\"quoted\"",
      .sanitized_text = "x=[REDACTED_SECRET_VALUE]",
      .confidence = 0.75,
      .reasons = {"detected:credential"},
      .credential_type = "generic_secret",
      .suggested_key_name = "API_TOKEN",
      .flags = {"Sensitive data"},
  };
  EXPECT_EQ(credential_line(response),
            "{\"captured_value\":\"sk-\\\"quoted\\\"\",\"sanitized_text\":\"x=[REDACTED_SECRET_VALUE]\","
            "\"confidence\":0.75,\"reasons\":[\"detected:credential\"],"
            "\"credential_type\":\"generic_secret\",\"suggested_key_name\":\"API_TOKEN\","
            "\"flags\":[\"Sensitive data\"],\"matches\":[]}\n");
}

TEST(CredentialLine, EmptyListsStayBrackets) {
  CredentialResponse response;
  response.confidence = 0.99;
  EXPECT_EQ(credential_line(response),
            "{\"captured_value\":\"\",\"sanitized_text\":\"\",\"confidence\":0.99,\"reasons\":[],"
            "\"credential_type\":\"\",\"suggested_key_name\":\"\",\"flags\":[],\"matches\":[]}\n");
}

TEST(SanitizeLine, FromPiecesEqualsTheLineOfTheJoinedText) {
  // Characters that escape, C1 controls and their neighbours among them.
  const std::vector<std::string> characters = {"a", "\"", "\\", "\n", "\t", "\r", "\x01", "\x7f",
                                               "\xc2\x80", "\xc2\x9f", "\xc2\xa0", "\xc3\xa9",
                                               "\xe2\x80\x8b", "[REDACTED_JWT]", " "};
  std::mt19937 rng(99);
  std::uniform_int_distribution<std::size_t> pick(0, characters.size() - 1);
  std::uniform_int_distribution<int> count(0, 30);
  std::bernoulli_distribution cut(0.3);
  for (int round = 0; round < 5000; ++round) {
    std::string joined;
    std::vector<std::string> owned(1);
    for (int i = count(rng); i > 0; --i) {
      const std::string& c = characters[pick(rng)];
      joined += c;
      owned.back() += c;
      if (cut(rng)) owned.emplace_back();
    }
    const std::vector<std::string_view> pieces(owned.begin(), owned.end());
    ASSERT_EQ(sanitize_line_from_pieces(pieces), sanitize_line(joined)) << joined;
  }
}

}  // namespace
