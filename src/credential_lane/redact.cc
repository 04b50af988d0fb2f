#include "credential_lane/redact.h"

#include <algorithm>
#include <array>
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

constexpr auto REDACTION_PREFIXES = [] {
  std::array<PrefixSpec, std::size(REDACTION_RULES)> specs{};
  for (std::size_t i = 0; i < specs.size(); ++i) {
    specs[i] = PrefixSpec{REDACTION_RULES[i].prefix, REDACTION_RULES[i].min_len};
  }
  return specs;
}();

}  // namespace

namespace {

std::vector<RedactionSpan> redaction_spans(std::string_view text) {
  std::vector<RedactionSpan> spans;
  if (!text.empty()) collect_assignment_values(text, spans);
  // One pass for all nine prefixes. No two rows can match at one start, so
  // the spans come out as the nine separate scans would give them once
  // sorted by start.
  scan_prefixed_tokens_together(text, REDACTION_PREFIXES, [&](const PrefixedToken& token) {
    spans.push_back(RedactionSpan{token.start, token.end, REDACTION_RULES[token.index].marker});
    return true;
  });
  if (!text.empty()) collect_bot_tokens(text, spans);
  return spans;
}

// Calls `piece` for each stretch of text and each marker of the redacted
// text, in order; the one walk that both the copy and the pieces use.
template <typename Piece>
void walk_redaction(std::string_view text, std::vector<RedactionSpan>& spans, Piece piece) {
  // Equal starts keep their collection order: an assignment value wins over a
  // token that begins at the same byte.
  std::stable_sort(spans.begin(), spans.end(),
                   [](const RedactionSpan& a, const RedactionSpan& b) { return a.start < b.start; });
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
    piece(text.substr(cursor, span.start - cursor));
    piece(span.marker);
    cursor = span.end;
  }
  piece(text.substr(cursor));
}

}  // namespace

std::string regex_redact(std::string_view text) {
  std::vector<RedactionSpan> spans = redaction_spans(text);
  return apply_redaction_spans(text, spans);
}

std::vector<std::string_view> redacted_pieces(std::string_view text) {
  std::vector<RedactionSpan> spans = redaction_spans(text);
  std::vector<std::string_view> pieces;
  if (spans.empty()) {
    pieces.push_back(text);
    return pieces;
  }
  walk_redaction(text, spans, [&pieces](std::string_view piece) {
    if (!piece.empty()) pieces.push_back(piece);
  });
  return pieces;
}

std::string apply_redaction_spans(std::string_view text, std::vector<RedactionSpan>& spans) {
  if (spans.empty()) return std::string(text);
  // A first walk gives the exact length, so the output is allocated once: a
  // marker longer than the value it replaces would otherwise make a huge
  // text's buffer grow (and be copied) mid-way.
  std::size_t length = 0;
  walk_redaction(text, spans, [&length](std::string_view piece) { length += piece.size(); });
  std::string out;
  out.reserve(length);
  walk_redaction(text, spans, [&out](std::string_view piece) { out.append(piece); });
  return out;
}
