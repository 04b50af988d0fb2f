// Provider-token recognition: published prefixes, the end-of-token rule and
// the two prefix searches that the probes and the redaction rules share.
#ifndef CREDENTIAL_LANE_TOKEN_SCAN_H_
#define CREDENTIAL_LANE_TOKEN_SCAN_H_

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Prefixes are stored in ASCII lower case: they are searched for in a
// lower-cased copy of the text.
inline constexpr std::string_view NOTION_TOKEN_PREFIX = "ntn_";
inline constexpr std::array<std::string_view, 5> GITHUB_TOKEN_PREFIXES = {
    "ghp_",  // personal access token
    "gho_",  // OAuth access token
    "ghu_",  // GitHub App user-to-server token
    "ghs_",  // GitHub App server-to-server token
    "ghr_",  // refresh token
};
inline constexpr std::string_view OPENROUTER_KEY_PREFIX = "sk-or-v1-";
inline constexpr std::string_view OPENAI_KEY_PREFIX = "sk-";
inline constexpr std::string_view GOOGLE_API_KEY_PREFIX = "aiza";
inline constexpr std::string_view JWT_HEADER_PREFIX = "eyj";

struct TokenMatch {
  std::size_t start = 0;  // byte offset of the prefix occurrence
  std::size_t end = 0;    // byte offset of the terminator, or the text length
  std::string token;      // text[start, end) in the text's own case
};

// One stretch of a text to be replaced by a constant redaction marker.
struct RedactionSpan {
  std::size_t start = 0;
  std::size_t end = 0;
  std::string_view marker;  // refers to a constant; never owned
};

// Byte offset of the first token terminator (Unicode White_Space, comma,
// semicolon) at or after `start`, or text.size(). Never inside a character.
std::size_t token_end(std::string_view text, std::size_t start);

// First token that starts with `prefix` (ASCII case ignored), does not follow
// a word character and is at least `min_len` bytes long, prefix included;
// nothing if none. An empty prefix matches nothing.
[[nodiscard]] std::optional<TokenMatch> detect_prefixed_token(
    std::string_view text, std::string_view prefix, std::size_t min_len);

// Appends a span with `marker` for every such token, in text order.
void collect_prefixed_tokens(std::string_view text, std::string_view prefix,
                             std::size_t min_len, std::string_view marker,
                             std::vector<RedactionSpan>& spans);

// One prefix of a search over several at once.
struct PrefixSpec {
  std::string_view prefix;  // ASCII lower case, at least two bytes
  std::size_t min_len;      // bytes of the whole token, prefix included
};

// One token found by scan_prefixed_tokens_together.
struct PrefixedToken {
  std::size_t index;  // of its prefix in the list
  std::size_t start;
  std::size_t end;
};

// For every prefix of `prefixes` (at most 16), exactly the tokens that
// collect_prefixed_tokens finds for that prefix alone, from one pass over the
// text without a lower-cased copy: reported by start, equal starts in list
// order, while `on_token` returns true. Prefixes shorter than two bytes match
// nothing.
void scan_prefixed_tokens_together(std::string_view text, std::span<const PrefixSpec> prefixes,
                                   const std::function<bool(const PrefixedToken&)>& on_token);

#endif  // CREDENTIAL_LANE_TOKEN_SCAN_H_
