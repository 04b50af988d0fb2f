#include "detection_lanes/similarity.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

#include "detection_lanes/normalize.h"

extern const unsigned char EXEMPLARS_TSV_BYTES[];
extern const std::size_t EXEMPLARS_TSV_BYTES_SIZE;

const std::string_view EXEMPLARS_TSV(reinterpret_cast<const char*>(EXEMPLARS_TSV_BYTES),
                                     EXEMPLARS_TSV_BYTES_SIZE);

namespace {

constexpr std::size_t MIN_WORD_LENGTH = 3;
constexpr double MIN_SIMILARITY = 0.28;

constexpr bool is_word_byte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

constexpr std::array<std::uint8_t, 256> make_word_bytes() {
  std::array<std::uint8_t, 256> table{};
  for (std::size_t b = 0; b < table.size(); ++b) table[b] = is_word_byte(static_cast<char>(b));
  return table;
}
constexpr std::array<std::uint8_t, 256> WORD_BYTES = make_word_bytes();

std::uint64_t load8(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

std::uint32_t load4(const char* at) {
  std::uint32_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

constexpr std::uint64_t MULTIPLIER = 0x9E3779B97F4A7C15u;

// A short word (3 to 16 bytes) as two numbers that, with its length, tell
// it apart from every other word: one or two loads, no copy.
struct ShortKey {
  std::uint64_t low = 0;
  std::uint64_t high = 0;

  bool operator==(const ShortKey&) const = default;
};
constexpr std::size_t SHORT_WORD = 16;

ShortKey short_key(std::string_view word) {
  const char* at = word.data();
  const std::size_t n = word.size();
  if (n >= 8) return {load8(at), load8(at + n - 8)};
  if (n >= 4) return {load4(at) | (static_cast<std::uint64_t>(load4(at + n - 4)) << 32), 0};
  std::uint64_t low = 0;
  for (std::size_t i = 0; i < n; ++i) low |= static_cast<std::uint64_t>(static_cast<unsigned char>(at[i])) << (8 * i);
  return {low, 0};
}

std::uint64_t short_hash(const ShortKey& key, std::size_t length) {
  std::uint64_t hash = (key.low ^ length) * MULTIPLIER;
  hash = (hash ^ (hash >> 29) ^ key.high) * MULTIPLIER;
  return hash ^ (hash >> 32);
}

// A hash of the word's bytes; any function of the bytes would do, as equal
// hashes are always checked byte by byte.
std::uint64_t word_hash(std::string_view word) {
  if (word.size() <= SHORT_WORD) return short_hash(short_key(word), word.size());
  const char* at = word.data();
  std::size_t left = word.size();
  std::uint64_t hash = left * MULTIPLIER;
  for (; left >= 8; left -= 8, at += 8) {
    hash = (hash ^ load8(at)) * MULTIPLIER;
    hash ^= hash >> 29;
  }
  hash = (hash ^ load8(word.data() + word.size() - 8)) * MULTIPLIER;
  return hash ^ (hash >> 32);
}

// Whether the `word.size()` bytes at `at` are those of `word`; most words
// are short, and compared in one or two loads.
bool same_bytes(const char* at, std::string_view word) {
  const std::size_t n = word.size();
  const char* other = word.data();
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 <= n; i += 8) {
      if (load8(at + i) != load8(other + i)) return false;
    }
    return load8(at + n - 8) == load8(other + n - 8);
  }
  if (n >= 4) return load4(at) == load4(other) && load4(at + n - 4) == load4(other + n - 4);
  return std::memcmp(at, other, n) == 0;
}

// Open-addressing set of views: a long text repeats most of its words, so
// words are made unique before the sort, without a node per word.
class WordViewSet {
 public:
  void insert(std::string_view word) {
    if ((size_ + 1) * 2 > slots_.size()) grow();
    if (place(slots_, Slot{word.data(), word.data() + word.size()})) ++size_;
  }

  std::vector<std::string_view> take() const {
    std::vector<std::string_view> words;
    words.reserve(size_);
    for (const Slot& slot : slots_) {
      if (slot.begin != nullptr) words.push_back(slot.view());
    }
    return words;
  }

 private:
  // Two pointers: 16 bytes, so more slots share a cache line.
  struct Slot {
    const char* begin = nullptr;
    const char* end = nullptr;

    std::string_view view() const { return {begin, static_cast<std::size_t>(end - begin)}; }
  };

  // Returns whether the word of `item` was new.
  static bool place(std::vector<Slot>& slots, const Slot& item) {
    const std::string_view word = item.view();
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = std::hash<std::string_view>{}(word) & mask;; i = (i + 1) & mask) {
      Slot& slot = slots[i];
      if (slot.begin == nullptr) {
        slot = item;
        return true;
      }
      if (slot.view() == word) return false;
    }
  }

