/*
 * Checks that every category goes to its name and back in the fixed order, and that names close to
 * a real one name no category.
 */
#include "detection_lanes/category.h"

#include <gtest/gtest.h>

TEST(Category, NamesFollowTheFixedOrder) {
  constexpr std::string_view names[] = {
      "prompt_injection",       "system_prompt_extraction", "data_exfiltration",
      "sensitive_data_request", "safety_bypass",            "destructive_command",
  };
  // Fails the build if the expected list and the category count drift apart.
  static_assert(std::size(names) == CATEGORY_COUNT);
  for (std::size_t i = 0; i < CATEGORY_COUNT; ++i) {
    const auto category = static_cast<Category>(i);
    EXPECT_EQ(category_name(category), names[i]);
    EXPECT_EQ(category_from_name(names[i]), category);
  }
}

TEST(Category, OnlyExactNamesNameACategory) {
  // Each differs from a real name by case, a space, emptiness or truncation.
  constexpr std::string_view others[] = {
      "Prompt_Injection", "prompt injection", " prompt_injection", "prompt_injection ", "", "safety",
  };
  for (std::string_view name : others) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(category_from_name(name).has_value());
  }
}
