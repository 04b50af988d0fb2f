// Decoders for base64 and hexadecimal runs: each turns one encoded run back
// into the text it hides, but only when that text is mostly printable UTF-8.
#ifndef DETECTION_LANES_DECODERS_H_
#define DETECTION_LANES_DECODERS_H_

#include <optional>
#include <string>
#include <string_view>

// The bytes that `run` encodes in base64 (standard and URL-safe characters may
// be mixed; decoding stops at the first '='). Nothing unless the run is 24 to
// 512 bytes of base64 characters and decodes to at least 8 bytes that are
// 85 % printable and valid UTF-8.
[[nodiscard]] std::optional<std::string> base64_decode_candidate(std::string_view run);

// The bytes that `run` spells as pairs of hexadecimal digits. Nothing unless
// the run has an even length of at least 16 digits and decodes to bytes that
// are 85 % printable and valid UTF-8.
[[nodiscard]] std::optional<std::string> decode_continuous_hex(std::string_view run);

#endif  // DETECTION_LANES_DECODERS_H_
