#include "credential_lane/assignment.h"

#include <algorithm>
#include <array>

#include "credential_lane/byte_triggers.h"
#include "credential_lane/redaction_markers.h"

namespace {

constexpr std::array<std::string_view, 4> SECRET_WORDS = {"KEY", "TOKEN", "SECRET", "PASSWORD"};

bool is_name_start(unsigned char c) { return c >= 'A' && c <= 'Z'; }

bool is_name_char(unsigned char c) {
  return is_name_start(c) || (c >= '0' && c <= '9') || c == '_';
}

// Only ASCII blanks are skipped around the separator; the vertical tab is
// deliberately not one of them.
bool is_blank(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

bool is_secret_named(std::string_view name) {
  for (std::string_view word : SECRET_WORDS) {
    if (name.find(word) != std::string_view::npos) return true;
  }
  return false;
}

// Calls `on_hit(name_start, name_end, value_start, value_end)` for each
// secret-named assignment with a non-empty value, while it returns true.
//
// Every assignment has a separator, so only separators are visited; from
// each, the blanks and the name are read backwards. That is the walk from the
// start of the text, which takes a name from its first upper-case letter to
// the end of its run of name characters and then looks past blanks for a
// separator: between a name and its separator there are only blanks, so each
// separator has at most one name, and a name without a secret word or without
// a separator changes nothing for what follows. The walk resumes after a
// value (or at the terminator of an empty one), so no name is taken before
// that point. Only ASCII bytes start or continue a name, and no byte of a
// multi-byte character is ASCII, so reading bytes is reading characters.
template <typename OnHit>
void scan_assignments(std::string_view text, OnHit on_hit) {
  const auto* t = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  static const ByteTriggers SEPARATORS = [] {
    ByteTriggers separators;
    separators.add(ByteTrigger{':', 0});
    separators.add(ByteTrigger{'=', 0});
    return separators;
  }();
  TriggerSearch separators(SEPARATORS, text);
  std::size_t resume = 0;
  for (std::size_t sep = separators.next(0); sep < n;
       sep = separators.next(std::max(sep + 1, resume))) {
    std::size_t name_end = sep;
    while (name_end > resume && is_blank(t[name_end - 1])) --name_end;
    std::size_t name_start = name_end;
    while (name_start > resume && is_name_char(t[name_start - 1])) --name_start;
    while (name_start < name_end && !is_name_start(t[name_start])) ++name_start;
    if (name_start == name_end ||
        !is_secret_named(text.substr(name_start, name_end - name_start))) {
      continue;
    }
    std::size_t value_start = sep + 1;
    while (value_start < n && is_blank(t[value_start])) ++value_start;
    if (value_start == n) return;
    const std::size_t value_end = token_end(text, value_start);
    // An empty value: the walk goes on at its terminator.
    resume = value_end;
    if (value_end == value_start) continue;
    if (!on_hit(name_start, name_end, value_start, value_end)) return;
    // A value is never searched again for names.
  }
}

}  // namespace

std::optional<AssignmentView> find_assignment(std::string_view text) {
  std::optional<AssignmentView> hit;
  scan_assignments(text, [&](std::size_t name_start, std::size_t name_end,
                             std::size_t value_start, std::size_t value_end) {
    hit = AssignmentView{text.substr(name_start, name_end - name_start),
                         text.substr(value_start, value_end - value_start)};
    return false;
  });
  return hit;
}

std::optional<AssignmentHit> detect_assignment_value(std::string_view text) {
  if (const std::optional<AssignmentView> hit = find_assignment(text)) {
    return AssignmentHit{std::string(hit->name), std::string(hit->value)};
  }
  return std::nullopt;
}

void collect_assignment_values(std::string_view text, std::vector<RedactionSpan>& spans) {
  scan_assignments(text, [&](std::size_t, std::size_t, std::size_t value_start,
                             std::size_t value_end) {
    spans.push_back(RedactionSpan{value_start, value_end, SECRET_VALUE_MARKER});
    return true;
  });
}
