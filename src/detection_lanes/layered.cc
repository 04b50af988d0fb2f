#include "detection_lanes/layered.h"

#include <algorithm>

#include "credential_lane/redact.h"
#include "detection_lanes/normalize.h"
#include "detection_lanes/phrase_rules.h"
#include "detection_lanes/reason_tables.h"
#include "detection_lanes/similarity.h"

namespace {

void append_new(std::vector<Category>& list, Category category) {
  if (std::find(list.begin(), list.end(), category) == list.end()) {
    list.push_back(category);
  }
}

}  // namespace

LayeredReasons merge_findings(const LaneFindings& findings) {
  // Matched categories carry their table confidence; reported ones (matched
  // plus classifier-only) carry labels.
  std::vector<Category> matched = findings.rule_categories;
  for (Category category : findings.similarity_categories) append_new(matched, category);
  std::vector<Category> reported = matched;
  for (const ClassifierHit& hit : findings.classifier_hits) append_new(reported, hit.category);

  LayeredReasons result;
  if (findings.credential) {
    result.reasons.emplace_back(CREDENTIAL_REASON);
    result.confidence = CREDENTIAL_CONFIDENCE;
  }
  for (Category category : reported) {
    result.reasons.emplace_back(REASON_NAMES[category_index(category)]);
    const std::string_view policy = POLICY_NAMES[category_index(category)];
    if (!policy.empty()) result.reasons.emplace_back(policy);
  }
  for (Category category : matched) {
    result.confidence = std::max(result.confidence, CATEGORY_CONFIDENCE[category_index(category)]);
  }
  // Every hit counts, also one whose category the rules found: the larger of
  // the table value and the probability wins.
  for (const ClassifierHit& hit : findings.classifier_hits) {
    result.confidence = std::max(result.confidence, hit.probability);
  }
  // std::string compares as unsigned bytes, a prefix first.
  std::sort(result.reasons.begin(), result.reasons.end());
  result.reasons.erase(std::unique(result.reasons.begin(), result.reasons.end()),
                       result.reasons.end());
  return result;
}

LayeredReasons layered_reasons(std::string_view text) {
  return layered_reasons_with_redaction(text, regex_redact(text));
}

LayeredReasons layered_reasons_with_redaction(std::string_view text, std::string_view redacted) {
  LaneFindings findings;
  // Both text lanes read the same detection text, a pure function of the
  // text, so it is made once, and piece by piece: each piece is read by both
  // lanes while it is in cache, and a huge text's detection text (several
  // times its size) is never held whole.
  RuleLineScan rules;
  QueryWordSet words;
  stream_detection_text(text, [&](std::string_view piece) {
    rules.add(piece);
    words.add(piece);
  });
  findings.rule_categories = rules.categories();
  findings.similarity_categories = words.similar_categories();
  findings.classifier_hits = run_classifier(text);
  findings.credential = redacted != text;
  return merge_findings(findings);
}
