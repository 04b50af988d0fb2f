// Chat-bot token recognition: tokens without a vendor prefix, known by their
// shape alone (8 to 12 digits, a colon, 20 or more URL-safe characters).
#ifndef CREDENTIAL_LANE_BOT_TOKEN_H_
#define CREDENTIAL_LANE_BOT_TOKEN_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "credential_lane/token_scan.h"

// The first chat-bot token of `text` (digits, colon and tail, as written);
// nothing if there is none.
[[nodiscard]] std::optional<std::string> detect_bot_token(std::string_view text);

// The same token as a view into `text`, without a copy.
[[nodiscard]] std::optional<std::string_view> find_bot_token(std::string_view text);

// Appends a span with the chat-bot marker for every chat-bot token, in text
// order. Spans already in `spans` are left alone.
void collect_bot_tokens(std::string_view text, std::vector<RedactionSpan>& spans);

#endif  // CREDENTIAL_LANE_BOT_TOKEN_H_
