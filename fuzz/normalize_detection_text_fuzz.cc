// The detection text of any text: valid UTF-8, lower-case ASCII letters only,
// no zero-width characters left.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "detection_lanes/normalize.h"
#include "fuzz_support.h"

namespace {

// Checks byte by byte. Bytes of multi-byte characters are 0x80 or above, so only ASCII A to Z can
// match.
bool has_ascii_upper(std::string_view text) {
  for (char c : text) {
    if (c >= 'A' && c <= 'Z') return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::text_from_bytes(data, size);
  const std::string detection = normalize_detection_text(text);
  fuzz::require(fuzz::is_utf8(detection), "detection text is valid UTF-8");
  fuzz::require(!has_ascii_upper(detection), "detection text is lower case");
  // The four zero-width characters checked are U+200B, U+200C, U+200D and U+FEFF.
  for (std::string_view zero_width : {"\u200b", "\u200c", "\u200d", "\ufeff"}) {
    fuzz::require(detection.find(zero_width) == std::string::npos,
                  "detection text has no zero-width character");
  }
  const std::string rotated = rot13(text);
  // rot13 must keep the byte length and UTF-8 validity, and applying it twice must give back the
  // text.
  fuzz::require(fuzz::is_utf8(rotated) && rotated.size() == text.size(), "rot13 keeps the shape");
  fuzz::require(rot13(rotated) == text, "rot13 twice is the text");
  // Stripping zero-width characters must leave valid UTF-8 for any input.
  fuzz::require(fuzz::is_utf8(strip_zero_width(text)), "stripped text is valid UTF-8");
  return 0;
}
