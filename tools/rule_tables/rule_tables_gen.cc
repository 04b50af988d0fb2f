// Builds the phrase-rule automaton from the rule tables and writes it as a C++
// source of constant arrays, so the program carries it ready-made: a call
// pays nothing to build it, and only the pages it reads are ever loaded.
// Usage: rule_tables_gen OUTPUT.cc
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "detection_lanes/phrase_tables.h"

namespace {

char undo_lookalike(char c) {
  for (const LookalikeRow& row : LOOKALIKE_MAP) {
    if (row.from == c) return row.letter;
  }
  return c;
}

bool is_ascii_alnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

struct Automaton {
  std::vector<std::string_view> strings;  // distinct entries, ascending
  std::array<std::uint8_t, 256> raw_class{};
  std::array<std::uint8_t, 256> lookalike_class{};
  std::array<std::uint8_t, 256> letters_class{};
  std::size_t class_count = 1;
  std::size_t stay_class = 0;
  std::size_t longest = 0;
  std::vector<std::uint16_t> delta;        // state x class
  std::vector<std::int32_t> output;        // entry that ends at a state, or -1
  std::vector<std::int32_t> output_link;   // nearest proper suffix state with an entry, or 0
};

// Aho-Corasick over every distinct phrase and word, with complete transitions.
// Class 0 stands for every byte that no entry holds: it always leads back to
// the root. The last class is never in an entry: it leaves every state where
// it is, so the letters-only scan steps over the bytes that line drops.
Automaton build() {
  Automaton a;
  for (std::size_t c = 0; c < CATEGORY_COUNT; ++c) {
    for (std::string_view phrase : RULE_PHRASES[c]) a.strings.push_back(phrase);
    for (const WordSet& set : RULE_WORD_SETS[c]) {
      for (std::size_t w = 0; w < set.size(); ++w) a.strings.push_back(set.words[w]);
    }
  }
  std::sort(a.strings.begin(), a.strings.end());
  a.strings.erase(std::unique(a.strings.begin(), a.strings.end()), a.strings.end());

  for (std::string_view s : a.strings) {
    a.longest = std::max(a.longest, s.size());
    for (char c : s) {
      std::uint8_t& cls = a.raw_class[static_cast<unsigned char>(c)];
      if (cls == 0) cls = static_cast<std::uint8_t>(a.class_count++);
    }
  }
  a.stay_class = a.class_count++;
  for (std::size_t b = 0; b < 256; ++b) {
    const char letter = undo_lookalike(static_cast<char>(b));
    a.lookalike_class[b] = a.raw_class[static_cast<unsigned char>(letter)];
    a.letters_class[b] = is_ascii_alnum(letter) ? a.lookalike_class[b] : static_cast<std::uint8_t>(a.stay_class);
  }

  // The trie first, straight into the transition table: 0 marks a missing
  // edge, as no edge leads back to the root.
  const std::size_t width = a.class_count;
  std::vector<std::vector<std::uint16_t>> rows(1, std::vector<std::uint16_t>(width, 0));
  a.output.assign(1, -1);
  for (std::size_t id = 0; id < a.strings.size(); ++id) {
    std::size_t state = 0;
    for (char c : a.strings[id]) {
      const std::size_t cls = a.raw_class[static_cast<unsigned char>(c)];
      if (rows[state][cls] == 0) {
        rows[state][cls] = static_cast<std::uint16_t>(rows.size());
        rows.emplace_back(width, 0);
        a.output.push_back(-1);
      }
      state = rows[state][cls];
    }
    a.output[state] = static_cast<std::int32_t>(id);
  }
  const std::size_t states = rows.size();

  // Breadth first, so a state's failure row is complete before its own row
  // is filled: a missing edge takes the failure state's transition.
  std::vector<std::size_t> fail(states, 0);
  a.output_link.assign(states, 0);
  std::vector<std::size_t> queue;
  for (std::size_t k = 0; k < a.stay_class; ++k) {
    if (rows[0][k] != 0) queue.push_back(rows[0][k]);
  }
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const std::size_t s = queue[head];
    const std::size_t f = fail[s];
    a.output_link[s] = a.output[f] >= 0 ? static_cast<std::int32_t>(f) : a.output_link[f];
    for (std::size_t k = 0; k < a.stay_class; ++k) {
      std::uint16_t& next = rows[s][k];
      if (next != 0) {
        fail[next] = rows[f][k];
        queue.push_back(next);
      } else {
        next = rows[f][k];
      }
    }
  }
  for (std::size_t s = 0; s < states; ++s) rows[s][a.stay_class] = static_cast<std::uint16_t>(s);

