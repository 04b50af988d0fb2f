// The credential probes and the credential report for any text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "credential_lane/credential_probes.h"
#include "credential_lane/redact.h"
#include "fuzz_support.h"
#include "main/json_report.h"

namespace {

// These are the seven credential types a hit may report.
constexpr std::string_view CREDENTIAL_TYPES[] = {
    "notion", "github", "openrouter", "openai", "gemini", "telegram_bot", "generic_secret",
};

bool is_credential_type(std::string_view type) {
  for (std::string_view known : CREDENTIAL_TYPES) {
    if (type == known) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::text_from_bytes(data, size);
  std::optional<CredentialHit> hit = probe_credentials(text);
  // Most texts give no hit, and then there is nothing to check.
  if (!hit) return 0;
  fuzz::require(!hit->captured_value.empty(), "captured value is not empty");
  fuzz::require(fuzz::is_utf8(hit->captured_value), "captured value is valid UTF-8");
  // The captured value must occur as a stretch of the original text.
  fuzz::require(text.find(hit->captured_value) != std::string::npos,
                "captured value is a stretch of the text");
  fuzz::require(is_credential_type(hit->credential_type), "credential type is one of seven");
  fuzz::require(fuzz::is_utf8(hit->suggested_key_name) && !hit->suggested_key_name.empty(),
                "suggested key name is a valid, non-empty text");
  const bool generic = hit->credential_type == "generic_secret";
  // The comparison is exact: generic secrets score 0.75 and every other type scores 0.99.
  fuzz::require(hit->confidence == (generic ? 0.75 : 0.99), "confidence follows the type");

  // Copies are taken here because captured_value is moved into the response below and is
  // unspecified afterwards. The written line is compared with these copies.
  const std::string captured = hit->captured_value;
  const std::string type(hit->credential_type);
  const std::string key = hit->suggested_key_name;
  const CredentialResponse response = credential_response(
      text, std::move(hit->captured_value), hit->credential_type, hit->suggested_key_name,
      hit->confidence);
  // The report's sanitized text must be the redaction of the whole input, not only the captured
  // stretch.
  fuzz::require(response.sanitized_text == regex_redact(text),
                "report's sanitized text is the redaction of the whole text");

  const fuzz::Json line = fuzz::parse_line(credential_line(response));
  fuzz::require(fuzz::has_keys_in_order(line, {"captured_value", "sanitized_text", "confidence",
                                               "reasons", "credential_type",
                                               "suggested_key_name", "flags", "matches"}),
                "credential line keys in order");
  fuzz::require(line["captured_value"] == captured, "captured value written back");
  fuzz::require(line["sanitized_text"] == response.sanitized_text, "sanitized text written back");
  fuzz::require(line["confidence"].get<double>() == response.confidence, "confidence written back");
  // Reasons and flags are fixed one-item lists for every credential hit, and matches is empty.
  fuzz::require(line["reasons"] == fuzz::Json::array({"detected:credential"}), "reasons");
  fuzz::require(line["credential_type"] == type, "credential type written back");
  fuzz::require(line["suggested_key_name"] == key, "key name written back");
  fuzz::require(line["flags"] == fuzz::Json::array({"Sensitive data"}), "flags");
  fuzz::require(line["matches"] == fuzz::Json::array(), "matches is empty");
  return 0;
}
