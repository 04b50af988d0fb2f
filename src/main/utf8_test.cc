#include "main/utf8.h"

#include <string>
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

}  // namespace
