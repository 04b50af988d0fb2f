#include "credential_lane/token_scan.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "credential_lane/byte_triggers.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

enum : unsigned char {
  kNotTerminator = 0,
  kTerminator = 1,   // ends a token on its own
  kMaybeLead = 2,    // first byte of a multi-byte character that may be White_Space
};

constexpr std::array<unsigned char, 256> TERMINATOR_BYTES = [] {
  std::array<unsigned char, 256> table{};
  for (unsigned char c = 0x09; c <= 0x0D; ++c) table[c] = kTerminator;
  table[' '] = kTerminator;
  table[','] = kTerminator;
  table[';'] = kTerminator;
  table[0xC2] = kMaybeLead;  // U+0085, U+00A0
  table[0xE1] = kMaybeLead;  // U+1680
  table[0xE2] = kMaybeLead;  // U+2000..U+200A, U+2028, U+2029, U+202F, U+205F
  table[0xE3] = kMaybeLead;  // U+3000
  return table;
}();

// Whether the multi-byte character starting at `i` is a White_Space
// character. Looks only at bytes inside the text, so a sequence cut short by
// the end of the text is never a terminator and never read past.
bool multibyte_white_space_at(const unsigned char* p, std::size_t n, std::size_t i) {
  const std::size_t left = n - i;
  switch (p[i]) {
    case 0xC2:
      return left >= 2 && (p[i + 1] == 0x85 || p[i + 1] == 0xA0);
    case 0xE1:
      return left >= 3 && p[i + 1] == 0x9A && p[i + 2] == 0x80;
    case 0xE2:
      if (left < 3) return false;
      if (p[i + 1] == 0x80) {
        const unsigned char c = p[i + 2];
        return (c >= 0x80 && c <= 0x8A) || c == 0xA8 || c == 0xA9 || c == 0xAF;
      }
      return p[i + 1] == 0x81 && p[i + 2] == 0x9F;
    case 0xE3:
      return left >= 3 && p[i + 1] == 0x80 && p[i + 2] == 0x80;
    default:
      return false;
  }
}

// ASCII letters, digits, underscore and hyphen. Bytes of multi-byte
// characters are never word characters, so the byte before an offset decides
// for the whole character that ends there.
bool is_word_byte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         c == '_' || c == '-';
}

std::string ascii_lower_copy(std::string_view text) {
  std::string lower(text);
  for (char& ch : lower) {
    const auto c = static_cast<unsigned char>(ch);
    if (static_cast<unsigned char>(c - 'A') < 26) ch = static_cast<char>(c | 0x20);
  }
  return lower;
}

// Calls `on_token(start, end)` for each qualifying token, in text order, while
// it returns true.
template <typename OnToken>
void scan_prefixed_tokens(std::string_view text, std::string_view prefix, std::size_t min_len,
                          OnToken on_token) {
  // An empty prefix would match everywhere without ever moving on.
  if (prefix.empty() || prefix.size() > text.size()) return;
  const std::string lower = ascii_lower_copy(text);
  const std::string_view haystack(lower);
  std::size_t resume = 0;
  while (true) {
    const std::size_t start = haystack.find(prefix, resume);
    if (start == std::string_view::npos) return;
    resume = start + prefix.size();
    if (start > 0 && is_word_byte(static_cast<unsigned char>(text[start - 1]))) continue;
    // The prefix holds no terminator, so the end search can begin after it.
    const std::size_t end = token_end(text, start + prefix.size());
    resume = end;
    if (end - start < min_len) continue;
    if (!on_token(start, end)) return;
  }
}

}  // namespace

std::size_t token_end(std::string_view text, std::size_t start) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = start;
  auto ends_here = [&](std::size_t at) {
    const unsigned char kind = TERMINATOR_BYTES[p[at]];
    return kind == kTerminator || (kind == kMaybeLead && multibyte_white_space_at(p, n, at));
  };
