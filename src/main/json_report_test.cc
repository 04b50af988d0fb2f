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

// Escaping one code point at a time, as plainly as it can be written: the
// reference that the block-wise escaping is held to. Bytes that do not
// start a well-formed character are copied one by one.
std::string escape_plainly(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const char* hex = "0123456789abcdef";
    auto unicode = [&](unsigned cp) { out += std::string("\\u00") + hex[cp >> 4] + hex[cp & 15]; };
    if (byte == '"') out += "\\\"";
    else if (byte == '\\') out += "\\\\";
    else if (byte == '\t') out += "\\t";
    else if (byte == '\n') out += "\\n";
    else if (byte == '\r') out += "\\r";
    else if (byte < 0x20 || byte == 0x7F) unicode(byte);
    else if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
             static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      unicode(static_cast<unsigned char>(text[++i]));
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out;
}

TEST(JsonEscape, BlocksAgreeWithOneCharacterAtATime) {
  // Long plain stretches with escapes scattered over them, so that an
  // escape falls at every offset of a block and texts end at every length.
  const std::vector<std::string> specials = {"\"", "\\", "\n", "\t", "\r", "\x01", "\x1f",
                                             "\x7f", "\xc2\x80", "\xc2\x9f", "\xc2\xa0",
                                             "\xc3\xa9", "\xe2\x80\x8b", std::string(1, '\0'),
                                             " ", "\xc2"};
  std::mt19937 rng(5150);
  std::uniform_int_distribution<std::size_t> pick(0, specials.size() - 1);
  std::uniform_int_distribution<int> gap(0, 40);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int count = gap(rng) / 4;
    for (int i = 0; i < count; ++i) {
      text.append(static_cast<std::size_t>(gap(rng)), 'a');
      text += specials[pick(rng)];
    }
    text.append(static_cast<std::size_t>(gap(rng)), 'b');
    SCOPED_TRACE(testing::PrintToString(text));
    const std::string want = escape_plainly(text);
    ASSERT_EQ(json_escape(text), want);
    ASSERT_EQ(sanitize_line(text), "{\"sanitized_text\":\"" + want + "\"}\n");
  }
  // Each special at every offset of the first windows, in texts of every
  // length around them: a C1 control split by a window's end among them.
  for (const std::string& special : specials) {
    for (std::size_t at = 0; at < 140; ++at) {
      for (std::size_t after : {std::size_t{0}, std::size_t{1}, std::size_t{70}}) {
        const std::string text = std::string(at, 'a') + special + std::string(after, 'b');
        ASSERT_EQ(json_escape(text), escape_plainly(text)) << testing::PrintToString(text);
      }
    }
  }
}

TEST(CredentialLine, FromPartsEqualsTheLineOfTheJoinedText) {
  CredentialResponse response;
  response.captured_value = "ghp_\"x";
  response.confidence = 0.99;
  response.reasons = {"detected:credential"};
  response.credential_type = "github";
  response.suggested_key_name = "GH_TOKEN";
  response.flags = {"Sensitive data"};
  const std::vector<std::string_view> pieces = {"a\n", "[REDACTED_GITHUB_TOKEN]", "\xc2\x85\"", ""};
  CredentialResponse joined = response;
  joined.sanitized_text = "a\n[REDACTED_GITHUB_TOKEN]\xc2\x85\"";
  CredentialResponse fields = response;
  fields.captured_value = "not read";
  EXPECT_EQ(credential_line_from_parts(fields, response.captured_value, pieces),
            credential_line(joined));
}

}  // namespace
