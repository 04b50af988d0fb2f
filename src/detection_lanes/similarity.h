// The similarity lane: Jaccard overlap of word sets with the embedded
// exemplar table.
#ifndef DETECTION_LANES_SIMILARITY_H_
#define DETECTION_LANES_SIMILARITY_H_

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

#endif  // DETECTION_LANES_SIMILARITY_H_
