#include "credential_lane/assignment.h"

#include <array>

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

bool is_separator(unsigned char c) { return c == ':' || c == '='; }

bool is_secret_named(std::string_view name) {
  for (std::string_view word : SECRET_WORDS) {
    if (name.find(word) != std::string_view::npos) return true;
  }
  return false;
}

// Calls `on_hit(name_start, name_end, value_start, value_end)` for each
// secret-named assignment with a non-empty value, while it returns true.
// Moving on byte by byte where a character is asked for is the same walk:
// only ASCII bytes can start a name, and no byte of a multi-byte character is
// ASCII.
template <typename OnHit>
void scan_assignments(std::string_view text, OnHit on_hit) {
  const auto* t = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  auto skip_blanks = [&](std::size_t i) {
    while (i < n && is_blank(t[i])) ++i;
    return i;
  };
  std::size_t p = 0;
  while (p < n) {
    if (!is_name_start(t[p])) {
      ++p;
      continue;
    }
    std::size_t name_end = p + 1;
    while (name_end < n && is_name_char(t[name_end])) ++name_end;
    if (!is_secret_named(text.substr(p, name_end - p))) {
      p = name_end;
      continue;
    }
    const std::size_t sep = skip_blanks(name_end);
    if (sep == n || !is_separator(t[sep])) {
      p = name_end;
      continue;
    }
    const std::size_t value_start = skip_blanks(sep + 1);
    if (value_start == n) return;
    const std::size_t value_end = token_end(text, value_start);
    if (value_end == value_start) {
      p = value_start;
      continue;
    }
    if (!on_hit(p, name_end, value_start, value_end)) return;
    // A value is never searched again for names.
    p = value_end;
  }
}

}  // namespace

std::optional<AssignmentHit> detect_assignment_value(std::string_view text) {
  std::optional<AssignmentHit> hit;
  scan_assignments(text, [&](std::size_t name_start, std::size_t name_end,
                             std::size_t value_start, std::size_t value_end) {
    hit = AssignmentHit{std::string(text.substr(name_start, name_end - name_start)),
                        std::string(text.substr(value_start, value_end - value_start))};
    return false;
  });
  return hit;
}

void collect_assignment_values(std::string_view text, std::vector<RedactionSpan>& spans) {
  scan_assignments(text, [&](std::size_t, std::size_t, std::size_t value_start,
                             std::size_t value_end) {
    spans.push_back(RedactionSpan{value_start, value_end, SECRET_VALUE_MARKER});
    return true;
  });
}
