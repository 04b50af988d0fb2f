// The detect-credentials mode: the ordered probes and the credential report.
#ifndef CREDENTIAL_LANE_CREDENTIAL_PROBES_H_
#define CREDENTIAL_LANE_CREDENTIAL_PROBES_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CredentialHit {
  std::string captured_value;
  std::string_view credential_type;  // one of the seven constant type names
  std::string suggested_key_name;
  double confidence = 0;
};

struct CredentialResponse {
  std::string captured_value;
  std::string sanitized_text;
  double confidence = 0;
  std::vector<std::string> reasons;  // always {"detected:credential"}
  std::string credential_type;
  std::string suggested_key_name;
  std::vector<std::string> flags;  // always {"Sensitive data"}
};

// The hit of the first probe, in table order, that finds anything; nothing
// when no probe does.
[[nodiscard]] std::optional<CredentialHit> probe_credentials(std::string_view text);

// The same hit without copies: the captured value (and an assignment's name)
// as views into `text`, the other names as views of constants. A captured
// value can be nearly the whole text, which a copy would hold twice.
struct CredentialFind {
  std::string_view captured_value;
  std::string_view credential_type;
  std::string_view suggested_key_name;
  double confidence = 0;
};
[[nodiscard]] std::optional<CredentialFind> find_credential(std::string_view text);

// The credential report for a hit; redacts the whole `text` once.
CredentialResponse credential_response(std::string_view text, std::string captured_value,
                                       std::string_view credential_type,
                                       std::string_view suggested_key_name,
                                       double confidence);

// The same report with `sanitized_text` left empty, for a writer that
// streams the redacted text from its pieces (redacted_pieces) instead of
// holding a redacted copy.
CredentialResponse credential_record(std::string captured_value, std::string_view credential_type,
                                     std::string_view suggested_key_name, double confidence);

#endif  // CREDENTIAL_LANE_CREDENTIAL_PROBES_H_
