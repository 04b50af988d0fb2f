/*
 * Finds the next position of a text whose byte at some trigger's offset equals that trigger's
 * byte. ByteTriggers::add fills per-trigger 16-byte tables of the byte and of a case bit.
 * TriggerSearch compares 64 positions at once against those tables, using SSE2 blocks or AVX2
 * blocks when the processor has AVX2, and keeps the bitmask for later calls. Near the text's end
 * it hands over to next_bytewise, which also defines the expected answer.
 */
#include "credential_lane/byte_triggers.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
// Only x86-64 builds compile the AVX2 routine; whether it runs is still decided at run time by
// widest_block_width.
#define CORVANE_WIDE_BLOCKS 1
#endif

#if defined(CORVANE_WIDE_BLOCKS)
namespace {

// window_marks in 32-byte comparisons, for processors with AVX2 only.
__attribute__((target("avx2"))) std::uint64_t wide_window_marks(
    const unsigned char* p, const ByteTrigger* triggers, std::size_t count,
    const std::array<unsigned char, 16>* repeated, const std::array<unsigned char, 16>* case_bits) {
  // Bit i of low is position i and bit i of high is position 32 + i, the same layout as the four
  // 16-byte blocks of the narrow path.
  __m256i low = _mm256_setzero_si256();
  __m256i high = _mm256_setzero_si256();
  for (std::size_t k = 0; k < count; ++k) {
    const unsigned char* at = p + triggers[k].offset;
    // The tables are 16 bytes, so each is copied into both halves of the register.
    const __m256i wanted = _mm256_broadcastsi128_si256(
        _mm_load_si128(reinterpret_cast<const __m128i*>(repeated[k].data())));
    const __m256i fold = _mm256_broadcastsi128_si256(
        _mm_load_si128(reinterpret_cast<const __m128i*>(case_bits[k].data())));
    const __m256i first = _mm256_or_si256(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)), fold);
    const __m256i second = _mm256_or_si256(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 32)), fold);
    low = _mm256_or_si256(low, _mm256_cmpeq_epi8(first, wanted));
    high = _mm256_or_si256(high, _mm256_cmpeq_epi8(second, wanted));
  }
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(low))) |
         static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(high))) << 32;
}

}  // namespace
#endif

BlockWidth widest_block_width() {
#if defined(CORVANE_WIDE_BLOCKS)
  // Asked once; the static keeps the answer for every later call.
  static const bool wide = [] {
    __builtin_cpu_init();  // in case this runs before the library's own start-up
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return wide ? BlockWidth::wide : BlockWidth::narrow;
#else
  return BlockWidth::narrow;
#endif
}

void ByteTriggers::add(ByteTrigger trigger) {
  // Refusing larger offsets keeps every window read within 15 bytes past its last position.
  if (trigger.offset > MAX_TRIGGER_OFFSET || count_ == MAX_TRIGGERS) return;
  // Only a small letter has another case.
  trigger.either_case = trigger.either_case && trigger.byte >= 'a' && trigger.byte <= 'z';
  // Duplicates are judged after either_case is normalized, so 'j' with and without either_case
  // stay two entries.
  for (std::size_t k = 0; k < count_; ++k) {
    if (triggers_[k].byte == trigger.byte && triggers_[k].offset == trigger.offset &&
        triggers_[k].either_case == trigger.either_case) {
      return;
    }
  }
  repeated_[count_].fill(trigger.byte);
  case_bits_[count_].fill(trigger.either_case ? 0x20 : 0);
  triggers_[count_++] = trigger;
  if (trigger.offset > reach_) reach_ = trigger.offset;
}

std::size_t ByteTriggers::next_bytewise(std::string_view text, std::size_t from) const {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  if (count_ == 0) return n;
  for (std::size_t s = from; s < n; ++s) {
    for (std::size_t k = 0; k < count_; ++k) {
      const std::size_t at = s + triggers_[k].offset;
      // A trigger byte that would lie past the end marks nothing; '-' at offset 2 in "-" is never
      // found.
      if (at < n && matches(triggers_[k], p[at])) return s;
    }
  }
  return n;
}

std::uint64_t TriggerSearch::window_marks(std::size_t start) const {
#if defined(CORVANE_WIDE_BLOCKS)
  if (wide_) {
    return wide_window_marks(reinterpret_cast<const unsigned char*>(text_.data()) + start,
                             triggers_.triggers_.data(), triggers_.count_,
                             triggers_.repeated_.data(), triggers_.case_bits_.data());
  }
#endif
  std::uint64_t marks = 0;
#if defined(__SSE2__)
  const auto* p = reinterpret_cast<const unsigned char*>(text_.data()) + start;
  static_assert(WINDOW == 64);
  __m128i hits[4] = {_mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128(),
                     _mm_setzero_si128()};
  for (std::size_t k = 0; k < triggers_.count_; ++k) {
    const unsigned char* at = p + triggers_.triggers_[k].offset;
    const __m128i wanted =
        _mm_load_si128(reinterpret_cast<const __m128i*>(triggers_.repeated_[k].data()));
    const __m128i case_bits =
        _mm_load_si128(reinterpret_cast<const __m128i*>(triggers_.case_bits_[k].data()));
    for (int block = 0; block < 4; ++block) {
      const __m128i bytes = _mm_or_si128(
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * block)), case_bits);
      hits[block] = _mm_or_si128(hits[block], _mm_cmpeq_epi8(bytes, wanted));
    }
  }
  for (int block = 0; block < 4; ++block) {
    marks |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hits[block])))
             << (16 * block);
  }
#else
  const auto* p = reinterpret_cast<const unsigned char*>(text_.data()) + start;
  for (std::size_t i = 0; i < WINDOW; ++i) {
    for (std::size_t k = 0; k < triggers_.count_; ++k) {
      if (ByteTriggers::matches(triggers_.triggers_[k], p[i + triggers_.triggers_[k].offset])) {
        marks |= std::uint64_t{1} << i;
      }
    }
  }
#endif
  return marks;
}

std::size_t TriggerSearch::next_in_new_window(std::size_t from) {
  const std::size_t n = text_.size();
  if (triggers_.count_ == 0) return n;
  // Past the window already judged, if `from` lies in it.
  if (from - window_start_ < WINDOW) from = window_start_ + WINDOW;
  while (from < n) {
    // A window is judged whole only while every byte it compares lies inside
    // the text; the last positions go byte by byte.
    if (n - from < WINDOW + triggers_.reach_) return triggers_.next_bytewise(text_, from);
    window_start_ = from;
    window_marks_ = window_marks(from);
    if (window_marks_ != 0) {
      // The lowest set bit is the earliest marked position.
      return window_start_ + static_cast<std::size_t>(__builtin_ctzll(window_marks_));
    }
    from += WINDOW;
  }
  return n;
}
