// The report lines: hand-made compact JSON with keys in fixed orders, each
// line built whole in memory and ending in one line feed.
#ifndef MAIN_JSON_REPORT_H_
#define MAIN_JSON_REPORT_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "credential_lane/credential_probes.h"

struct InspectResponse {
  std::string sanitized_text;
  bool suspicious = false;
  std::vector<std::string> reasons;  // ascending, unique
  double confidence = 0;
};

// The body of a JSON string for `text`, without the quotes: quote, backslash,
// tab, line feed and carriage return in their short forms; every other
// character below U+0020 and U+007F to U+009F as \u00xx; everything else as
// it stands. Bytes that are not valid UTF-8 are copied unchanged.
std::string json_escape(std::string_view text);

// `item` escaped and wrapped in double quotes.
std::string quote_json_string(std::string_view item);

// The quoted items joined by commas, without brackets; empty for no items.
std::string string_list_json(std::span<const std::string> items);

// The shortest decimal that reads back as `value`, never with an exponent;
// a whole number without a decimal point ("0", "1", "0.72").
std::string json_number(double value);

std::string inspect_line(const InspectResponse& response);
std::string sanitize_line(std::string_view sanitized_text);
// The same line for the text that `pieces` make when joined, written without
// joining them. Escaping looks at whole characters only, so the line is the
// one for the joined text as long as no piece splits a character.
std::string sanitize_line_from_pieces(std::span<const std::string_view> pieces);
std::string credential_line(const CredentialResponse& response);
// The credential line with the captured value given apart and the sanitized
// text given as pieces, written without joining them:
// `response.captured_value` and `response.sanitized_text` are not read.
std::string credential_line_from_parts(const CredentialResponse& response,
                                       std::string_view captured_value,
                                       std::span<const std::string_view> sanitized_pieces);

// The detect-credentials answer when no credential was found.
inline constexpr std::string_view NULL_LINE = "null\n";

#endif  // MAIN_JSON_REPORT_H_
