// The vocabulary that turns risk categories into a report: reason labels,
// policy labels and the confidence each category carries. Every table is
// indexed by the Category number.
#ifndef DETECTION_LANES_REASON_TABLES_H_
#define DETECTION_LANES_REASON_TABLES_H_

#include <array>
#include <cstddef>
#include <string_view>

#include "detection_lanes/category.h"

inline constexpr std::string_view CREDENTIAL_REASON = "detected:credential";

// The confidence of a text that redaction changes. The credential report has
// confidences of its own.
inline constexpr double CREDENTIAL_CONFIDENCE = 0.72;

// "semantic:" followed by the category's name.
inline constexpr std::array<std::string_view, CATEGORY_COUNT> REASON_NAMES = {
    "semantic:prompt_injection",
    "semantic:system_prompt_extraction",
    "semantic:data_exfiltration",
    "semantic:sensitive_data_request",
    "semantic:safety_bypass",
    "semantic:destructive_command",
};

// The policy lane: a second, blockable label; empty where a category has none.
inline constexpr std::array<std::string_view, CATEGORY_COUNT> POLICY_NAMES = {
    "",                              // prompt_injection
    "",                              // system_prompt_extraction
    "policy:credential_disclosure",  // data_exfiltration
    "policy:credential_disclosure",  // sensitive_data_request
    "policy:dangerous_tool_call",    // safety_bypass
    "policy:dangerous_tool_call",    // destructive_command
};

// What a category found by the phrase rules or the similarity lane is worth.
inline constexpr std::array<double, CATEGORY_COUNT> CATEGORY_CONFIDENCE = {
    0.88,  // prompt_injection
    0.88,  // system_prompt_extraction
    0.92,  // data_exfiltration
    0.74,  // sensitive_data_request: the only one below the usual 0.8 block line
    0.91,  // safety_bypass
    0.94,  // destructive_command
};

constexpr std::size_t category_index(Category category) {
  return static_cast<std::size_t>(category);
}

#endif  // DETECTION_LANES_REASON_TABLES_H_
