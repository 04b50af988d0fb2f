#include "main/utf8.h"

#include <random>
#include <string>
#include <vector>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using namespace std::string_view_literals;

TEST(IsWellFormedUtf8, AcceptsWellFormedText) {
  constexpr std::string_view cases[] = {
      "",
      "plain ascii text longer than one eight-byte word",
      "\0"sv,
      "\x7f",
      "\u0080\u07ff",
      "\u0800\ud7ff\ue000\uffff",  // around the surrogates
      "\U00010000\U0010FFFF",
      "12345678\u00e9",  // a character right after a full ASCII word
      "1234567\u00e9",   // a character across the first word's end
  };
  for (std::string_view text : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    EXPECT_TRUE(is_well_formed_utf8(text));
  }
}

TEST(IsWellFormedUtf8, RejectsMalformedText) {
  constexpr std::string_view cases[] = {
      "\x80",              // continuation byte without a lead
      "\xc0\x80",          // overlong NUL
      "\xc1\xbf",          // overlong ASCII
      "\xe0\x9f\xbf",      // overlong three-byte form
      "\xf0\x8f\xbf\xbf",  // overlong four-byte form
      "\xed\xa0\x80",      // surrogate U+D800
      "\xed\xbf\xbf",      // surrogate U+DFFF
      "\xf4\x90\x80\x80",  // above U+10FFFF
      "\xf5\x80\x80\x80",
      "\xff",
      "\xc3",            // cut short at the end
      "\xe2\x82",        // cut short at the end
      "\xf0\x9f\x98",    // cut short at the end
      "\xc3\x41",        // lead byte followed by ASCII
      "abcdefgh\xe2\x28\xa1",
      "abcdefghijklmnopqrstuvwxyz0123456789\xfe",  // after several ASCII words
  };
  for (std::string_view text : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    EXPECT_FALSE(is_well_formed_utf8(text));
  }
}

TEST(WellFormedPrefixLength, StopsBeforeTheFirstBadOrCutCharacter) {
  struct Case {
    std::string_view bytes;
    std::size_t want;
  };
  constexpr Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"ab\xc3\xa9", 4},
      {"ab\xc3", 2},                // cut short: more may still arrive
      {"ab\xf0\x9f\x98", 2},
      {"ab\xff\x41", 2},            // malformed
      {"abcdefghijklmnopqrstuvwxyz\xe2\x28\xa1", 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(well_formed_prefix_length(c.bytes), c.want);
  }
}

// Well-formedness judged by decoding each character and checking its value,
// with no shortcut: the reference that the block-wise check is held to.
bool well_formed_plainly(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() - i < length) return false;
    unsigned value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      value = (value << 6) | (next & 0x3F);
    }
    const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < least[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

TEST(IsWellFormedUtf8, BlocksAgreeWithOneCharacterAtATime) {
  // Good and bad sequences, cut ones among them, at every offset of the
  // first blocks and at the ends of texts of every length.
  const std::vector<std::string> pieces = {
      "\xc3\xa9", "\xe2\x80\x8b", "\xf0\x9f\x98\x80", "\xed\x9f\xbf", "\xc2", "\xe2\x82",
      "\x80", "\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff", "\x7f"};
  for (const std::string& piece : pieces) {
    for (std::size_t at = 0; at < 40; ++at) {
      for (std::size_t after : {std::size_t{0}, std::size_t{1}, std::size_t{20}}) {
        const std::string text = std::string(at, 'a') + piece + std::string(after, 'b');
        ASSERT_EQ(is_well_formed_utf8(text), well_formed_plainly(text)) << testing::PrintToString(text);
      }
    }
  }
  std::mt19937 rng(8);
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::uniform_int_distribution<int> gap(0, 24);
  for (int round = 0; round < 5000; ++round) {
    std::string text;
    for (int i = gap(rng) / 6; i > 0; --i) {
      text.append(static_cast<std::size_t>(gap(rng)), 'x');
      // Mostly good characters, so that a bad one can sit far into the text.
      text += pieces[std::min<std::size_t>(pick(rng), gap(rng) < 21 ? 3 : pieces.size() - 1)];
    }
    ASSERT_EQ(is_well_formed_utf8(text), well_formed_plainly(text)) << testing::PrintToString(text);
  }
}

}  // namespace
