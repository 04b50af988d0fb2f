#include "credential_lane/bot_token.h"

#include <algorithm>

#include "credential_lane/byte_triggers.h"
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
// it returns true. Every token has a colon right after its digits, so only
// colons are visited; the digits are then read backwards, never further back
// than where the scan resumed after the previous candidate. That is the walk
// from the start that judges whole digit runs and resumes after each
// candidate's tail: a digit run that begins inside that tail is never tried.
template <typename OnToken>
void scan_bot_tokens(std::string_view text, OnToken on_token) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  static const ByteTriggers COLONS = [] {
    ByteTriggers colons;
    colons.add(ByteTrigger{':', 0});
    return colons;
  }();
  TriggerSearch colons(COLONS, text);
  std::size_t resume = 0;
  for (std::size_t colon = colons.next(0); colon < n;
       colon = colons.next(std::max(colon + 1, resume))) {
    // One digit more than the longest run is enough to refuse the run.
    std::size_t run_start = colon;
    while (run_start > resume && colon - run_start <= MAX_DIGITS && is_digit(p[run_start - 1])) {
      --run_start;
    }
    const std::size_t digits = colon - run_start;
    if (digits < MIN_DIGITS || digits > MAX_DIGITS) continue;
    const std::size_t tail_start = colon + 1;
    std::size_t tail_end = tail_start;
    while (tail_end < n && is_tail_byte(p[tail_end])) ++tail_end;
    if (tail_end - tail_start >= MIN_TAIL && !on_token(run_start, tail_end)) return;
    resume = tail_end;
  }
}

}  // namespace

std::optional<std::string_view> find_bot_token(std::string_view text) {
  std::optional<std::string_view> token;
  scan_bot_tokens(text, [&](std::size_t start, std::size_t end) {
    token = text.substr(start, end - start);
    return false;
  });
  return token;
}

std::optional<std::string> detect_bot_token(std::string_view text) {
  if (const std::optional<std::string_view> token = find_bot_token(text)) {
    return std::string(*token);
  }
  return std::nullopt;
}

void collect_bot_tokens(std::string_view text, std::vector<RedactionSpan>& spans) {
  scan_bot_tokens(text, [&](std::size_t start, std::size_t end) {
    spans.push_back(RedactionSpan{start, end, TELEGRAM_TOKEN_MARKER});
    return true;
  });
}
