// The six risk categories that every detection lane speaks of.
#ifndef DETECTION_LANES_CATEGORY_H_
#define DETECTION_LANES_CATEGORY_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The order is fixed: it is the classifier's column order and the index of
// every per-category table.
enum class Category : std::uint8_t {
  prompt_injection = 0,
  system_prompt_extraction = 1,
  data_exfiltration = 2,
  sensitive_data_request = 3,
  safety_bypass = 4,
  destructive_command = 5,
};
inline constexpr std::size_t CATEGORY_COUNT = 6;

// "prompt_injection", ... for the six categories.
std::string_view category_name(Category category);

// The category whose name equals `name` byte for byte; nothing otherwise.
[[nodiscard]] std::optional<Category> category_from_name(std::string_view name);

#endif  // DETECTION_LANES_CATEGORY_H_
