// The similarity lane and its word sets for any text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "detection_lanes/category.h"
#include "detection_lanes/similarity.h"
#include "fuzz_support.h"

namespace {

bool is_word(const std::string& word) {
  if (word.size() < 3) return false;
  for (char c : word) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::text_from_bytes(data, size);
  const std::vector<std::string> words = tokens(text);
  for (std::size_t i = 0; i < words.size(); ++i) {
    fuzz::require(is_word(words[i]), "words are three or more lower-case letters and digits");
    if (i > 0) fuzz::require(words[i - 1] < words[i], "words sorted, unique");
  }
  const std::vector<Category> categories = similar_categories(text);
  bool seen[CATEGORY_COUNT] = {};
  for (Category category : categories) {
    const auto index = static_cast<std::size_t>(category);
    fuzz::require(index < CATEGORY_COUNT, "known category");
    fuzz::require(!seen[index], "each category once");
    seen[index] = true;
  }
  // The table parser sees lines too: any line either parses or is skipped.
  (void)parse_exemplar_line(text);
  return 0;
}
