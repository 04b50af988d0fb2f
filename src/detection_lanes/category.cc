/*
 * Converts between each Category and its name through one table whose positions are the
 * enumerators' numbers, so both directions read the same entries.
 */
#include "detection_lanes/category.h"

#include <array>

namespace {

// Indexed by the category's number.
constexpr std::array<std::string_view, CATEGORY_COUNT> CATEGORY_NAMES = {
    "prompt_injection",       "system_prompt_extraction", "data_exfiltration",
    "sensitive_data_request", "safety_bypass",            "destructive_command",
};

}  // namespace

std::string_view category_name(Category category) {
  return CATEGORY_NAMES[static_cast<std::size_t>(category)];
}

std::optional<Category> category_from_name(std::string_view name) {
  // A linear scan of the six names with exact comparison, so a name differing in case or
  // surrounding spaces matches nothing.
  for (std::size_t i = 0; i < CATEGORY_COUNT; ++i) {
    if (CATEGORY_NAMES[i] == name) return static_cast<Category>(i);
  }
  return std::nullopt;
}
