#include "detection_lanes/decoders.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Standard-alphabet base64 with '=' padding, so each case can state its plain bytes and check both
// decoders on them.
std::string base64(std::string_view bytes) {
  static constexpr char ALPHABET[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    for (int shift = 18; shift >= 0; shift -= 6) out.push_back(ALPHABET[(v >> shift) & 63]);
  }
  // A tail of 1 byte gives two characters and "==", one of 2 bytes gives three characters and "=".
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out.push_back(ALPHABET[(v >> 18) & 63]);
    out.push_back(ALPHABET[(v >> 12) & 63]);
    out.push_back(rest == 2 ? ALPHABET[(v >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

std::string hex(std::string_view bytes) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string out;
  for (char c : bytes) {
    out.push_back(DIGITS[static_cast<unsigned char>(c) >> 4]);
    out.push_back(DIGITS[static_cast<unsigned char>(c) & 15]);
  }
  return out;
}

// "QUFB" is the base64 form of "AAA".
std::string repeat_qufb(int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += "QUFB";
  return out;
}

}  // namespace

TEST(Base64Decode, LengthBounds) {
  // 23 characters is one below the minimum, 24 gives 18 bytes, 512 gives 384 bytes, and 513 is one
  // above the maximum.
  EXPECT_FALSE(base64_decode_candidate(repeat_qufb(5) + "QUF"));  // 23
  EXPECT_EQ(base64_decode_candidate(repeat_qufb(6)), std::string(18, 'A'));
  EXPECT_EQ(base64_decode_candidate(repeat_qufb(128)), std::string(384, 'A'));
  EXPECT_FALSE(base64_decode_candidate(repeat_qufb(128) + "Q"));  // 513
  EXPECT_FALSE(base64_decode_candidate(""));
}

TEST(Base64Decode, FirstEqualsSignEndsDecoding) {
  // 11 characters reach 8 bytes, 10 give only 7.
  EXPECT_EQ(base64_decode_candidate("QUFBQUFBQUF" + std::string(13, '=')), "AAAAAAAA");
  EXPECT_FALSE(base64_decode_candidate("QUFBQUFBQU" + std::string(14, '=')));
  // 'x' is a base64 character, so the run passes the character check, but decoding stops at the
  // '='.
  EXPECT_EQ(base64_decode_candidate("QUFBQUFBQUF=" + std::string(12, 'x')), "AAAAAAAA");
  // A leading '=' decodes zero bytes, below the 8-byte minimum.
  EXPECT_FALSE(base64_decode_candidate(std::string("=").append(30, 'Q')));
  // 25 characters without '=' give 18 bytes; the 6 bits left over are dropped.
  EXPECT_EQ(base64_decode_candidate(repeat_qufb(6) + "Q"), std::string(18, 'A'));
}

TEST(Base64Decode, RejectsCharactersOutsideTheAlphabet) {
  EXPECT_FALSE(base64_decode_candidate(std::string(24, 'Q') + "!"));
  // The '.' after the '=' still rejects the run, because every character is checked before
  // decoding starts.
  EXPECT_FALSE(base64_decode_candidate(std::string(20, 'Q') + "====." + std::string(4, 'Q')));
}

TEST(Base64Decode, UrlSafeAndStandardCharactersAgree) {
  const std::string bytes = "ab?>?>ab~~~~~~~~~~~~~~~~~?";  // encodes with '+' and '/'
  const std::string standard = base64(bytes);
  // Guards the premise that these bytes encode with both '+' and '/', so the URL-safe copy really
  // differs.
  ASSERT_NE(standard.find_first_of("+/"), std::string::npos);
  std::string url_safe = standard;
  for (char& c : url_safe) c = c == '+' ? '-' : c == '/' ? '_' : c;
  EXPECT_EQ(base64_decode_candidate(standard), bytes);
  EXPECT_EQ(base64_decode_candidate(url_safe), bytes);
}

TEST(DecodedBytes, PrintableShareAndUtf8) {
  struct Case {
    std::string bytes;
    bool accepted;
    std::string_view why;
  };
  // Shares by integer percentage: 17 of 20 is 85 and passes, 18 a of 20 bytes pass, two two-byte
  // characters leave 16 of 20 = 80, and a four-byte emoji likewise leaves 80.
  const Case cases[] = {
      {std::string(17, 'a') + std::string(3, '\x01'), true, "17 of 20 printable"},
      {std::string(16, 'a') + std::string(3, '\x01'), false, "16 of 19 is 84 percent"},
      {std::string(18, 'a') + "\xC3\xA9", true, "one two-byte character in 20 bytes"},
      {std::string(16, 'a') + "\xC3\xA9\xC3\xA9", false, "two two-byte characters in 20 bytes"},
      {std::string(19, 'a') + "\x80", false, "lone continuation byte"},
      {std::string(19, 'a') + "\xC3", false, "character cut off at the end"},
      {std::string(17, 'a') + "\xE0\x80\x80", false, "overlong form"},
      {std::string(17, 'a') + "\xED\xA0\x80", false, "surrogate"},
      {std::string(16, 'a') + "\xF0\x9F\x98\x80", false, "emoji is 80 percent"},
      {std::string(16, 'a') + "\t\n\f\r", true, "white space is printable"},
      {std::string(16, 'a') + "\v\v\v", false, "VT is not printable"},
      {std::string(17, 'a') + std::string("\0\x7F\x1B", 3), true, "17 of 20 printable"},
      {std::string(16, 'a') + std::string("\0\x7F\x1B", 3), false, "NUL, DEL, ESC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Both encodings of each case must be accepted or rejected together, and when accepted both
    // must return the original bytes.
    const std::optional<std::string> from_base64 = base64_decode_candidate(base64(c.bytes));
    const std::optional<std::string> from_hex = decode_continuous_hex(hex(c.bytes));
    EXPECT_EQ(from_base64.has_value(), c.accepted);
    EXPECT_EQ(from_hex.has_value(), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(from_base64, c.bytes);
      EXPECT_EQ(from_hex, c.bytes);
    }
  }
}

TEST(HexDecode, LengthAndDigits) {
  // 15 and 17 digits are both odd and rejected; 16 is the shortest accepted run.
  EXPECT_FALSE(decode_continuous_hex("414243444546474"));     // 15 digits
  EXPECT_EQ(decode_continuous_hex("4142434445464748"), "ABCDEFGH");
  EXPECT_FALSE(decode_continuous_hex("41424344454647484"));  // 17: not shortened
  EXPECT_EQ(decode_continuous_hex("6a6B6c6D6e6F7071"), "jklmnopq");
  EXPECT_FALSE(decode_continuous_hex("41424344454647g8"));
  EXPECT_FALSE(decode_continuous_hex(""));
  // Ten thousand digits still decode, since hex runs have no upper bound, unlike base64.
  EXPECT_EQ(decode_continuous_hex(hex(std::string(5000, 'z'))), std::string(5000, 'z'));
}
