// Layered reasons: every lane run in its fixed order, merged into sorted
// reason labels and one confidence.
#ifndef DETECTION_LANES_LAYERED_H_
#define DETECTION_LANES_LAYERED_H_

#include <string>
#include <string_view>
#include <vector>

#include "detection_lanes/category.h"
#include "detection_lanes/classifier.h"

struct LayeredReasons {
  std::vector<std::string> reasons;  // ascending, unique
  double confidence = 0;
};

// What the four lanes found in one text.
struct LaneFindings {
  std::vector<Category> rule_categories{};        // ascending, each once
  std::vector<Category> similarity_categories{};  // in order of first match, each once
  std::vector<ClassifierHit> classifier_hits{};   // ascending, each category once
  bool credential = false;                        // redaction changed the text
};

// The labels of every category any lane found, with policy labels and the
// credential label, sorted byte-wise and unique; the confidence is the largest
// of 0.72 for a credential, the table value of each rule or similarity
// category and the probability of each classifier hit, or 0 when nothing
// was found.
LayeredReasons merge_findings(const LaneFindings& findings);

// Runs the phrase rules, the similarity lane, the classifier and the
// credential test on `text`, in that order and always all four, and merges
// what they found.
LayeredReasons layered_reasons(std::string_view text);

// The same, for a caller that has already redacted the text: `redacted` must
// be regex_redact(text).
LayeredReasons layered_reasons_with_redaction(std::string_view text, std::string_view redacted);

#endif  // DETECTION_LANES_LAYERED_H_
