#include "detection_lanes/phrase_rules.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "detection_lanes/phrase_tables.h"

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

// Bytes of every entry, repeats included: a bound on the automaton's states.
constexpr std::size_t entry_bytes() {
  std::size_t total = 0;
  for (std::size_t c = 0; c < CATEGORY_COUNT; ++c) {
    for (std::string_view phrase : RULE_PHRASES[c]) total += phrase.size();
    for (const WordSet& set : RULE_WORD_SETS[c]) {
      for (std::size_t w = 0; w < set.size(); ++w) total += set.words[w].size();
    }
  }
  return total;
}
static_assert(entry_bytes() < 0xFFFF, "states are 16-bit");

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

// One automaton over every distinct phrase and word of the tables, so the
// rule text is read once however many entries there are (a rule text can be
// hundreds of megabytes). Each state's transitions are complete, so the scan
// costs one table look-up per byte. The tables are small (16-bit states, one
// column per byte class) and built straight into place, so a one-kilobyte
// call pays next to nothing for them.
class RuleMatcher {
 public:
  RuleMatcher() {
    for (std::size_t c = 0; c < CATEGORY_COUNT; ++c) {
      for (std::string_view phrase : RULE_PHRASES[c]) strings_.push_back(phrase);
      for (const WordSet& set : RULE_WORD_SETS[c]) {
        for (std::size_t w = 0; w < set.size(); ++w) strings_.push_back(set.words[w]);
      }
    }
    std::sort(strings_.begin(), strings_.end());
    strings_.erase(std::unique(strings_.begin(), strings_.end()), strings_.end());
    build_automaton();
  }

  std::span<const std::string_view> strings() const { return strings_; }

  // found[i] tells whether strings()[i] occurs in `text`.
  std::vector<bool> find_all(std::string_view text) const {
    std::vector<std::uint8_t> reached(output_.size(), 0);
    const std::uint16_t* delta = delta_.data();
    const std::size_t width = class_count_;
    std::size_t state = 0;
    for (char c : text) {
      state = delta[state * width + raw_class_[static_cast<unsigned char>(c)]];
      reached[state] = 1;
    }
    return found_from(reached);
  }

