// The rule text and the phrase rules for any text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "detection_lanes/category.h"
#include "detection_lanes/normalize.h"
#include "detection_lanes/phrase_rules.h"
#include "fuzz_support.h"

// Rule text, look-alike undoing and letters-only lines must all stay valid UTF-8 for any input
// text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::text_from_bytes(data, size);
  const std::string detection = normalize_detection_text(text);
  const std::string rule_text = build_rule_text(detection);
  fuzz::require(fuzz::is_utf8(rule_text), "rule text is valid UTF-8");
  // compare(0, detection.size(), detection) is 0 only when the rule text begins with the whole
  // detection text.
  fuzz::require(rule_text.compare(0, detection.size(), detection) == 0,
                "rule text starts with the detection text");
  fuzz::require(fuzz::is_utf8(undo_lookalikes(text)), "look-alike line is valid UTF-8");
  fuzz::require(fuzz::is_utf8(alnum_only_line(text)), "letters-only line is valid UTF-8");

  const std::vector<Category> categories = rule_categories(rule_text);
  for (std::size_t i = 0; i < categories.size(); ++i) {
    fuzz::require(static_cast<std::size_t>(categories[i]) < CATEGORY_COUNT, "known category");
    // A strict less-than against the previous entry proves both ascending order and no duplicates.
    if (i > 0) fuzz::require(categories[i - 1] < categories[i], "categories ascending, unique");
  }
  const std::vector<std::string_view> found = occurring_rule_strings(rule_text);
  for (std::size_t i = 0; i < found.size(); ++i) {
    fuzz::require(rule_text.find(found[i]) != std::string::npos, "found strings occur");
    if (i > 0) fuzz::require(found[i - 1] < found[i], "found strings sorted, unique");
  }
  // Read piece by piece, without the rule text, the lane finds the same.
  RuleLineScan scan;
  // The third argument, 4 + size % 61, ranges from 4 to 64 and changes with input length. For
  // example, a 100-byte input gives 4 + 39 = 43.
  stream_detection_text(text, [&](std::string_view piece) { scan.add(piece); }, 4 + size % 61);
  // Vector equality means the piecewise scan must find the same strings in the same sorted order.
  fuzz::require(scan.occurring() == found, "piecewise scan finds what the rule text holds");
  return 0;
}
