// UTF-8 validation of the whole input, fast enough for texts of hundreds of
// megabytes.
#ifndef MAIN_UTF8_H_
#define MAIN_UTF8_H_

#include <string_view>

// True when `bytes` is well-formed UTF-8: no overlong forms, no surrogates,
// nothing above U+10FFFF, no character cut short at the end.
bool is_well_formed_utf8(std::string_view bytes);

#endif  // MAIN_UTF8_H_
