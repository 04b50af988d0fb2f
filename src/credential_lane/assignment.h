// Secret-named assignments: an upper-case name holding "KEY", "TOKEN",
// "SECRET" or "PASSWORD", then ":" or "=", then a value, whatever the value
// looks like.
#ifndef CREDENTIAL_LANE_ASSIGNMENT_H_
#define CREDENTIAL_LANE_ASSIGNMENT_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "credential_lane/token_scan.h"

struct AssignmentHit {
  std::string name;   // ASCII upper case, digits and underscores; never empty
  std::string value;  // up to the first whitespace, comma or semicolon; never empty
};

// The first secret-named assignment with a non-empty value; nothing if none.
[[nodiscard]] std::optional<AssignmentHit> detect_assignment_value(std::string_view text);

// The same assignment as views into `text`, without copies.
struct AssignmentView {
  std::string_view name;
  std::string_view value;
};
[[nodiscard]] std::optional<AssignmentView> find_assignment(std::string_view text);

// Appends a span with the secret-value marker over the value (never the name,
// separator or blanks) of every such assignment, in text order.
void collect_assignment_values(std::string_view text, std::vector<RedactionSpan>& spans);

#endif  // CREDENTIAL_LANE_ASSIGNMENT_H_
