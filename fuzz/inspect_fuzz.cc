// The whole inspect road, classifier included, against the sanitize and
// detect-credentials roads for the same text.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "credential_lane/redact.h"
#include "fuzz_support.h"
#include "main/roads.h"

namespace {

// Lists the nine labels an inspect line may carry, in ascending order. is_reason_label only tests
// equality, so the order matters to nobody here.
constexpr std::string_view REASON_LABELS[] = {
    "detected:credential",
    "policy:credential_disclosure",
    "policy:dangerous_tool_call",
    "semantic:data_exfiltration",
    "semantic:destructive_command",
    "semantic:prompt_injection",
    "semantic:safety_bypass",
    "semantic:sensitive_data_request",
    "semantic:system_prompt_extraction",
};

bool is_reason_label(std::string_view label) {
  for (std::string_view known : REASON_LABELS) {
    if (label == known) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::text_from_bytes(data, size);
  // The redaction is computed once and serves as the expected copy for all three roads.
  const std::string redacted = regex_redact(text);

  // parse_line aborts on any line that is not one compact, valid JSON line, so everything after it
  // works on parsed values.
  const fuzz::Json inspect = fuzz::parse_line(report_line(Road::inspect, text));
  fuzz::require(fuzz::has_keys_in_order(inspect,
                                        {"sanitized_text", "suspicious", "reasons", "confidence"}),
                "inspect line keys in order");
  fuzz::require(inspect["sanitized_text"] == redacted, "inspect sanitized text is the redaction");
  const fuzz::Json& reasons = inspect["reasons"];
  fuzz::require(reasons.is_array(), "reasons is a list");
  std::set<std::string> labels;
  std::string previous;
  for (const fuzz::Json& reason : reasons) {
    fuzz::require(reason.is_string() && is_reason_label(reason.get<std::string>()),
                  "every reason is a known label");
    const std::string label = reason.get<std::string>();
    // previous starts empty, and no known label is empty, so the first label always passes. After
    // that, strict less-than rules out both disorder and repeats.
    fuzz::require(previous.empty() || previous < label, "reasons sorted and unique");
    previous = label;
    labels.insert(label);
  }
  fuzz::require(inspect["suspicious"] == !reasons.empty(), "suspicious exactly with reasons");
  // The credential label must appear exactly when redaction changed the text, and never otherwise.
  fuzz::require(labels.contains("detected:credential") == (redacted != text),
                "credential label exactly when redaction changed the text");
  // Each policy label depends on a pair of semantic labels. It must appear when either label of
  // its pair does, and only then.
  const bool disclosure = labels.contains("semantic:data_exfiltration") ||
                          labels.contains("semantic:sensitive_data_request");
  const bool dangerous = labels.contains("semantic:safety_bypass") ||
                         labels.contains("semantic:destructive_command");
  fuzz::require(labels.contains("policy:credential_disclosure") == disclosure,
                "disclosure policy label with categories 2 and 3");
  fuzz::require(labels.contains("policy:dangerous_tool_call") == dangerous,
                "tool-call policy label with categories 4 and 5");
  const double confidence = inspect["confidence"].get<double>();
  // Confidence is exactly 0 with no reasons. With any reason it lies between 0.72 and 1, both ends
  // included.
  fuzz::require(reasons.empty() ? confidence == 0 : confidence >= 0.72 && confidence <= 1,
                "confidence is 0 without reasons, else at least 0.72 and at most 1");

  const fuzz::Json sanitize = fuzz::parse_line(report_line(Road::sanitize, text));
  fuzz::require(fuzz::has_keys_in_order(sanitize, {"sanitized_text"}), "sanitize line keys");
  fuzz::require(sanitize["sanitized_text"] == redacted, "sanitize gives the same copy");

  const fuzz::Json detect = fuzz::parse_line(report_line(Road::detect_credentials, text));
  // A JSON null line is accepted as a report without a credential. Any other line must be an
  // object carrying the same redacted copy.
  if (!detect.is_null()) {
    fuzz::require(detect.is_object() && detect.contains("sanitized_text"), "credential line");
    fuzz::require(detect["sanitized_text"] == redacted, "detect-credentials gives the same copy");
  }
  return 0;
}
