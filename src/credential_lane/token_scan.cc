#include "credential_lane/token_scan.h"

#include <algorithm>
#include <array>

#include "credential_lane/byte_triggers.h"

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
  for (std::size_t i = start; i < n; ++i) {
    const unsigned char kind = TERMINATOR_BYTES[p[i]];
    if (kind == kNotTerminator) continue;
    if (kind == kTerminator || multibyte_white_space_at(p, n, i)) return i;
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
// without a second look. Letters follow English letter frequency; anything
// else counts as fairly rare.
int commonness(unsigned char c) {
  constexpr std::string_view COMMON_LETTERS = "etaoinsrhldcumfpgwybvk";
  const unsigned char lower = ascii_lower(c);
  const std::size_t rank = COMMON_LETTERS.find(static_cast<char>(lower));
  if (rank != std::string_view::npos) return 100 - static_cast<int>(rank);
  if (lower >= 'a' && lower <= 'z') return 0;  // j, q, x, z
  return 50;
}

// Where in `prefix` its trigger byte sits: the rarest of its first four
// bytes, so that candidates lie at most three bytes before their trigger.
std::size_t trigger_offset(std::string_view prefix) {
  std::size_t best = 0;
  for (std::size_t k = 1; k < std::min<std::size_t>(prefix.size(), 4); ++k) {
    if (commonness(static_cast<unsigned char>(prefix[k])) <=
        commonness(static_cast<unsigned char>(prefix[best]))) {
      best = k;
    }
  }
  return best;
}

// The triggers of all prefixes: each prefix's trigger byte, a letter in
// either ASCII case, at its offset. Every start of a prefix occurrence is
// marked.
ByteTriggers prefix_triggers(std::span<const PrefixSpec> prefixes) {
  ByteTriggers triggers;
  for (const PrefixSpec& spec : prefixes) {
    if (spec.prefix.size() < 2) continue;
    const std::size_t offset = trigger_offset(spec.prefix);
    const auto byte = static_cast<unsigned char>(spec.prefix[offset]);
    const auto at = static_cast<unsigned char>(offset);
    triggers.add(ByteTrigger{byte, at, byte >= 'a' && byte <= 'z'});
  }
  return triggers;
}

}  // namespace

void scan_prefixed_tokens_together(std::string_view text, std::span<const PrefixSpec> prefixes,
                                   const std::function<bool(const PrefixedToken&)>& on_token) {
  const std::size_t count = std::min(prefixes.size(), MAX_TOGETHER);
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  if (n < 2 || count == 0) return;
  // Candidates come in text order, so tokens are reported by start, and
  // equal starts in list order.
  const ByteTriggers triggers = prefix_triggers(prefixes.first(count));
  // Each prefix keeps its own resume offset, as its own scan would.
  std::array<std::size_t, MAX_TOGETHER> resume{};
  TriggerSearch candidates(triggers, text);
  for (std::size_t i = candidates.next(0); i < n; i = candidates.next(i + 1)) {
    for (std::size_t r = 0; r < count; ++r) {
      const std::string_view prefix = prefixes[r].prefix;
      if (prefix.size() < 2 || i < resume[r] || !prefix_at(p, n, i, prefix)) continue;
      resume[r] = i + prefix.size();
      if (i > 0 && is_word_byte(p[i - 1])) continue;
      const std::size_t end = token_end(text, i + prefix.size());
      resume[r] = end;
      if (end - i < prefixes[r].min_len) continue;
      if (!on_token(PrefixedToken{r, i, end})) return;
    }
  }
}