#if defined(__SSE2__)
  // Tokens and values can be long: sixteen bytes at a time are ruled out
  // unless one of them is a terminator or a lead byte that may start one
  // (0xE0 comes along with 0xE1..0xE3 and is then let go).
  const __m128i nine = _mm_set1_epi8(0x09);
  const __m128i four = _mm_set1_epi8(0x04);
  while (n - i >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i above_tab = _mm_sub_epi8(bytes, nine);
    __m128i maybe = _mm_cmpeq_epi8(_mm_min_epu8(above_tab, four), above_tab);  // 0x09..0x0D
    maybe = _mm_or_si128(maybe, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')));
    maybe = _mm_or_si128(maybe, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(',')));
    maybe = _mm_or_si128(maybe, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(';')));
    maybe = _mm_or_si128(maybe, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(0xC2))));
    maybe = _mm_or_si128(maybe, _mm_cmpeq_epi8(_mm_and_si128(bytes, _mm_set1_epi8(static_cast<char>(0xFC))),
                                               _mm_set1_epi8(static_cast<char>(0xE0))));
    for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(maybe)); mask != 0; mask &= mask - 1) {
      const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mask));
      if (ends_here(at)) return at;
    }
    i += 16;
  }
#endif
  for (; i < n; ++i) {
    if (ends_here(i)) return i;
  }
  return n;
}

std::optional<TokenMatch> detect_prefixed_token(std::string_view text, std::string_view prefix,
                                                std::size_t min_len) {
  std::optional<TokenMatch> match;
  scan_prefixed_tokens(text, prefix, min_len, [&](std::size_t start, std::size_t end) {
    match = TokenMatch{start, end, std::string(text.substr(start, end - start))};
    return false;
  });
  return match;
}

void collect_prefixed_tokens(std::string_view text, std::string_view prefix, std::size_t min_len,
                             std::string_view marker, std::vector<RedactionSpan>& spans) {
  scan_prefixed_tokens(text, prefix, min_len, [&](std::size_t start, std::size_t end) {
    spans.push_back(RedactionSpan{start, end, marker});
    return true;
  });
}

namespace {

constexpr unsigned char ascii_lower(unsigned char c) {
  return static_cast<unsigned char>(c - 'A') < 26 ? static_cast<unsigned char>(c | 0x20) : c;
}

// Whether text[pos, pos + prefix.size()) equals `prefix` once ASCII letters
// are lowered; never reads past the text.
bool prefix_at(const unsigned char* p, std::size_t n, std::size_t pos, std::string_view prefix) {
  if (n - pos < prefix.size()) return false;
  for (std::size_t k = 0; k < prefix.size(); ++k) {
    if (ascii_lower(p[pos + k]) != static_cast<unsigned char>(prefix[k])) return false;
  }
  return true;
}

constexpr std::size_t MAX_TOGETHER = 16;

// Roughly how common a byte is in text, higher meaning more common: a prefix
// is looked for at its rarest byte, so that most of a text is passed over
// without a second look. Letters follow English letter frequency; digits
// count as a little rarer than punctuation.
int commonness(unsigned char c) {
  constexpr std::string_view COMMON_LETTERS = "etaoinsrhldcumfpgwybvk";
  const unsigned char lower = ascii_lower(c);
  const std::size_t rank = COMMON_LETTERS.find(static_cast<char>(lower));
  if (rank != std::string_view::npos) return 100 - static_cast<int>(rank);
  if (lower >= 'a' && lower <= 'z') return 0;  // j, q, x, z
  if (lower >= '0' && lower <= '9') return 45;
  return 50;
}

// Where in `prefix` its trigger byte sits: its rarest byte, the last of
// equally rare ones, within the reach of a trigger.
std::size_t trigger_offset(std::string_view prefix) {
  std::size_t best = 0;
  for (std::size_t k = 1; k < std::min(prefix.size(), MAX_TRIGGER_OFFSET + 1); ++k) {
    if (commonness(static_cast<unsigned char>(prefix[k])) <=
        commonness(static_cast<unsigned char>(prefix[best]))) {
      best = k;
    }
  }
  return best;
}

// The triggers of the prefixes in `active` (a bit per index): each prefix's
// trigger byte, a letter in either ASCII case, at its offset. Every start of
// an occurrence of those prefixes is marked.
ByteTriggers prefix_triggers(std::span<const PrefixSpec> prefixes, unsigned active) {
  ByteTriggers triggers;
  for (std::size_t r = 0; r < prefixes.size(); ++r) {
    if ((active >> r & 1) == 0) continue;
    const std::string_view prefix = prefixes[r].prefix;
    const std::size_t offset = trigger_offset(prefix);
    const auto byte = static_cast<unsigned char>(prefix[offset]);
    triggers.add(ByteTrigger{byte, static_cast<unsigned char>(offset), byte >= 'a' && byte <= 'z'});
  }
  return triggers;
}

// Which prefixes can begin at a position, from its first four bytes: a bit
// per prefix (in list order) for each byte value at each of the four
// places. A candidate then costs four look-ups, and only the prefixes that
// survive them are compared whole; many positions of a hostile text mark a
// trigger without beginning any prefix.
class HeadFilter {
 public:
  explicit HeadFilter(std::span<const PrefixSpec> prefixes) {
    for (std::size_t r = 0; r < prefixes.size(); ++r) {
      const std::string_view prefix = prefixes[r].prefix;
      if (prefix.size() < 2) continue;
      const unsigned bit = 1u << r;
      for (std::size_t k = 0; k < HEAD; ++k) {
        if (k >= prefix.size()) shorter_than_[k] |= bit;
        for (unsigned byte = 0; byte < 256; ++byte) {
          if (k >= prefix.size() ||
              ascii_lower(static_cast<unsigned char>(byte)) == static_cast<unsigned char>(prefix[k])) {
            at_[k][byte] |= bit;
          }
        }
      }
    }
  }

