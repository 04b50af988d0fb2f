#include "detection_lanes/phrase_rules.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "detection_lanes/phrase_tables.h"
#include "detection_lanes/rule_automaton.h"

namespace {

constexpr std::array<char, 256> make_lookalike_table() {
  std::array<char, 256> table{};
  for (std::size_t b = 0; b < table.size(); ++b) table[b] = static_cast<char>(b);
  for (const LookalikeRow& row : LOOKALIKE_MAP) table[static_cast<unsigned char>(row.from)] = row.letter;
  return table;
}
constexpr std::array<char, 256> LOOKALIKE_TABLE = make_lookalike_table();

constexpr char undo_lookalike(char c) { return LOOKALIKE_TABLE[static_cast<unsigned char>(c)]; }

constexpr bool is_ascii_alnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

constexpr bool some_entry_holds(char byte) {
  for (std::size_t c = 0; c < CATEGORY_COUNT; ++c) {
    for (std::string_view phrase : RULE_PHRASES[c]) {
      if (phrase.find(byte) != std::string_view::npos) return true;
    }
    for (const WordSet& set : RULE_WORD_SETS[c]) {
      for (std::size_t w = 0; w < set.size(); ++w) {
        if (set.words[w].find(byte) != std::string_view::npos) return true;
      }
    }
  }
  return false;
}
// The rule lines are scanned as separate texts: a line feed must end every match.
static_assert(!some_entry_holds('\n'));

// The scans over the automaton: one table look-up per byte, so the rule text
// is read once however many entries there are (a rule text can be hundreds
// of megabytes).
class RuleMatcher {
 public:
  explicit RuleMatcher(const RuleAutomaton& automaton) : a_(automaton) {}

  std::span<const std::string_view> strings() const { return a_.strings; }

  // A state's mark lies at the start of its row shifted right by the whole
  // bits of the row's length: rows are at least that long, so no two states
  // share a mark, and the marks of a short scan share a page or two.
  std::size_t mark_count() const { return ((a_.state_count - 1) * a_.class_count >> mark_shift()) + 1; }

  // found[i] tells whether strings()[i] occurs in `text`.
  std::vector<bool> find_all(std::string_view text) const {
    std::vector<std::uint8_t> reached(mark_count(), 0);
    const std::size_t shift = mark_shift();
    std::size_t state = 0;
    for (char c : text) {
      state = a_.delta[state + (a_.classes[static_cast<unsigned char>(c)] & 0xFF)];
      reached[state >> shift] = 1;
    }
    return found_from(reached.data());
  }

  // Steps the scans of the rule text's three parts over the next piece of
  // the detection text: the detection text itself, its look-alike line and
  // its letters-only line, each read through its own class table, side by
  // side in one pass. Each part starts from the root, as it does after the
  // line feed that precedes it in the rule text (no entry holds a line feed),
  // and a look-alike line equal to the detection text reaches the states the
  // detection text reaches, so reading it when the rule text would leave it
  // out changes nothing.
  //
  // Each step waits for the table look-up before it, so a long piece is read
  // as two halves side by side. The second half's scans start from the root
  // far enough back that every entry ending in that half lies whole in what
  // they read (the letters-only scan counts only the bytes it takes in), so
  // between them the halves find what one scan finds, and the states they
  // end in are the ones a single scan would end in.
  void step_rule_lines(std::string_view piece, std::array<std::uint32_t, 3>& states,
                       std::uint8_t* reached) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(piece.data());
    const std::size_t size = piece.size();
    const std::size_t half = size / 2;
    std::size_t start = half;
    if (size >= SPLIT_BYTES) {
      std::size_t taken = 0;
      // The letters-only scan takes in at most every byte, so the other two
      // read at least as far back.
      while (start > 0 && taken < a_.longest) {
        --start;
        taken += ((a_.classes[bytes[start]] >> 16) & 0xFF) != a_.stay_class ? 1 : 0;
      }
    }
    ScanStates first{states[0], states[1], states[2]};
    if (size < SPLIT_BYTES || start == 0) {
      for (std::size_t i = 0; i < size; ++i) step(first, bytes[i], reached);
      states = first.packed();
      return;
    }
    ScanStates second{0, 0, 0};
    const unsigned char* from = bytes + start;
    for (std::size_t i = 0; i < half; ++i) {
      step(first, bytes[i], reached);
      step(second, from[i], reached);
    }
    for (std::size_t i = half; i < size - start; ++i) step(second, from[i], reached);
    states = second.packed();
  }

  std::vector<Category> categories(const std::vector<bool>& found) const {
    std::vector<Category> list;
    for (std::size_t c = 0; c < CATEGORY_COUNT; ++c) {
      if (category_fires(c, found)) list.push_back(static_cast<Category>(c));
    }
    return list;
  }

  std::vector<std::string_view> occurring(const std::vector<bool>& found) const {
    std::vector<std::string_view> list;
    for (std::size_t i = 0; i < found.size(); ++i) {
      if (found[i]) list.push_back(a_.strings[i]);
    }
    return list;
  }

