#include "credential_lane/redact.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "credential_lane/assignment.h"
#include "credential_lane/bot_token.h"
#include "credential_lane/redaction_markers.h"
#include "credential_lane/token_scan.h"

namespace {

struct RedactionRule {
  std::string_view prefix;
  std::size_t min_len;  // bytes of the whole token, prefix included
  std::string_view marker;
};

// OpenRouter keys begin with the OpenAI prefix, so the first row redacts them
// too; there is no row of their own.
constexpr RedactionRule REDACTION_RULES[] = {
    {OPENAI_KEY_PREFIX, 23, OPENAI_KEY_MARKER},
    {GITHUB_TOKEN_PREFIXES[0], 24, GITHUB_TOKEN_MARKER},
    {GITHUB_TOKEN_PREFIXES[1], 24, GITHUB_TOKEN_MARKER},
    {GITHUB_TOKEN_PREFIXES[2], 24, GITHUB_TOKEN_MARKER},
    {GITHUB_TOKEN_PREFIXES[3], 24, GITHUB_TOKEN_MARKER},
    {GITHUB_TOKEN_PREFIXES[4], 24, GITHUB_TOKEN_MARKER},
    {NOTION_TOKEN_PREFIX, 24, NOTION_KEY_MARKER},
    {GOOGLE_API_KEY_PREFIX, 24, GEMINI_KEY_MARKER},
    {JWT_HEADER_PREFIX, 45, JWT_MARKER},
};

constexpr bool is_ascii_lower_prefix(std::string_view prefix) {
  if (prefix.empty()) return false;
  for (char c : prefix) {
    if ((c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Only an assignment value can share a start with a token, which is what
// makes "first collected wins" meaningful; rows must not shadow each other.
constexpr bool rules_are_sound() {
  for (const RedactionRule& a : REDACTION_RULES) {
    if (!is_ascii_lower_prefix(a.prefix)) return false;
    for (const RedactionRule& b : REDACTION_RULES) {
      if (&a != &b && b.prefix.starts_with(a.prefix)) return false;
    }
  }
  return true;
}
static_assert(rules_are_sound());

}  // namespace

std::string regex_redact(std::string_view text) {
  std::vector<RedactionSpan> spans;
  if (!text.empty()) collect_assignment_values(text, spans);
  for (const RedactionRule& rule : REDACTION_RULES) {
    collect_prefixed_tokens(text, rule.prefix, rule.min_len, rule.marker, spans);
  }
  if (!text.empty()) collect_bot_tokens(text, spans);
  return apply_redaction_spans(text, spans);
}

std::string apply_redaction_spans(std::string_view text, std::vector<RedactionSpan>& spans) {
  if (spans.empty()) return std::string(text);
  // Equal starts keep their collection order: an assignment value wins over a
  // token that begins at the same byte.
  std::stable_sort(spans.begin(), spans.end(),
                   [](const RedactionSpan& a, const RedactionSpan& b) { return a.start < b.start; });

  // Reserve once at the text's length; only short secret values grow it.
  std::string out;
  out.reserve(text.size());
  std::size_t cursor = 0;
  for (const RedactionSpan& span : spans) {
    if (span.start > span.end || span.end > text.size()) continue;
    // A span beginning inside a replaced stretch writes no marker of its own,
    // but what it recognised past that stretch is not copied either: every
    // byte that some scan took for part of a credential stays hidden.
    if (span.start < cursor) {
      cursor = std::max(cursor, span.end);
      continue;
    }
    out.append(text.substr(cursor, span.start - cursor));
    out.append(span.marker);
    cursor = span.end;
  }
  out.append(text.substr(cursor));
  return out;
}
