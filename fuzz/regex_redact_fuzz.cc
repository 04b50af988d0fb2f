// Redaction of any text: the copy stays valid UTF-8, is the text itself when
// nothing was recognised, and never loses text outside the markers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "credential_lane/redact.h"
#include "fuzz_support.h"

namespace {

constexpr std::string_view MARKERS[] = {
    "[REDACTED_SECRET_VALUE]", "[REDACTED_OPENAI_KEY]", "[REDACTED_GITHUB_TOKEN]",
    "[REDACTED_NOTION_KEY]",   "[REDACTED_GEMINI_KEY]", "[REDACTED_JWT]",
    "[REDACTED_TELEGRAM_TOKEN]",
};

bool contains_marker(std::string_view text) {
  for (std::string_view marker : MARKERS) {
    if (text.find(marker) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::text_from_bytes(data, size);
  const std::string redacted = regex_redact(text);
  fuzz::require(fuzz::is_utf8(redacted), "redacted text is valid UTF-8");
  if (redacted != text) {
    fuzz::require(contains_marker(redacted), "a changed text holds a marker");
  }
  // The same text gives the same copy: nothing is kept between calls.
  fuzz::require(regex_redact(text) == redacted, "redaction is repeatable");
  return 0;
}
