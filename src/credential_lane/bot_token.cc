#include "credential_lane/bot_token.h"

#include "credential_lane/redaction_markers.h"

namespace {

constexpr std::size_t MIN_DIGITS = 8;
constexpr std::size_t MAX_DIGITS = 12;
constexpr std::size_t MIN_TAIL = 20;

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

bool is_tail_byte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '_' || c == '-';
}

// Calls `on_token(start, end)` for each chat-bot token, in text order, while
// it returns true. Digit runs are judged whole, and after a candidate the
// scan resumes at the end of its tail, so no byte is looked at twice.
template <typename OnToken>
void scan_bot_tokens(std::string_view text, OnToken on_token) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    if (!is_digit(p[i])) {
      ++i;
      continue;
    }
    const std::size_t run_start = i;
    while (i < n && is_digit(p[i])) ++i;
    if (i == n) return;
    const std::size_t digits = i - run_start;
    if (digits < MIN_DIGITS || digits > MAX_DIGITS || p[i] != ':') continue;
    const std::size_t tail_start = i + 1;
    std::size_t tail_end = tail_start;
    while (tail_end < n && is_tail_byte(p[tail_end])) ++tail_end;
    if (tail_end - tail_start >= MIN_TAIL && !on_token(run_start, tail_end)) return;
    i = tail_end;
  }
}

}  // namespace

std::optional<std::string> detect_bot_token(std::string_view text) {
  std::optional<std::string> token;
  scan_bot_tokens(text, [&](std::size_t start, std::size_t end) {
    token = std::string(text.substr(start, end - start));
    return false;
  });
  return token;
}

void collect_bot_tokens(std::string_view text, std::vector<RedactionSpan>& spans) {
  scan_bot_tokens(text, [&](std::size_t start, std::size_t end) {
    spans.push_back(RedactionSpan{start, end, TELEGRAM_TOKEN_MARKER});
    return true;
  });
}