  // States renumbered breadth first: the shallow states, where a scan spends
  // nearly all its steps, share a few pages at the start of the tables.
  std::vector<std::size_t> order(1, 0);
  order.insert(order.end(), queue.begin(), queue.end());
  std::vector<std::uint16_t> renamed(states, 0);
  for (std::size_t n = 0; n < states; ++n) renamed[order[n]] = static_cast<std::uint16_t>(n);
  std::vector<std::int32_t> output(states);
  std::vector<std::int32_t> output_link(states);
  for (std::size_t n = 0; n < states; ++n) {
    const std::size_t old = order[n];
    for (const std::uint16_t next : rows[old]) a.delta.push_back(renamed[next]);
    output[n] = a.output[old];
    output_link[n] = renamed[static_cast<std::size_t>(a.output_link[old])];
  }
  a.output = std::move(output);
  a.output_link = std::move(output_link);
  return a;
}

template <typename T, typename Range>
void write_array(std::ostream& out, const char* type, const char* name, const Range& values) {
  out << "constexpr " << type << " " << name << "[] = {";
  std::size_t n = 0;
  for (const auto value : values) {
    out << (n++ % 24 == 0 ? "\n   " : "") << ' ' << static_cast<T>(value) << ',';
  }
  out << "\n};\n\n";
}

// A string literal for an entry: lower-case ASCII, spaces and punctuation,
// with the two characters that need it escaped.
std::string literal(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: rule_tables_gen OUTPUT.cc\n";
    return 2;
  }
  const Automaton a = build();
  if (a.output.size() > 0xFFFF || a.class_count > 256 || a.strings.size() > 0x7FFF) {
    std::cerr << "rule_tables_gen: the automaton outgrows its tables\n";
    return 1;
  }
  for (std::string_view s : a.strings) {
    if (s.find('\n') != std::string_view::npos) {
      std::cerr << "rule_tables_gen: an entry holds a line feed\n";
      return 1;
    }
  }

  std::ofstream out(argv[1], std::ios::binary);
  out << "// Generated from src/detection_lanes/phrase_tables.h by tools/rule_tables/rule_tables_gen.cc;\n"
         "// do not edit.\n"
         "#include \"detection_lanes/rule_automaton.h\"\n\n"
         "namespace {\n\n";
  out << "constexpr std::string_view STRINGS[] = {\n";
  for (std::string_view s : a.strings) out << "    " << literal(s) << ",\n";
  out << "};\n\n";
  // The three classes of a byte in one word, so a step loads it once.
  std::vector<std::uint32_t> classes;
  for (std::size_t b = 0; b < 256; ++b) {
    classes.push_back(a.raw_class[b] | (a.lookalike_class[b] << 8) | (a.letters_class[b] << 16));
  }
  // Each transition holds the start of its target's row, so a step adds the
  // class to it and multiplies nothing.
  std::vector<std::uint32_t> rows;
  for (const std::uint16_t next : a.delta) rows.push_back(static_cast<std::uint32_t>(next * a.class_count));
  write_array<unsigned>(out, "std::uint32_t", "CLASSES", classes);
  write_array<unsigned>(out, "std::uint32_t", "DELTA", rows);
  write_array<int>(out, "std::int16_t", "OUTPUT", a.output);
  write_array<unsigned>(out, "std::uint16_t", "OUTPUT_LINK", a.output_link);
  out << "}  // namespace\n\n"
         "extern const RuleAutomaton RULE_AUTOMATON = {\n"
         "    STRINGS,\n"
         "    CLASSES,\n"
      << "    " << a.stay_class << ",\n"
      << "    " << a.class_count << ",\n"
      << "    " << a.output.size() << ",\n"
      << "    " << a.longest << ",\n"
      << "    DELTA,\n"
         "    OUTPUT,\n"
         "    OUTPUT_LINK,\n"
         "};\n";
  out.close();
  if (!out) {
    std::cerr << "rule_tables_gen: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
