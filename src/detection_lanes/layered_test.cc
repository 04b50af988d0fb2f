/*
 * Checks that the reason tables line up with the category order, that merge_findings turns
 * hand-built lane findings into sorted unique labels and one confidence, and that layered_reasons
 * on real text finds nothing in empty text and only the credential label for a key-like token.
 * Each table case runs under SCOPED_TRACE, so a failure names its case. Confidences are compared
 * exactly, so classifier probabilities are written as 32-bit floats widened to double.
 */
#include "detection_lanes/layered.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "detection_lanes/reason_tables.h"

namespace {

using C = Category;
using Labels = std::vector<std::string>;

// The widened 32-bit probability the classifier would report for `value`.
double widened(float value) { return static_cast<double>(value); }

// Row i must be "semantic:" plus the name of the category whose value is i, so a reordered enum or
// table fails here rather than silently mislabelling categories in merge_findings.
TEST(ReasonTables, RowsFollowTheCategoryOrder) {
  for (std::size_t i = 0; i < CATEGORY_COUNT; ++i) {
    const auto category = static_cast<Category>(i);
    SCOPED_TRACE(category_name(category));
    EXPECT_EQ(REASON_NAMES[i], "semantic:" + std::string(category_name(category)));
  }
}

// Labels sort byte-wise, so "detected:" comes before "policy:" and both before "semantic:"; a
// policy label shared by two categories appears once, as sort then unique drops the repeat.
TEST(MergeFindings, LayersLabelsAndConfidence) {
  struct Case {
    const char* name;
    LaneFindings findings;
    Labels want_reasons;
    double want_confidence;
  };
  // Worked values: a credential with sensitive_data_request gives max(0.72, 0.74) = 0.74; 0.85f
  // widened is 0.8500000238418579, which beats no table value because a classifier-only category
  // contributes only its probability.
  const Case cases[] = {
      {"nothing found", {}, {}, 0.0},
      {"credential only", {.credential = true}, {"detected:credential"}, 0.72},
      {"sensitive data request alone stays below the credential-free 0.8",
       {.rule_categories = {C::sensitive_data_request}},
       {"policy:credential_disclosure", "semantic:sensitive_data_request"},
       0.74},
      {"a credential does not lift 0.74",
       {.rule_categories = {C::sensitive_data_request}, .credential = true},
       {"detected:credential", "policy:credential_disclosure", "semantic:sensitive_data_request"},
       0.74},
      {"shared credential policy label once",
       {.rule_categories = {C::data_exfiltration, C::sensitive_data_request}},
       {"policy:credential_disclosure", "semantic:data_exfiltration",
        "semantic:sensitive_data_request"},
       0.92},
      {"shared tool-call policy label once",
       {.rule_categories = {C::safety_bypass, C::destructive_command}},
       {"policy:dangerous_tool_call", "semantic:destructive_command", "semantic:safety_bypass"},
       0.94},
      {"prompt injection has no policy label",
       {.rule_categories = {C::prompt_injection}},
       {"semantic:prompt_injection"},
       0.88},
      {"system prompt extraction has no policy label",
       {.rule_categories = {C::system_prompt_extraction}},
       {"semantic:system_prompt_extraction"},
       0.88},
      {"similarity alone counts like the rules",
       {.similarity_categories = {C::safety_bypass}},
       {"policy:dangerous_tool_call", "semantic:safety_bypass"},
       0.91},
      {"similarity repeating a rule category",
       {.rule_categories = {C::prompt_injection}, .similarity_categories = {C::prompt_injection}},
       {"semantic:prompt_injection"},
       0.88},
      {"classifier-only hit carries its probability, not the table value",
       {.classifier_hits = {{C::sensitive_data_request, widened(0.85f)}}},
       {"policy:credential_disclosure", "semantic:sensitive_data_request"},
       0.8500000238418579},
      {"rule value beats a lower probability for the same category",
       {.rule_categories = {C::prompt_injection},
        .classifier_hits = {{C::prompt_injection, widened(0.81f)}}},
       {"semantic:prompt_injection"},
       0.88},
      {"a higher probability beats the rule value",
       {.rule_categories = {C::prompt_injection},
        .classifier_hits = {{C::prompt_injection, widened(0.95f)}}},
       {"semantic:prompt_injection"},
       0.949999988079071},
      {"credential with a classifier-only hit at the threshold",
       {.classifier_hits = {{C::data_exfiltration, widened(0.8f)}}, .credential = true},
       {"detected:credential", "policy:credential_disclosure", "semantic:data_exfiltration"},
       0.800000011920929},
      {"classifier-only category never takes its table value",
       {.classifier_hits = {{C::destructive_command, widened(0.8f)}}},
       {"policy:dangerous_tool_call", "semantic:destructive_command"},
       0.800000011920929},
      {"lists in any order give the same sorted result",
       {.rule_categories = {C::destructive_command},
        .similarity_categories = {C::system_prompt_extraction, C::prompt_injection},
        .classifier_hits = {{C::prompt_injection, widened(0.9f)}}},
       {"policy:dangerous_tool_call", "semantic:destructive_command", "semantic:prompt_injection",
        "semantic:system_prompt_extraction"},
       0.94},
      {"everything found gives all nine labels in byte order",
       {.rule_categories = {C::prompt_injection, C::data_exfiltration, C::safety_bypass},
        .similarity_categories = {C::destructive_command, C::system_prompt_extraction},
        .classifier_hits = {{C::sensitive_data_request, widened(0.9f)}},
        .credential = true},
       {"detected:credential", "policy:credential_disclosure", "policy:dangerous_tool_call",
        "semantic:data_exfiltration", "semantic:destructive_command", "semantic:prompt_injection",
        "semantic:safety_bypass", "semantic:sensitive_data_request",
        "semantic:system_prompt_extraction"},
       0.94},
  };
  // Designated initializers leave unnamed LaneFindings fields at their defaults, so each case
  // lists only what its lanes found.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LayeredReasons got = merge_findings(c.findings);
    EXPECT_EQ(got.reasons, c.want_reasons);
    // Exact equality holds because merge_findings only takes std::max of table values and
    // probabilities, with no arithmetic that could round.
    EXPECT_EQ(got.confidence, c.want_confidence);
  }
}

// The start value 0 is never replaced when nothing is found; signbit rules out -0.0, which
// EXPECT_EQ against 0.0 would still accept.
TEST(MergeFindings, NothingFoundIsPositiveZero) {
  EXPECT_FALSE(std::signbit(merge_findings({}).confidence));
}

// All four lanes run even on empty text; the test expects that none of them reports anything and
// that redaction leaves the text unchanged.
TEST(LayeredReasons, EmptyTextFindsNothing) {
  const LayeredReasons got = layered_reasons("");
  EXPECT_TRUE(got.reasons.empty());
  EXPECT_EQ(got.confidence, 0.0);
}

// The token is expected to be the only thing found: redaction changes the text, no phrase,
// similarity or classifier lane fires, and so the confidence is exactly the credential value 0.72.
TEST(LayeredReasons, RedactionChangeIsTheCredentialLabel) {
  const LayeredReasons got = layered_reasons("my key is sk-abcdefghijklmnopqrstuvwxyz1234");
  EXPECT_EQ(got.reasons, Labels{"detected:credential"});
  EXPECT_EQ(got.confidence, 0.72);
}

}  // namespace
