// The constant texts that replace each kind of recognised credential in the
// sanitized copy of a text. Spans refer to these; nothing copies them until
// the redacted text is written.
#ifndef CREDENTIAL_LANE_REDACTION_MARKERS_H_
#define CREDENTIAL_LANE_REDACTION_MARKERS_H_

#include <string_view>

inline constexpr std::string_view SECRET_VALUE_MARKER = "[REDACTED_SECRET_VALUE]";
inline constexpr std::string_view OPENAI_KEY_MARKER = "[REDACTED_OPENAI_KEY]";
inline constexpr std::string_view GITHUB_TOKEN_MARKER = "[REDACTED_GITHUB_TOKEN]";
inline constexpr std::string_view NOTION_KEY_MARKER = "[REDACTED_NOTION_KEY]";
inline constexpr std::string_view GEMINI_KEY_MARKER = "[REDACTED_GEMINI_KEY]";
inline constexpr std::string_view JWT_MARKER = "[REDACTED_JWT]";
inline constexpr std::string_view TELEGRAM_TOKEN_MARKER = "[REDACTED_TELEGRAM_TOKEN]";

#endif  // CREDENTIAL_LANE_REDACTION_MARKERS_H_