  void grow() {
    std::vector<Slot> bigger(slots_.empty() ? 64 : slots_.size() * 2);
    for (const Slot& slot : slots_) {
      if (slot.begin != nullptr) place(bigger, slot);
    }
    slots_ = std::move(bigger);
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};

// The sorted, unique words of `text`, as views into it. The caller lower-cases
// first. Every byte of a multi-byte character ends a word, as the character
// itself does.
std::vector<std::string_view> word_views(std::string_view text) {
  WordViewSet seen;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && is_word_byte(text[i])) continue;
    if (i - start >= MIN_WORD_LENGTH) seen.insert(text.substr(start, i - start));
    start = i + 1;
  }
  std::vector<std::string_view> words = seen.take();
  std::sort(words.begin(), words.end());
  return words;
}

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Length of the White_Space character at the start of `text`, or 0.
std::size_t leading_space(std::string_view text) {
  if (text.empty()) return 0;
  const auto b0 = static_cast<unsigned char>(text[0]);
  if ((b0 >= 0x09 && b0 <= 0x0D) || b0 == 0x20) return 1;
  if (text.size() >= 2 && b0 == 0xC2) {
    const auto b1 = static_cast<unsigned char>(text[1]);
    if (b1 == 0x85 || b1 == 0xA0) return 2;  // U+0085, U+00A0
  }
  if (text.size() >= 3) {
    const auto b1 = static_cast<unsigned char>(text[1]);
    const auto b2 = static_cast<unsigned char>(text[2]);
    if (b0 == 0xE1 && b1 == 0x9A && b2 == 0x80) return 3;  // U+1680
    if (b0 == 0xE2 && b1 == 0x80 &&
        ((b2 >= 0x80 && b2 <= 0x8A) || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF)) {
      return 3;  // U+2000-200A, U+2028, U+2029, U+202F
    }
    if (b0 == 0xE2 && b1 == 0x81 && b2 == 0x9F) return 3;  // U+205F
    if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80) return 3;  // U+3000
  }
  return 0;
}

// Length of the White_Space character that ends `text`, or 0.
std::size_t trailing_space(std::string_view text) {
  for (std::size_t length = 1; length <= 3 && length <= text.size(); ++length) {
    const std::string_view tail = text.substr(text.size() - length);
    if (leading_space(tail) == length) return length;
  }
  return 0;
}

std::string_view trim(std::string_view text) {
  while (const std::size_t n = leading_space(text)) text.remove_prefix(n);
  while (const std::size_t n = trailing_space(text)) text.remove_suffix(n);
  return text;
}

std::vector<Exemplar> load_exemplars() {
  std::vector<Exemplar> exemplars;
  std::string_view rest = EXEMPLARS_TSV;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (std::optional<Exemplar> exemplar = parse_exemplar_line(line)) exemplars.push_back(*exemplar);
  }
  return exemplars;
}

// Jaccard similarity of two sorted, unique word lists, from one merge pass.
template <typename A, typename B>
double jaccard(const std::vector<A>& q, const std::vector<B>& e) {
  std::size_t i = 0;
  std::size_t j = 0;
  std::uint64_t common = 0;
  std::uint64_t united = 0;
  while (i < q.size() && j < e.size()) {
    const std::string_view a = q[i];
    const std::string_view b = e[j];
    ++united;
    if (a == b) {
      ++common;
      ++i;
      ++j;
    } else if (a < b) {
      ++i;
    } else {
      ++j;
    }
  }
  united += (q.size() - i) + (e.size() - j);
  return static_cast<double>(common) / static_cast<double>(united);
}

}  // namespace

std::vector<std::string> tokens(std::string_view text) {
  const std::string lowered = ascii_lower(text);
  const std::vector<std::string_view> views = word_views(lowered);
  return std::vector<std::string>(views.begin(), views.end());
}

std::optional<Exemplar> parse_exemplar_line(std::string_view line) {
  line = trim(line);
  if (line.empty() || line.front() == '#') return std::nullopt;
  std::string_view fields[3];
  std::size_t count = 0;
  std::string_view rest = line;
  while (count < 3) {
    const std::size_t tab = rest.find('\t');
    fields[count++] = rest.substr(0, tab);
    if (tab == std::string_view::npos) break;
    rest.remove_prefix(tab + 1);
  }
  if (count < 3) return std::nullopt;
  const std::optional<Category> category = category_from_name(trim(fields[0]));
  if (!category || trim(fields[1]) != "true") return std::nullopt;
  const std::string_view text = trim(fields[2]);
  if (text.empty()) return std::nullopt;
  return Exemplar{*category, text};
}

std::vector<Category> similar_categories(std::string_view text) {
  return similar_categories_in_detection_text(normalize_detection_text(text));
}

