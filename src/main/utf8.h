// UTF-8 validation of the whole input, fast enough for texts of hundreds of
// megabytes.
#ifndef MAIN_UTF8_H_
#define MAIN_UTF8_H_

#include <cstddef>
#include <string_view>

// True when `bytes` is well-formed UTF-8: no overlong forms, no surrogates,
// nothing above U+10FFFF, no character cut short at the end.
bool is_well_formed_utf8(std::string_view bytes);

// The length of the longest start of `bytes` made of whole well-formed
// characters: bytes.size() when all of it is well formed, else the offset of
// the first character that is malformed or cut short by the end. Lets a text
// be checked piece by piece as it arrives: a character cut by the end of
// what has arrived so far is at most three bytes long.
[[nodiscard]] std::size_t well_formed_prefix_length(std::string_view bytes);

#endif  // MAIN_UTF8_H_
