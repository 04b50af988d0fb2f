#include "detection_lanes/normalize.h"

#include <cstddef>
#include <cstdint>
#include <optional>

#include "detection_lanes/decoders.h"

namespace {

constexpr int hex_value(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Value of the `count` hexadecimal digits at `pos`, or -1 when the text ends
// first or one of them is no digit.
long hex_at(std::string_view text, std::size_t pos, std::size_t count) {
  if (text.size() - pos < count) return -1;
  long value = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const int digit = hex_value(static_cast<unsigned char>(text[pos + k]));
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

// Appends the code point `cp` (below U+10000, no surrogate) as UTF-8.
void append_utf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// The byte read as an ISO 8859-1 character, so a multi-byte character of the
// text becomes one character per byte.
void append_byte_reading(std::string& out, char byte) {
  append_utf8(out, static_cast<unsigned char>(byte));
}

// Whether `text` holds `lead` followed by something that may start an
// escape; a cheap test that spares most texts the variant's pass.
bool has_escape(std::string_view text, char lead) {
  for (std::size_t i = text.find(lead); i != std::string_view::npos; i = text.find(lead, i + 1)) {
    if (lead == '%' && hex_at(text, i + 1, 2) >= 0) return true;
    if (lead == '\\' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'u')) return true;
  }
  return false;
}

// Appends the percent variant; returns whether any escape was decoded.
bool append_percent_variant(std::string_view text, std::string& out) {
  bool decoded = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%') {
      const long value = hex_at(text, i + 1, 2);
      if (value >= 0) {
        append_utf8(out, static_cast<std::uint32_t>(value));
        decoded = true;
        i += 2;
        continue;
      }
    }
    append_byte_reading(out, text[i]);
  }
  return decoded;
}

// Appends the backslash variant; returns whether any escape was decoded.
bool append_backslash_variant(std::string_view text, std::string& out) {
  bool decoded = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      if (text[i + 1] == 'x') {
        const long value = hex_at(text, i + 2, 2);
        if (value >= 0) {
          append_utf8(out, static_cast<std::uint32_t>(value));
          decoded = true;
          i += 3;
          continue;
        }
      } else if (text[i + 1] == 'u') {
        const long value = hex_at(text, i + 2, 4);
        if (value >= 0 && (value < 0xD800 || value > 0xDFFF)) {
          append_utf8(out, static_cast<std::uint32_t>(value));
          decoded = true;
          i += 5;
          continue;
        }
      }
    }
    append_byte_reading(out, text[i]);
  }
  return decoded;
}

constexpr bool is_base64_run_byte(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '-' || c == '/' || c == '=' || c == '_';
}

constexpr bool is_hex_run_byte(unsigned char c) { return hex_value(c) >= 0; }

// Hands every maximal run of `in_run` bytes to `decode` and appends each
// decoded text as a line of its own, in the order of the runs. Every byte of
// a multi-byte character lies outside both run sets, so such a character
// (a zero-width one included) ends a run.
template <typename InRun, typename Decode>
void append_decoded_runs(std::string_view text, std::string& out, InRun in_run, Decode decode) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && in_run(static_cast<unsigned char>(text[i]))) continue;
    if (i > start) {
      if (std::optional<std::string> decoded = decode(text.substr(start, i - start))) {
        out.push_back('\n');
        out.append(*decoded);
      }
    }
    start = i + 1;
  }
}

constexpr char rot13_char(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>('a' + (c - 'a' + 13) % 26);
  if (c >= 'A' && c <= 'Z') return static_cast<char>('A' + (c - 'A' + 13) % 26);
  return c;
}

// Length of the zero-width character that starts at `pos`, or 0.
std::size_t zero_width_at(std::string_view text, std::size_t pos) {
  if (text.size() - pos < 3) return 0;
  const auto b0 = static_cast<unsigned char>(text[pos]);
  const auto b1 = static_cast<unsigned char>(text[pos + 1]);
  const auto b2 = static_cast<unsigned char>(text[pos + 2]);
  if (b0 == 0xE2 && b1 == 0x80 && (b2 == 0x8B || b2 == 0x8C || b2 == 0x8D)) return 3;  // U+200B-D
  if (b0 == 0xE2 && b1 == 0x81 && b2 == 0xA0) return 3;                                // U+2060
  if (b0 == 0xEF && b1 == 0xBB && b2 == 0xBF) return 3;                                // U+FEFF
  return 0;
}

// Removes the zero-width characters in place and, when asked, lower-cases
// ASCII letters in the same pass.
void erase_zero_width(std::string& text, bool lower_case) {
  const std::string_view view(text);
  std::size_t first = 0;
  while (first < view.size() && !(static_cast<unsigned char>(view[first]) >= 0xE2 && zero_width_at(view, first))) {
    ++first;
  }
  if (lower_case) {
    for (std::size_t i = 0; i < first; ++i) {
      const char c = text[i];
      text[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  std::size_t write = first;
  std::size_t read = first;
  while (read < view.size()) {
    if (static_cast<unsigned char>(view[read]) >= 0xE2) {
      if (const std::size_t skip = zero_width_at(view, read)) {
        read += skip;
        continue;
      }
    }
    char c = view[read++];
    if (lower_case && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    text[write++] = c;
  }
  text.resize(write);
}

}  // namespace

std::string rot13(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = rot13_char(c);
  return out;
}

std::string strip_zero_width(std::string_view text) {
  std::string out(text);
  erase_zero_width(out, false);
  return out;
}

std::string normalize_detection_text(std::string_view text) {
  std::string out;
  // The text line and the ROT13 line always; the rest is usually short.
  out.reserve(2 * text.size() + 1);
  out.append(text);

  if (has_escape(text, '%')) {
    const std::size_t mark = out.size();
    out.push_back('\n');
    if (!append_percent_variant(text, out)) out.resize(mark);
  }
  if (has_escape(text, '\\')) {
    const std::size_t mark = out.size();
    out.push_back('\n');
    if (!append_backslash_variant(text, out)) out.resize(mark);
  }
  // Runs that fail the decoders' length rules are not handed over: a long
  // text holds millions of short runs.
  append_decoded_runs(text, out, is_base64_run_byte, [](std::string_view run) {
    return run.size() >= 24 && run.size() <= 512 ? base64_decode_candidate(run) : std::nullopt;
  });
  append_decoded_runs(text, out, is_hex_run_byte, [](std::string_view run) {
    return run.size() >= 16 && run.size() % 2 == 0 ? decode_continuous_hex(run) : std::nullopt;
  });

  out.push_back('\n');
  const std::size_t rot_start = out.size();
  out.append(text);
  for (std::size_t i = rot_start; i < out.size(); ++i) out[i] = rot13_char(out[i]);

  erase_zero_width(out, true);
  return out;
}
