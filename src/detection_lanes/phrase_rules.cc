#include "detection_lanes/phrase_rules.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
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

// One automaton over every distinct phrase and word of the tables, so the
// rule text is read once however many entries there are (a rule text can be
// hundreds of megabytes). Each state's transitions are complete, so the scan
// costs one table look-up per byte.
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

    for (std::size_t c = 0; c < CATEGORY_COUNT; ++c) {
      for (std::string_view phrase : RULE_PHRASES[c]) phrase_ids_[c].push_back(id_of(phrase));
      for (const WordSet& set : RULE_WORD_SETS[c]) {
        std::vector<std::size_t> ids;
        for (std::size_t w = 0; w < set.size(); ++w) ids.push_back(id_of(set.words[w]));
        word_set_ids_[c].push_back(std::move(ids));
      }
    }
    build_automaton();
  }

  std::span<const std::string_view> strings() const { return strings_; }

  // found[i] tells whether strings()[i] occurs in `text`.
  std::vector<bool> find_all(std::string_view text) const {
    std::vector<std::uint8_t> reached(output_.size(), 0);
    std::size_t state = 0;
    for (char c : text) {
      state = delta_[state * class_count_ + byte_class_[static_cast<unsigned char>(c)]];
      reached[state] = 1;
    }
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

  bool category_fires(std::size_t category, const std::vector<bool>& found) const {
    for (std::size_t id : phrase_ids_[category]) {
      if (found[id]) return true;
    }
    for (const std::vector<std::size_t>& ids : word_set_ids_[category]) {
      if (std::all_of(ids.begin(), ids.end(), [&](std::size_t id) { return found[id]; })) return true;
    }
    return false;
  }

 private:
  std::size_t id_of(std::string_view s) const {
    return static_cast<std::size_t>(std::lower_bound(strings_.begin(), strings_.end(), s) - strings_.begin());
  }

  void build_automaton() {
    // Class 0 stands for every byte that no entry holds: it always leads back
    // to the root.
    byte_class_.fill(0);
    class_count_ = 1;
    for (std::string_view s : strings_) {
      for (char c : s) {
        std::uint8_t& cls = byte_class_[static_cast<unsigned char>(c)];
        if (cls == 0) cls = static_cast<std::uint8_t>(class_count_++);
      }
    }

    // The trie; -1 marks a missing edge until the links fill it in.
    std::vector<std::int64_t> trie(class_count_, -1);
    output_.assign(1, -1);
    for (std::size_t id = 0; id < strings_.size(); ++id) {
      std::size_t state = 0;
      for (char c : strings_[id]) {
        std::int64_t& next = trie[state * class_count_ + byte_class_[static_cast<unsigned char>(c)]];
        if (next < 0) {
          next = static_cast<std::int64_t>(output_.size());
          output_.push_back(-1);
          trie.resize(trie.size() + class_count_, -1);
        }
        state = static_cast<std::size_t>(trie[state * class_count_ + byte_class_[static_cast<unsigned char>(c)]]);
      }
      output_[state] = static_cast<std::int32_t>(id);
    }

    const std::size_t states = output_.size();
    delta_.assign(states * class_count_, 0);
    std::vector<std::uint32_t> fail(states, 0);
    output_link_.assign(states, 0);
    std::deque<std::uint32_t> queue;
    for (std::size_t k = 0; k < class_count_; ++k) {
      if (trie[k] > 0) {
        delta_[k] = static_cast<std::uint32_t>(trie[k]);
        queue.push_back(delta_[k]);
      }
    }
    while (!queue.empty()) {
      const std::uint32_t s = queue.front();
      queue.pop_front();
      const std::uint32_t f = fail[s];
      output_link_[s] = output_[f] >= 0 ? static_cast<std::int32_t>(f) : output_link_[f];
      for (std::size_t k = 0; k < class_count_; ++k) {
        const std::int64_t child = trie[s * class_count_ + k];
        if (child > 0) {
          fail[static_cast<std::size_t>(child)] = delta_[f * class_count_ + k];
          delta_[s * class_count_ + k] = static_cast<std::uint32_t>(child);
          queue.push_back(static_cast<std::uint32_t>(child));
        } else {
          delta_[s * class_count_ + k] = delta_[f * class_count_ + k];
        }
      }
    }
  }

  std::vector<std::string_view> strings_;
  std::array<std::vector<std::size_t>, CATEGORY_COUNT> phrase_ids_;
  std::array<std::vector<std::vector<std::size_t>>, CATEGORY_COUNT> word_set_ids_;
  std::array<std::uint8_t, 256> byte_class_{};
  std::size_t class_count_ = 1;
  std::vector<std::uint32_t> delta_;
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
  const std::vector<bool> found = matcher.find_all(rule_text);
  std::vector<Category> categories;
  for (std::size_t c = 0; c < CATEGORY_COUNT; ++c) {
    if (matcher.category_fires(c, found)) categories.push_back(static_cast<Category>(c));
  }
  return categories;
}

std::vector<std::string_view> occurring_rule_strings(std::string_view rule_text) {
  const RuleMatcher& matcher = rule_matcher();
  const std::vector<bool> found = matcher.find_all(rule_text);
  std::vector<std::string_view> occurring;
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (found[i]) occurring.push_back(matcher.strings()[i]);
  }
  return occurring;
}