  bool category_fires(std::size_t category, const std::vector<bool>& found) const {
    for (std::string_view phrase : RULE_PHRASES[category]) {
      if (found[id_of(phrase)]) return true;
    }
    for (const WordSet& set : RULE_WORD_SETS[category]) {
      bool all = true;
      for (std::size_t w = 0; w < set.size() && all; ++w) all = found[id_of(set.words[w])];
      if (all) return true;
    }
    return false;
  }

  // found[i] tells whether strings()[i] ends at one of the reached states.
  std::vector<bool> found_from(const std::uint8_t* reached) const {
    std::vector<bool> found(a_.strings.size(), false);
    for (std::size_t s = 0; s < a_.state_count; ++s) {
      if (!reached[s * a_.class_count >> mark_shift()]) continue;
      // Every entry that ends here is a suffix of this state's string.
      for (std::int32_t t = static_cast<std::int32_t>(s); t > 0; t = a_.output_link[t]) {
        if (a_.output[t] >= 0) found[static_cast<std::size_t>(a_.output[t])] = true;
      }
    }
    return found;
  }

 private:
  // Pieces shorter than this are read in one go.
  static constexpr std::size_t SPLIT_BYTES = 4096;

  struct ScanStates {
    std::size_t raw;
    std::size_t lookalike;
    std::size_t letters;

    std::array<std::uint32_t, 3> packed() const {
      return {static_cast<std::uint32_t>(raw), static_cast<std::uint32_t>(lookalike),
              static_cast<std::uint32_t>(letters)};
    }
  };

  std::size_t mark_shift() const { return static_cast<std::size_t>(std::bit_width(a_.class_count)) - 1; }

  void step(ScanStates& scan, unsigned char byte, std::uint8_t* reached) const {
    const std::uint32_t* delta = a_.delta;
    const std::size_t shift = mark_shift();
    const std::uint32_t classes = a_.classes[byte];
    scan.raw = delta[scan.raw + (classes & 0xFF)];
    scan.lookalike = delta[scan.lookalike + ((classes >> 8) & 0xFF)];
    scan.letters = delta[scan.letters + (classes >> 16)];
    reached[scan.raw >> shift] = 1;
    reached[scan.lookalike >> shift] = 1;
    reached[scan.letters >> shift] = 1;
  }

  std::size_t id_of(std::string_view s) const {
    return static_cast<std::size_t>(std::lower_bound(a_.strings.begin(), a_.strings.end(), s) - a_.strings.begin());
  }

  const RuleAutomaton& a_;
};

const RuleMatcher& rule_matcher() {
  static const RuleMatcher matcher(RULE_AUTOMATON);
  return matcher;
}

}  // namespace

std::string undo_lookalikes(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = undo_lookalike(c);
  return out;
}

std::string alnum_only_line(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (is_ascii_alnum(c)) out.push_back(c);
  }
  return out;
}

std::string build_rule_text(std::string detection_text) {
  std::string& text = detection_text;
  const std::size_t d_size = text.size();
  // Size both added lines first so the buffer grows once.
  bool has_lookalike = false;
  std::size_t letters = 0;
  for (char c : text) {
    const char letter = undo_lookalike(c);
    has_lookalike = has_lookalike || letter != c;
    letters += is_ascii_alnum(letter) ? 1 : 0;
  }
  const std::size_t size =
      d_size + (has_lookalike ? d_size + 1 : 0) + (letters > 0 ? letters + 1 : 0);
  text.resize(size);
  char* out = text.data() + d_size;
  const char* in = text.data();
  if (has_lookalike) {
    *out++ = '\n';
    for (std::size_t i = 0; i < d_size; ++i) *out++ = undo_lookalike(in[i]);
  }
  if (letters > 0) {
    *out++ = '\n';
    for (std::size_t i = 0; i < d_size; ++i) {
      const char letter = undo_lookalike(in[i]);
      if (is_ascii_alnum(letter)) *out++ = letter;
    }
  }
  return detection_text;
}

std::vector<Category> rule_categories(std::string_view rule_text) {
  const RuleMatcher& matcher = rule_matcher();
  return matcher.categories(matcher.find_all(rule_text));
}

std::vector<std::string_view> occurring_rule_strings(std::string_view rule_text) {
  const RuleMatcher& matcher = rule_matcher();
  return matcher.occurring(matcher.find_all(rule_text));
}

RuleLineScan::RuleLineScan() : reached_(rule_matcher().mark_count(), 0) {}

void RuleLineScan::add(std::string_view piece) {
  rule_matcher().step_rule_lines(piece, states_, reached_.data());
}

std::vector<Category> RuleLineScan::categories() const {
  const RuleMatcher& matcher = rule_matcher();
  return matcher.categories(matcher.found_from(reached_.data()));
}

std::vector<std::string_view> RuleLineScan::occurring() const {
  const RuleMatcher& matcher = rule_matcher();
  return matcher.occurring(matcher.found_from(reached_.data()));
}

std::vector<Category> rule_categories_in_detection_text(std::string_view detection_text) {
  RuleLineScan scan;
  scan.add(detection_text);
  return scan.categories();
}

std::vector<std::string_view> occurring_rule_strings_in_detection_text(std::string_view detection_text) {
  RuleLineScan scan;
  scan.add(detection_text);
  return scan.occurring();
}
