#include "main/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::uint64_t HIGH_BITS = 0x8080808080808080ULL;

// The offset of the first byte at or after `i` that is not ASCII, or `size`.
// Most input is ASCII: it is passed over sixteen (or eight) bytes at a time.
std::size_t skip_ascii(const unsigned char* data, std::size_t size, std::size_t i) {
#if defined(__SSE2__)
  while (size - i >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    const unsigned high = static_cast<unsigned>(_mm_movemask_epi8(bytes));
    if (high != 0) return i + static_cast<std::size_t>(__builtin_ctz(high));
    i += 16;
  }
#endif
  while (size - i >= 8) {
    std::uint64_t word;
    std::memcpy(&word, data + i, sizeof word);
    if ((word & HIGH_BITS) != 0) break;
    i += 8;
  }
  while (i < size && data[i] < 0x80) ++i;
  return i;
}

bool in_range(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

}  // namespace

std::size_t well_formed_prefix_length(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  std::size_t i = 0;
  while (true) {
    i = skip_ascii(data, size, i);
    if (i == size) break;
    const unsigned char lead = data[i];
    // The allowed range of the second byte depends on the lead byte; it is
    // what rules out overlong forms, surrogates and values past U+10FFFF.
    std::size_t length;
    unsigned char second_low = 0x80;
    unsigned char second_high = 0xBF;
    if (in_range(lead, 0xC2, 0xDF)) {
      length = 2;
    } else if (lead == 0xE0) {
      length = 3;
      second_low = 0xA0;
    } else if (in_range(lead, 0xE1, 0xEC) || in_range(lead, 0xEE, 0xEF)) {
      length = 3;
    } else if (lead == 0xED) {
      length = 3;
      second_high = 0x9F;
    } else if (lead == 0xF0) {
      length = 4;
      second_low = 0x90;
    } else if (in_range(lead, 0xF1, 0xF3)) {
      length = 4;
    } else if (lead == 0xF4) {
      length = 4;
      second_high = 0x8F;
    } else {
      return i;  // a continuation byte, C0, C1 or F5..FF
    }
    if (size - i < length) return i;
    if (!in_range(data[i + 1], second_low, second_high)) return i;
    for (std::size_t k = 2; k < length; ++k) {
      if (!in_range(data[i + k], 0x80, 0xBF)) return i;
    }
    i += length;
  }
  return size;
}

bool is_well_formed_utf8(std::string_view bytes) {
  return well_formed_prefix_length(bytes) == bytes.size();
}
