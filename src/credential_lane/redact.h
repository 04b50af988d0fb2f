// The system's one sanitizer: every recognised credential replaced by the
// constant marker of its kind, everything else copied byte for byte.
#ifndef CREDENTIAL_LANE_REDACT_H_
#define CREDENTIAL_LANE_REDACT_H_

#include <string>
#include <string_view>
#include <vector>

#include "credential_lane/token_scan.h"

// The redacted copy of `text`; an exact copy when nothing was recognised.
std::string regex_redact(std::string_view text);

// `text` with each span's stretch replaced by its marker, taking spans by
// start (equal starts in list order) and dropping whole any span that begins
// inside a stretch already replaced or does not fit the text. Reorders
// `spans`.
std::string apply_redaction_spans(std::string_view text, std::vector<RedactionSpan>& spans);

// The pieces whose concatenation is regex_redact(text), in order: stretches
// of `text` and the constant markers between them, all views (into `text` or
// constants). Lets a writer stream the redacted text without building it.
std::vector<std::string_view> redacted_pieces(std::string_view text);

#endif  // CREDENTIAL_LANE_REDACT_H_