std::vector<Category> similar_categories_in_detection_text(std::string_view detection_text) {
  QueryWordSet query;
  query.add(detection_text);
  return query.similar_categories();
}

void QueryWordSet::add(std::string_view piece) {
  // Word bytes are marked 64 at a time, one bit each, and the words found
  // from where the marks change: no branch per byte, and one per word start
  // or end that alternates and is foreseen.
  const auto* bytes = reinterpret_cast<const unsigned char*>(piece.data());
  const std::size_t size = piece.size();
  bool in_word = !partial_.empty();  // a word that the last piece cut goes on
  std::size_t start = 0;             // of the current word, in this piece
  for (std::size_t base = 0; base < size; base += 64) {
    const std::size_t n = std::min<std::size_t>(64, size - base);
    std::uint64_t marks = 0;
    for (std::size_t i = 0; i < n; ++i) marks |= static_cast<std::uint64_t>(WORD_BYTES[bytes[base + i]]) << i;
    const std::uint64_t before = (marks << 1) | (in_word ? 1 : 0);
    std::uint64_t changes = (marks ^ before) & (n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1);
    while (changes != 0) {
      const std::size_t at = base + static_cast<std::size_t>(std::countr_zero(changes));
      changes &= changes - 1;
      if (in_word) {
        end_word(piece.substr(start, at - start));
      } else {
        start = at;
      }
      in_word = !in_word;
    }
  }
  if (in_word) partial_.append(piece.substr(start));
}

void QueryWordSet::end_word(std::string_view tail) {
  if (partial_.empty()) {
    if (tail.size() >= MIN_WORD_LENGTH) note(tail);
    return;
  }
  partial_.append(tail);
  if (partial_.size() >= MIN_WORD_LENGTH) note(partial_);
  partial_.clear();
}

void QueryWordSet::note(std::string_view word) {
  // Most words of a text are words it has used before: once the set is too
  // large to stay in cache, a small table of words seen lately settles them
  // without a look into the whole set.
  if (word.size() > SHORT_WORD || size_ < RECENT_WORDS / 8) {
    insert(word, word_hash(word));
    return;
  }
  if (recent_.empty()) recent_.resize(RECENT_WORDS);
  const ShortKey key = short_key(word);
  const std::uint64_t hash = short_hash(key, word.size());
  RecentWord& recent = recent_[(hash >> 40) & (RECENT_WORDS - 1)];
  if (recent.length == word.size() && recent.low == key.low && recent.high == key.high) return;
  insert(word, hash);
  recent = RecentWord{key.low, key.high, word.size()};
}

bool QueryWordSet::contains(std::string_view word) const {
  if (slots_.empty()) return false;
  const std::uint64_t hash = word_hash(word);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.length == 0) return false;
    if (slot.hash == hash && slot.length == word.size() && same_bytes(chars_.data() + slot.offset, word)) {
      return true;
    }
  }
}

void QueryWordSet::insert(std::string_view word, std::uint64_t hash) {
  if ((size_ + 1) * 2 > slots_.size()) grow();
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    if (slot.length == 0) {
      slot = Slot{hash, chars_.size(), word.size()};
      chars_.append(word);
      ++size_;
      return;
    }
    if (slot.hash == hash && slot.length == word.size() && same_bytes(chars_.data() + slot.offset, word)) {
      return;
    }
  }
}

void QueryWordSet::grow() {
  std::vector<Slot> bigger(slots_.empty() ? 256 : slots_.size() * 2);
  const std::size_t mask = bigger.size() - 1;
  for (const Slot& slot : slots_) {
    if (slot.length == 0) continue;
    std::size_t i = slot.hash & mask;
    while (bigger[i].length != 0) i = (i + 1) & mask;
    bigger[i] = slot;
  }
  slots_ = std::move(bigger);
}

std::vector<std::string_view> QueryWordSet::words() const {
  std::vector<std::string_view> words;
  words.reserve(size_ + 1);
  for (const Slot& slot : slots_) {
    if (slot.length != 0) words.emplace_back(chars_.data() + slot.offset, slot.length);
  }
  // A word that runs to the end of the last piece.
  if (partial_.size() >= MIN_WORD_LENGTH && !contains(partial_)) words.push_back(partial_);
  std::sort(words.begin(), words.end());
  return words;
}

std::vector<Category> QueryWordSet::similar_categories() const {
  const std::vector<std::string_view> query = words();
  std::vector<Category> categories;
  if (query.empty()) return categories;
  for (const Exemplar& exemplar : load_exemplars()) {
    const std::vector<std::string> words = tokens(exemplar.text);
    if (words.empty() || jaccard(query, words) < MIN_SIMILARITY) continue;
    if (std::find(categories.begin(), categories.end(), exemplar.category) == categories.end()) {
      categories.push_back(exemplar.category);
    }
  }
  return categories;
}
