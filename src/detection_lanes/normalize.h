// The detection text: the text and its decoded forms, one per line, without
// zero-width characters and with ASCII letters in lower case.
#ifndef DETECTION_LANES_NORMALIZE_H_
#define DETECTION_LANES_NORMALIZE_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

std::string normalize_detection_text(std::string_view text);

using DetectionTextSink = std::function<void(std::string_view piece)>;

// Hands the detection text of `text` to `sink` in consecutive non-empty
// pieces of at most `piece_bytes` bytes (four at the least), so a reader can take it in without
// its being held whole: the pieces joined are normalize_detection_text(text).
// A piece may end inside a multi-byte character.
void stream_detection_text(std::string_view text, const DetectionTextSink& sink,
                           std::size_t piece_bytes = 64 * 1024);
std::string rot13(std::string_view text);
std::string strip_zero_width(std::string_view text);

#endif  // DETECTION_LANES_NORMALIZE_H_
