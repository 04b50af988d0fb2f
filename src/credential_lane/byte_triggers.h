// Skipping quickly to the few places of a text where a scan has something to
// check: the scans of the credential lane look at a handful of bytes (a
// colon, an equals sign, the rarest byte of each prefix), and everything
// between them is passed over a block of bytes at a time.
#ifndef CREDENTIAL_LANE_BYTE_TRIGGERS_H_
#define CREDENTIAL_LANE_BYTE_TRIGGERS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// A byte that, found `offset` bytes after a position, makes that position a
// candidate. With `either_case`, `byte` is a small ASCII letter and its
// capital counts as well.
struct ByteTrigger {
  unsigned char byte;
  unsigned char offset;  // at most MAX_TRIGGER_OFFSET
  bool either_case = false;
};

inline constexpr std::size_t MAX_TRIGGERS = 32;
inline constexpr std::size_t MAX_TRIGGER_OFFSET = 15;

class ByteTriggers {
 public:
  // Triggers past MAX_TRIGGERS, and offsets past MAX_TRIGGER_OFFSET, are
  // dropped; adding one twice keeps one copy.
  void add(ByteTrigger trigger);

  // The first position at or after `from` that some trigger marks, that is
  // with text[position + offset] == byte inside the text; text.size() when
  // there is none. One byte at a time: the reference that TriggerSearch is
  // held to, and how it finishes the last bytes of a text.
  [[nodiscard]] std::size_t next_bytewise(std::string_view text, std::size_t from) const;

 private:
  friend class TriggerSearch;

  // Whether `c` found at a trigger's offset is its byte.
  static bool matches(const ByteTrigger& trigger, unsigned char c) {
    return (trigger.either_case ? (c | 0x20) : c) == trigger.byte;
  }

  std::array<ByteTrigger, MAX_TRIGGERS> triggers_{};
  // Each trigger's byte sixteen times over, ready to compare with a block,
  // and what is or-ed into the block first: 0x20 to ignore ASCII case.
  alignas(16) std::array<std::array<unsigned char, 16>, MAX_TRIGGERS> repeated_{};
  alignas(16) std::array<std::array<unsigned char, 16>, MAX_TRIGGERS> case_bits_{};
  std::size_t count_ = 0;
  std::size_t reach_ = 0;  // largest offset
};

// How many bytes one comparison takes in: 32 where the processor has AVX2
// (asked at run time), else 16. Both give the same marks.
enum class BlockWidth { narrow, wide };

// The widest width this processor runs.
[[nodiscard]] BlockWidth widest_block_width();

// The marked positions of one text, in order. Positions are judged 64 at a
// time and the marks of the last window are kept, so a scan that asks again
// a little further on costs a bit test. Never reads outside the text.
class TriggerSearch {
 public:
  // Both must outlive the search. A width the processor cannot run is
  // taken as narrow.
  TriggerSearch(const ByteTriggers& triggers, std::string_view text,
                BlockWidth width = widest_block_width())
      : triggers_(triggers),
        text_(text),
        wide_(width == BlockWidth::wide && widest_block_width() == BlockWidth::wide) {}

  // The first marked position at or after `from`, or text.size(). `from` may
  // jump ahead but must not go back before an earlier call's `from`.
  [[nodiscard]] std::size_t next(std::size_t from) {
    // Most calls are answered by the marks of the window already judged.
    if (from - window_start_ < WINDOW) {
      const std::uint64_t left = window_marks_ & (~std::uint64_t{0} << (from - window_start_));
      if (left != 0) return window_start_ + static_cast<std::size_t>(__builtin_ctzll(left));
    }
    return next_in_new_window(from);
  }

 private:
  static constexpr std::size_t WINDOW = 64;

  // The marks of text[start, start + 64), bit i for position start + i.
  [[nodiscard]] std::uint64_t window_marks(std::size_t start) const;

  // next(from) past the window already judged.
  [[nodiscard]] std::size_t next_in_new_window(std::size_t from);

  const ByteTriggers& triggers_;
  std::string_view text_;
  bool wide_;
  // No window yet: a start that no `from` is within WINDOW of.
  std::size_t window_start_ = static_cast<std::size_t>(-1) - WINDOW;
  std::uint64_t window_marks_ = 0;
};

#endif  // CREDENTIAL_LANE_BYTE_TRIGGERS_H_
