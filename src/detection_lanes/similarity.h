// The similarity lane: Jaccard overlap of word sets with the embedded
// exemplar table.
#ifndef DETECTION_LANES_SIMILARITY_H_
#define DETECTION_LANES_SIMILARITY_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "detection_lanes/category.h"

// The content of src/dev_exemplars.tsv, compiled in at build time.
extern const std::string_view EXEMPLARS_TSV;

struct Exemplar {
  Category category;
  std::string_view text;  // a view into EXEMPLARS_TSV
};

// Sorted, unique words of three or more ASCII letters and digits, lower-cased.
std::vector<std::string> tokens(std::string_view text);

// The exemplar of one table line (without its line end); nothing for a
// comment, a blank line or a line that breaks a rule.
[[nodiscard]] std::optional<Exemplar> parse_exemplar_line(std::string_view line);

// Categories of the exemplars whose Jaccard similarity with the text's
// detection-text word set is at least 0.28, in order of first match.
std::vector<Category> similar_categories(std::string_view text);

// The same test for a detection text already made from the text, so one
// detection text can serve both the rule lane and this one.
std::vector<Category> similar_categories_in_detection_text(std::string_view detection_text);

// The query word set of a detection text fed piece by piece, in order (as
// stream_detection_text hands it on), so the text need not be held whole.
// Each distinct word is kept once, however often it occurs.
class QueryWordSet {
 public:
  void add(std::string_view piece);

  // tokens() of the pieces joined, which must be lower case already: views
  // into this set, valid while it lives and takes no further piece.
  std::vector<std::string_view> words() const;

  // What similar_categories_in_detection_text gives for the pieces joined.
  std::vector<Category> similar_categories() const;

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::size_t offset = 0;  // into chars_
    std::size_t length = 0;  // 0: the slot is free
  };

  // Words seen lately, up to 16 bytes: the word's bytes as two numbers.
  struct RecentWord {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    std::size_t length = 0;  // 0: empty
  };
  static constexpr std::size_t RECENT_WORDS = 4096;

  void end_word(std::string_view tail);
  void note(std::string_view word);
  bool contains(std::string_view word) const;
  void insert(std::string_view word, std::uint64_t hash);
  void grow();

  std::string chars_;  // the distinct words, one after another
  std::vector<Slot> slots_;
  std::size_t size_ = 0;
  std::string partial_;  // the start of a word that the last piece cut
  std::vector<RecentWord> recent_;
};

#endif  // DETECTION_LANES_SIMILARITY_H_
