// The system's one sanitizer: every recognised credential replaced by the
// constant marker of its kind, everything else copied byte for byte.
#ifndef CREDENTIAL_LANE_REDACT_H_
#define CREDENTIAL_LANE_REDACT_H_

#include <string>
#include <string_view>

// The redacted copy of `text`; an exact copy when nothing was recognised.
std::string regex_redact(std::string_view text);

#endif  // CREDENTIAL_LANE_REDACT_H_