  // The prefixes whose first bytes, ASCII case ignored, are those at `i`;
  // one that would run past the text is left out.
  unsigned prefixes_at(const unsigned char* p, std::size_t n, std::size_t i) const {
    unsigned bits = ~0u;
    for (std::size_t k = 0; k < HEAD; ++k) {
      bits &= i + k < n ? at_[k][p[i + k]] : shorter_than_[k];
    }
    return bits;
  }

 private:
  static constexpr std::size_t HEAD = 4;
  std::array<std::array<std::uint16_t, 256>, HEAD> at_{};
  std::array<unsigned, HEAD> shorter_than_{};
};
static_assert(MAX_TOGETHER <= 16, "a bit per prefix in 16 bits");

}  // namespace

void scan_prefixed_tokens_together(std::string_view text, std::span<const PrefixSpec> prefixes,
                                   const std::function<bool(const PrefixedToken&)>& on_token) {
  const std::size_t count = std::min(prefixes.size(), MAX_TOGETHER);
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  if (n < 2 || count == 0) return;
  const HeadFilter heads(prefixes.first(count));
  unsigned active = 0;  // the prefixes that may still find something
  for (std::size_t r = 0; r < count; ++r) {
    if (prefixes[r].prefix.size() >= 2) active |= 1u << r;
  }
  // Each prefix keeps its own resume offset, as its own scan would.
  std::array<std::size_t, MAX_TOGETHER> resume{};
  // Candidates come in text order, so tokens are reported by start, and
  // equal starts in list order. A prefix whose token ran to the end of the
  // text has nothing left to find; its trigger is then dropped, so that a
  // text made of one endless token is not visited at every occurrence.
  std::size_t from = 0;
  while (active != 0) {
    const ByteTriggers triggers = prefix_triggers(prefixes.first(count), active);
    TriggerSearch candidates(triggers, text);
    const unsigned was_active = active;
    for (std::size_t i = candidates.next(from); i < n && active == was_active;
         i = candidates.next(i + 1)) {
      from = i + 1;
      // In list order, the prefixes whose first bytes are there.
      for (unsigned left = heads.prefixes_at(p, n, i) & active; left != 0; left &= left - 1) {
        const auto r = static_cast<std::size_t>(__builtin_ctz(left));
        const std::string_view prefix = prefixes[r].prefix;
        if (i < resume[r] || !prefix_at(p, n, i, prefix)) continue;
        resume[r] = i + prefix.size();
        if (i > 0 && is_word_byte(p[i - 1])) continue;
        const std::size_t end = token_end(text, i + prefix.size());
        resume[r] = end;
        if (end == n) active &= ~(1u << r);
        if (end - i < prefixes[r].min_len) continue;
        if (!on_token(PrefixedToken{r, i, end})) return;
      }
    }
    if (active == was_active) return;  // the text was searched to its end
  }
}
