// The detection text: the text and its decoded forms, one per line, without
// zero-width characters and with ASCII letters in lower case.
#ifndef DETECTION_LANES_NORMALIZE_H_
#define DETECTION_LANES_NORMALIZE_H_

#include <string>
#include <string_view>

std::string normalize_detection_text(std::string_view text);
std::string rot13(std::string_view text);
std::string strip_zero_width(std::string_view text);

#endif  // DETECTION_LANES_NORMALIZE_H_
