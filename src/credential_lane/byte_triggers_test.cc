#include "credential_lane/byte_triggers.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

TEST(ByteTriggers, MarksThePositionBeforeItsOffset) {
  ByteTriggers triggers;
  triggers.add(ByteTrigger{'-', 2});
  triggers.add(ByteTrigger{'_', 3});
  struct Case {
    std::string_view text;
    std::size_t from;
    std::size_t want;
  };
  constexpr Case cases[] = {
      {"", 0, 0},
      {"sk-", 0, 0},
      {"ab_", 0, 3},             // '_' needs three bytes before it
      {"abc_", 0, 0},
      {"xsk-", 0, 1},
      {"xsk-", 2, 4},            // nothing at or after position 2
      {"-", 0, 1},               // the offset would start before the text
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa-", 0, 39},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa-", 40, 42},  // the trigger lies before 40 + 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TriggerSearch(triggers, c.text).next(c.from), c.want);
    EXPECT_EQ(triggers.next_bytewise(c.text, c.from), c.want);
  }
}

TEST(ByteTriggers, EitherCaseTakesTheCapitalOnly) {
  ByteTriggers triggers;
  triggers.add(ByteTrigger{'j', 0, true});
  triggers.add(ByteTrigger{'-', 0, true});  // not a letter: the byte alone
  const std::string text = std::string(70, '*') + "\x0d\x4a\x6a-" + std::string(70, '*');
  TriggerSearch search(triggers, text);
  EXPECT_EQ(search.next(0), 71u);  // 'J'; the carriage return would be '-' with 0x20
  EXPECT_EQ(search.next(72), 72u);
  EXPECT_EQ(search.next(73), 73u);
  EXPECT_EQ(search.next(74), text.size());
}

TEST(ByteTriggers, NothingToLookForFindsNothing) {
  const ByteTriggers none;
  EXPECT_EQ(TriggerSearch(none, "a:b=c").next(0), 5u);
}

// The window search against the byte-by-byte one, with trigger bytes
// scattered over texts of every length up to a few windows, asked from
// positions that step on unevenly, so that every window boundary and every
// length of the last, byte-by-byte stretch is hit.
TEST(ByteTriggers, BlocksAgreeWithBytes) {
  ByteTriggers triggers;
  triggers.add(ByteTrigger{':', 0});
  triggers.add(ByteTrigger{'z', 2});
  triggers.add(ByteTrigger{'Z', 2});
  triggers.add(ByteTrigger{'j', 1, true});
  triggers.add(ByteTrigger{'_', 3});
  triggers.add(ByteTrigger{0xC2, 15});  // the largest offset
  const std::string alphabet = std::string("ab:zZjJ*_= \n", 12) + "\xc2\xa0";
  std::mt19937 rng(4242);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> sparse(0, 40);
  for (std::size_t length = 0; length <= 300; ++length) {
    for (int round = 0; round < 30; ++round) {
      std::string text(length, 'a');
      for (char& c : text) {
        if (sparse(rng) == 0) c = alphabet[pick(rng)];
      }
      // Each position in turn, as a scan that visits every candidate asks,
      // with both widths of comparison.
      for (const BlockWidth width : {BlockWidth::narrow, BlockWidth::wide}) {
        TriggerSearch search(triggers, text, width);
        for (std::size_t from = 0; from <= length;) {
          const std::size_t found = search.next(from);
          ASSERT_EQ(found, triggers.next_bytewise(text, from))
              << "length " << length << " from " << from;
          from = found + 1 + static_cast<std::size_t>(sparse(rng) % 3);  // and jumps ahead
        }
      }
    }
  }
}

}  // namespace
