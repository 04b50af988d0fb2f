#include "main/roads.h"

#include <optional>
#include <utility>

#include "credential_lane/credential_probes.h"
#include "credential_lane/redact.h"
#include "detection_lanes/layered.h"
#include "main/capabilities.h"
#include "main/json_report.h"
#include "main/large_blocks.h"

namespace {

std::string inspect_road(std::string_view text) {
  // The lanes see the text itself, never its redacted copy.
  // One redaction serves both the credential test and the report.
  std::string redacted = [text] {
    const LargeBlockScope own_buffers;
    return regex_redact(text);
  }();
  // No LargeBlockScope here: the classifier runs inside.
  LayeredReasons layered = layered_reasons_with_redaction(text, redacted);
  InspectResponse response;
  response.sanitized_text = std::move(redacted);
  response.suspicious = !layered.reasons.empty();
  response.reasons = std::move(layered.reasons);
  response.confidence = layered.confidence;
  const LargeBlockScope own_buffers;
  return inspect_line(response);
}

std::string sanitize_road(std::string_view text) {
  // The redacted text is written straight from its pieces: a huge text is
  // then held twice (input and line), not three times. Pieces end and begin
  // on whole characters, since every credential does.
  const LargeBlockScope own_buffers;
  return sanitize_line_from_pieces(redacted_pieces(text));
}

std::string detect_credentials_road(std::string_view text) {
  const LargeBlockScope own_buffers;
  const std::optional<CredentialFind> hit = find_credential(text);
  if (!hit) return std::string(NULL_LINE);
  // As on the sanitize road, the redacted text goes into the line straight
  // from its pieces, and the captured value straight from the text: neither
  // is held as a copy of its own.
  const CredentialResponse record =
      credential_record({}, hit->credential_type, hit->suggested_key_name, hit->confidence);
  return credential_line_from_parts(record, hit->captured_value, redacted_pieces(text));
}

std::string capabilities_road() {
  std::string line(CAPABILITIES_JSON);
  line += '\n';
  return line;
}

}  // namespace

Road road_for_mode(std::string_view mode) {
  if (mode == "sanitize") return Road::sanitize;
  if (mode == "detect-credentials") return Road::detect_credentials;
  if (mode == "capabilities") return Road::capabilities;
  return Road::inspect;
}

std::string report_line(Road road, std::string_view text) {
  switch (road) {
    case Road::sanitize: return sanitize_road(text);
    case Road::detect_credentials: return detect_credentials_road(text);
    case Road::capabilities: return capabilities_road();
    case Road::inspect: break;
  }
  return inspect_road(text);
}
