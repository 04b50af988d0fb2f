# Writes OUTPUT, a C++ source that holds the bytes of INPUT as SYMBOL.
# Run as: cmake -DINPUT=... -DOUTPUT=... -DSYMBOL=... -P embed_bytes.cmake
file(SIZE ${INPUT} size)
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(RELATIVE_PATH rel ${CMAKE_CURRENT_LIST_DIR}/.. ${INPUT})
file(WRITE ${OUTPUT}
"// Generated from ${rel}; do not edit.
#include <cstddef>

extern const unsigned char ${SYMBOL}[];
extern const std::size_t ${SYMBOL}_SIZE;

// One extra NUL so that a text file can also be read as a C string.
alignas(16) const unsigned char ${SYMBOL}[] = {
${bytes}0x00};
const std::size_t ${SYMBOL}_SIZE = sizeof(${SYMBOL}) - 1;
static_assert(sizeof(${SYMBOL}) - 1 == ${size}u, \"embedded length differs from ${rel}\");
")
