#include "main/json_report.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <system_error>

namespace {

constexpr char HEX_DIGITS[] = "0123456789abcdef";

void append_unicode_escape(std::string& out, unsigned code_point) {
  const char escape[] = {'\\', 'u', '0', '0', HEX_DIGITS[(code_point >> 4) & 0xF],
                         HEX_DIGITS[code_point & 0xF]};
  out.append(escape, sizeof escape);
}

// For each byte, whether it can be copied without looking further: all but
// the ASCII characters that need escapes and the lead byte 0xC2 that starts
// U+0080..U+00BF.
constexpr std::array<bool, 256> COPIES_AS_IS = [] {
  std::array<bool, 256> table{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    table[byte] = byte >= 0x20 && byte != '"' && byte != '\\' && byte != 0x7F && byte != 0xC2;
  }
  return table;
}();

constexpr bool copies_as_is(unsigned char byte) { return COPIES_AS_IS[byte]; }

void append_escaped(std::string& out, std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t run = i;
    while (run < text.size() && copies_as_is(static_cast<unsigned char>(text[run]))) ++run;
    out.append(text.data() + i, run - i);
    if (run == text.size()) break;
    i = run;
    const auto byte = static_cast<unsigned char>(text[i]);
    switch (byte) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case 0xC2:
        // U+0080..U+009F are C1 controls; U+00A0..U+00BF stay as they are.
        if (i + 1 < text.size()) {
          const auto next = static_cast<unsigned char>(text[i + 1]);
          if (next >= 0x80 && next <= 0x9F) {
            append_unicode_escape(out, next);
            i += 2;
            continue;
          }
        }
        out += static_cast<char>(byte);
        break;
      default:  // U+0000..U+001F without a short form, and U+007F
        append_unicode_escape(out, byte);
        break;
    }
    ++i;
  }
}

// The length of `text` once escaped. The lines reserve it exactly: a line
// that outgrows its reservation briefly needs twice the text's memory.
std::size_t escaped_size(std::string_view text) {
  std::size_t size = text.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (copies_as_is(byte)) continue;
    switch (byte) {
      case '"': case '\\': case '\t': case '\n': case '\r': size += 1; break;
      case 0xC2:
        if (i + 1 < text.size()) {
          const auto next = static_cast<unsigned char>(text[i + 1]);
          if (next >= 0x80 && next <= 0x9F) {
            size += 4;  // two bytes become six
            ++i;
          }
        }
        break;
      default: size += 5; break;  // one byte becomes six
    }
  }
  return size;
}

void append_quoted(std::string& out, std::string_view item) {
  out += '"';
  append_escaped(out, item);
  out += '"';
}

}  // namespace

std::string json_escape(std::string_view text) {
  std::string out;
  // Reserve once for the common case: escapes only make the text longer.
  out.reserve(text.size());
  append_escaped(out, text);
  return out;
}

std::string quote_json_string(std::string_view item) {
  std::string out;
  out.reserve(item.size() + 2);
  append_quoted(out, item);
  return out;
}

std::string string_list_json(std::span<const std::string> items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    append_quoted(out, items[i]);
  }
  return out;
}

std::string json_number(double value) {
  // Fixed notation of the shortest round-trip digits; large enough for the
  // smallest subnormal written out in full.
  char buffer[400];
  const std::to_chars_result result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (result.ec != std::errc()) return "0";  // unreachable for finite doubles
  return std::string(buffer, result.ptr);
}

std::string inspect_line(const InspectResponse& response) {
  std::string line;
  // The text dominates the line; the rest is a few hundred bytes at most.
  line.reserve(escaped_size(response.sanitized_text) + 512);
  line += "{\"sanitized_text\":";
  append_quoted(line, response.sanitized_text);
  line += ",\"suspicious\":";
  line += response.suspicious ? "true" : "false";
  line += ",\"reasons\":[";
  line += string_list_json(response.reasons);
  line += "],\"confidence\":";
  line += json_number(response.confidence);
  line += "}\n";
  return line;
}

std::string sanitize_line_from_pieces(std::span<const std::string_view> pieces) {
  std::size_t size = 32;
  for (std::string_view piece : pieces) size += escaped_size(piece);
  std::string line;
  line.reserve(size);
  line += "{\"sanitized_text\":\"";
  for (std::string_view piece : pieces) append_escaped(line, piece);
  line += "\"}\n";
  return line;
}

std::string sanitize_line(std::string_view sanitized_text) {
  std::string line;
  line.reserve(escaped_size(sanitized_text) + 32);
  line += "{\"sanitized_text\":";
  append_quoted(line, sanitized_text);
  line += "}\n";
  return line;
}

std::string credential_line(const CredentialResponse& response) {
  std::string line;
  line.reserve(escaped_size(response.captured_value) + escaped_size(response.sanitized_text) + 512);
  line += "{\"captured_value\":";
  append_quoted(line, response.captured_value);
  line += ",\"sanitized_text\":";
  append_quoted(line, response.sanitized_text);
  line += ",\"confidence\":";
  line += json_number(response.confidence);
  line += ",\"reasons\":[";
  line += string_list_json(response.reasons);
  line += "],\"credential_type\":";
  append_quoted(line, response.credential_type);
  line += ",\"suggested_key_name\":";
  append_quoted(line, response.suggested_key_name);
  line += ",\"flags\":[";
  line += string_list_json(response.flags);
  line += "],\"matches\":[]}\n";
  return line;
}
