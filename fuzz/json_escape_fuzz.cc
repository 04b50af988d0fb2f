// The JSON writers for any text, list and confidence: every line parses, its
// keys are in order and every value reads back as what was written.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "main/json_report.h"

namespace {

// A confidence in [0, 1] from eight bytes: either any double there or, as
// the classifier gives them, a 32-bit float widened.
double confidence_from(const std::uint8_t* data) {
  // The low bit of the eight bytes picks the branch. When it is set, the float comes from the
  // upper 32 bits.
  std::uint64_t bits;
  std::memcpy(&bits, data, sizeof bits);
  if (bits & 1) {
    auto value = static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(bits >> 32)));
    // The negated test also catches NaN. The fallback takes the top 24 bits over 2^24, so a value
    // of 8388608 gives 0.5, and every result lies in [0, 1).
    if (!(value >= 0 && value <= 1)) value = static_cast<double>(static_cast<float>(bits >> 40) / 16777216.0f);
    return value;
  }
  // Exponent at most that of 1.x, so the value lies in [0, 2); fold [1, 2) down.
  double value = std::bit_cast<double>(bits & 0x3FFFFFFFFFFFFFFEull);
  // For example, 1.75 folds to 0.75, while exactly 1 is kept.
  if (value > 1) value -= 1;
  return value;
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> items;
  for (;;) {
    const std::size_t at = text.find(separator);
    items.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return items;
    text.remove_prefix(at + 1);
  }
}

fuzz::Json string_array(const std::vector<std::string>& items) {
  fuzz::Json array = fuzz::Json::array();
  for (const std::string& item : items) array.push_back(item);
  return array;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first eight bytes give the confidence and the ninth gives the flag. Shorter inputs are
  // skipped.
  if (size < 9) return 0;
  const double confidence = confidence_from(data);
  const bool flag = (data[8] & 1) != 0;
  const std::string text = fuzz::text_from_bytes(data + 9, size - 9);

  const std::string escaped = json_escape(text);
  fuzz::require(fuzz::is_utf8(escaped), "escaped text is valid UTF-8");
  const std::string quoted = quote_json_string(text);
  fuzz::require(quoted == "\"" + escaped + "\"", "quoting wraps the escape");
  const fuzz::Json string_value = fuzz::parse_line(quoted + "\n");
  // Going through parse_line also checks the quoted string for raw controls, then compares the
  // parsed value with the original text.
  fuzz::require(string_value == text, "escaped string reads back as the text");

  const std::string number = json_number(confidence);
  fuzz::require(number.find_first_of("eE+") == std::string::npos, "no exponent, no plus sign");
  const fuzz::Json number_value = fuzz::parse_line(number + "\n");
  // Exact double equality demands that the written decimal reads back bit for bit.
  fuzz::require(number_value.is_number() && number_value.get<double>() == confidence,
                "number reads back as the same double");

  // Lists: the text split at '|' into items, the empty list when it is empty.
  std::vector<std::string> items = text.empty() ? std::vector<std::string>{} : split(text, '|');
  // string_list_json writes the items without brackets, so they are added here before parsing.
  const fuzz::Json list = fuzz::parse_line("[" + string_list_json(items) + "]\n");
  fuzz::require(list == string_array(items), "list reads back item for item");

  InspectResponse inspect;
  inspect.sanitized_text = text;
  inspect.suspicious = flag;
  inspect.reasons = items;
  inspect.confidence = confidence;
  // The inspect line reuses the same text, flag, items and confidence, so each field can be
  // compared with what was written.
  const fuzz::Json inspect_json = fuzz::parse_line(inspect_line(inspect));
  fuzz::require(fuzz::has_keys_in_order(inspect_json,
                                        {"sanitized_text", "suspicious", "reasons", "confidence"}),
                "inspect line keys in order");
  fuzz::require(inspect_json["sanitized_text"] == text && inspect_json["suspicious"] == flag &&
                    inspect_json["reasons"] == string_array(items) &&
                    inspect_json["confidence"].get<double>() == confidence,
                "inspect line reads back");

  const fuzz::Json sanitize_json = fuzz::parse_line(sanitize_line(text));
  fuzz::require(fuzz::has_keys_in_order(sanitize_json, {"sanitized_text"}) &&
                    sanitize_json["sanitized_text"] == text,
                "sanitize line reads back");

  CredentialResponse credential;
  // Fields are filled from the items when there are enough of them. Otherwise they fall back to
  // the empty string or the whole text, so short and long lists both reach every field.
  credential.captured_value = items.empty() ? std::string() : items.front();
  credential.sanitized_text = text;
  credential.confidence = confidence;
  credential.reasons = items;
  credential.credential_type = items.size() > 1 ? items[1] : text;
  credential.suggested_key_name = items.size() > 2 ? items[2] : text;
  credential.flags = items;
  const fuzz::Json credential_json = fuzz::parse_line(credential_line(credential));
  fuzz::require(fuzz::has_keys_in_order(credential_json,
                                        {"captured_value", "sanitized_text", "confidence",
                                         "reasons", "credential_type", "suggested_key_name",
                                         "flags", "matches"}),
                "credential line keys in order");
  // The matches field is always written as an empty array, whatever the other fields hold.
  fuzz::require(credential_json["captured_value"] == credential.captured_value &&
                    credential_json["sanitized_text"] == text &&
                    credential_json["confidence"].get<double>() == confidence &&
                    credential_json["reasons"] == string_array(items) &&
                    credential_json["credential_type"] == credential.credential_type &&
                    credential_json["suggested_key_name"] == credential.suggested_key_name &&
                    credential_json["flags"] == string_array(items) &&
                    credential_json["matches"] == fuzz::Json::array(),
                "credential line reads back");
  return 0;
}