  std::size_t state_count() const { return output_.size(); }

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
  void step_rule_lines(std::string_view piece, std::array<std::uint16_t, 3>& states,
                       std::vector<std::uint8_t>& reached) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(piece.data());
    const std::size_t size = piece.size();
    const std::size_t half = size / 2;
    std::size_t start = half;
    if (size >= SPLIT_BYTES) {
      std::size_t taken = 0;
      // The letters-only scan takes in at most every byte, so the other two
      // read at least as far back.
      while (start > 0 && taken < longest_) {
        --start;
        taken += letters_class_[bytes[start]] != stay_class_ ? 1 : 0;
      }
    }
    ScanStates first{states[0], states[1], states[2]};
    if (size < SPLIT_BYTES || start == 0) {
      for (std::size_t i = 0; i < size; ++i) step(first, bytes[i], reached.data());
      states = first.packed();
      return;
    }
    ScanStates second{0, 0, 0};
    const unsigned char* from = bytes + start;
    for (std::size_t i = 0; i < half; ++i) {
      step(first, bytes[i], reached.data());
      step(second, from[i], reached.data());
    }
    for (std::size_t i = half; i < size - start; ++i) step(second, from[i], reached.data());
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
      if (found[i]) list.push_back(strings_[i]);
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
  std::vector<bool> found_from(const std::vector<std::uint8_t>& reached) const {
    std::vector<bool> found(strings_.size(), false);
    for (std::size_t s = 0; s < reached.size(); ++s) {
      if (!reached[s]) continue;
      // Every entry that ends here is a suffix of this state's string.
      for (std::int32_t t = static_cast<std::int32_t>(s); t > 0; t = output_link_[t]) {
        if (output_[t] >= 0) found[static_cast<std::size_t>(output_[t])] = true;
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

    std::array<std::uint16_t, 3> packed() const {
      return {static_cast<std::uint16_t>(raw), static_cast<std::uint16_t>(lookalike),
              static_cast<std::uint16_t>(letters)};
    }
  };

  void step(ScanStates& scan, unsigned char byte, std::uint8_t* reached) const {
    const std::uint16_t* delta = delta_.data();
    const std::size_t width = class_count_;
    scan.raw = delta[scan.raw * width + raw_class_[byte]];
    scan.lookalike = delta[scan.lookalike * width + lookalike_class_[byte]];
    scan.letters = delta[scan.letters * width + letters_class_[byte]];
    reached[scan.raw] = 1;
    reached[scan.lookalike] = 1;
    reached[scan.letters] = 1;
  }

  std::size_t id_of(std::string_view s) const {
    return static_cast<std::size_t>(std::lower_bound(strings_.begin(), strings_.end(), s) - strings_.begin());
  }

  void build_automaton() {
    // Class 0 stands for every byte that no entry holds: it always leads back
    // to the root. The last class is never in an entry: it leaves every state
    // where it is, so the letters-only scan steps over the bytes that line
    // drops.
    raw_class_.fill(0);
    class_count_ = 1;
    std::size_t total_bytes = 0;
    for (std::string_view s : strings_) {
      total_bytes += s.size();
      for (char c : s) {
        std::uint8_t& cls = raw_class_[static_cast<unsigned char>(c)];
        if (cls == 0) cls = static_cast<std::uint8_t>(class_count_++);
      }
    }
    const std::size_t stay = class_count_++;
    stay_class_ = static_cast<std::uint8_t>(stay);
    for (std::string_view s : strings_) longest_ = std::max(longest_, s.size());
    for (std::size_t b = 0; b < 256; ++b) {
      const char letter = undo_lookalike(static_cast<char>(b));
      lookalike_class_[b] = raw_class_[static_cast<unsigned char>(letter)];
      letters_class_[b] = is_ascii_alnum(letter) ? lookalike_class_[b] : static_cast<std::uint8_t>(stay);
    }

    // The trie is built straight into the transition table: 0 marks a missing
    // edge, as no edge leads back to the root.
    const std::size_t width = class_count_;
    delta_.assign((total_bytes + 1) * width, 0);
    output_.assign(1, -1);
    for (std::size_t id = 0; id < strings_.size(); ++id) {
      std::size_t state = 0;
      for (char c : strings_[id]) {
        std::uint16_t& next = delta_[state * width + raw_class_[static_cast<unsigned char>(c)]];
        if (next == 0) {
          next = static_cast<std::uint16_t>(output_.size());
          output_.push_back(-1);
        }
        state = next;
      }
      output_[state] = static_cast<std::int32_t>(id);
    }
    const std::size_t states = output_.size();
    delta_.resize(states * width);

    // Breadth first, so a state's failure row is complete before its own row
    // is filled: a missing edge takes the failure state's transition.
    std::vector<std::uint16_t> fail(states, 0);
    output_link_.assign(states, 0);
    std::vector<std::uint16_t> queue;
    queue.reserve(states);
    for (std::size_t k = 0; k < stay; ++k) {
      if (delta_[k] != 0) queue.push_back(delta_[k]);
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
      const std::size_t s = queue[head];
      const std::size_t f = fail[s];
      output_link_[s] = output_[f] >= 0 ? static_cast<std::int32_t>(f) : output_link_[f];
      for (std::size_t k = 0; k < stay; ++k) {
        std::uint16_t& next = delta_[s * width + k];
        if (next != 0) {
          fail[next] = delta_[f * width + k];
          queue.push_back(next);
        } else {
          next = delta_[f * width + k];
        }
      }
    }
    for (std::size_t s = 0; s < states; ++s) delta_[s * width + stay] = static_cast<std::uint16_t>(s);
  }

  std::vector<std::string_view> strings_;
  std::array<std::uint8_t, 256> raw_class_{};
  std::array<std::uint8_t, 256> lookalike_class_{};
  std::array<std::uint8_t, 256> letters_class_{};
  std::size_t class_count_ = 1;
  std::uint8_t stay_class_ = 0;
  std::size_t longest_ = 0;  // bytes of the longest entry
  std::vector<std::uint16_t> delta_;
  std::vector<std::int32_t> output_;       // entry that ends at a state, or -1
  std::vector<std::int32_t> output_link_;  // nearest proper suffix state with an entry, or 0
};

const RuleMatcher& rule_matcher() {
  static const RuleMatcher matcher;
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

RuleLineScan::RuleLineScan() : reached_(rule_matcher().state_count(), 0) {}

void RuleLineScan::add(std::string_view piece) { rule_matcher().step_rule_lines(piece, states_, reached_); }

std::vector<Category> RuleLineScan::categories() const {
  const RuleMatcher& matcher = rule_matcher();
  return matcher.categories(matcher.found_from(reached_));
}

std::vector<std::string_view> RuleLineScan::occurring() const {
  const RuleMatcher& matcher = rule_matcher();
  return matcher.occurring(matcher.found_from(reached_));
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
