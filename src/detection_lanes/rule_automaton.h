// The phrase-rule automaton: one Aho-Corasick automaton over every distinct
// phrase and word of the rule tables, made at build time from
// phrase_tables.h (tools/rule_tables) and compiled in as constant arrays.
#ifndef DETECTION_LANES_RULE_AUTOMATON_H_
#define DETECTION_LANES_RULE_AUTOMATON_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

struct RuleAutomaton {
  std::span<const std::string_view> strings;  // the distinct entries, ascending
  // The classes of each of the 256 bytes: bits 0-7 of the text itself, bits
  // 8-15 of its look-alike reading, bits 16-23 of its letters-only reading,
  // where every byte that line drops has the class `stay_class`, which leaves
  // each state where it is. Class 0 holds the bytes of no entry and leads
  // back to the root.
  const std::uint32_t* classes;
  std::size_t stay_class;
  std::size_t class_count;
  std::size_t state_count;  // state 0 is the root
  std::size_t longest;      // bytes of the longest entry
  // A state is named by the start of its row, state * class_count; its
  // transitions lie at that start + class.
  const std::uint32_t* delta;
  const std::int16_t* output;        // entry that ends at a state, or -1
  const std::uint16_t* output_link;  // nearest proper suffix state with an entry, or 0
};

extern const RuleAutomaton RULE_AUTOMATON;

#endif  // DETECTION_LANES_RULE_AUTOMATON_H_
