// The phrase-rule lane: fixed phrases and word combinations per category,
// searched in the rule text.
#ifndef DETECTION_LANES_PHRASE_RULES_H_
#define DETECTION_LANES_PHRASE_RULES_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "detection_lanes/category.h"

std::string undo_lookalikes(std::string_view text);
std::string alnum_only_line(std::string_view text);

// The detection text followed by its look-alike line (when it differs) and its
// letters-only line (when not empty).
std::string build_rule_text(std::string detection_text);

// The categories that fire in `rule_text`, ascending, each once.
std::vector<Category> rule_categories(std::string_view rule_text);

// The same as rule_categories(build_rule_text(detection_text)), without
// building the rule text: its two added lines are read straight from the
// detection text.
std::vector<Category> rule_categories_in_detection_text(std::string_view detection_text);

// The distinct phrases and words of the rule tables that occur in `rule_text`,
// sorted ascending; found in one pass over the text.
std::vector<std::string_view> occurring_rule_strings(std::string_view rule_text);

// The same as occurring_rule_strings(build_rule_text(detection_text)).
std::vector<std::string_view> occurring_rule_strings_in_detection_text(std::string_view detection_text);

// The rule lane fed the detection text piece by piece, in order (as
// stream_detection_text hands it on), so the text need not be held whole.
class RuleLineScan {
 public:
  RuleLineScan();

  void add(std::string_view piece);

  // What rule_categories and occurring_rule_strings give for
  // build_rule_text(the pieces joined).
  std::vector<Category> categories() const;
  std::vector<std::string_view> occurring() const;

 private:
  std::vector<std::uint8_t> reached_;      // a mark per automaton state
  std::array<std::uint32_t, 3> states_{};  // detection text, look-alike line, letters-only line
};

#endif  // DETECTION_LANES_PHRASE_RULES_H_
