// Shared helpers of the fuzz targets: turning the fuzzer's bytes into valid
// UTF-8, an independent UTF-8 check, and checks of the report lines against
// a real JSON parser.
#ifndef FUZZ_FUZZ_SUPPORT_H_
#define FUZZ_FUZZ_SUPPORT_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace fuzz {

// Stops the run with a message; libFuzzer keeps the input that did it.
[[noreturn]] inline void fail(const char* what) {
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

inline void require(bool ok, const char* what) {
  if (!ok) fail(what);
}

// Length of the well-formed UTF-8 character at the start of `bytes`, or 0
// when it is not one (overlong, surrogate, above U+10FFFF, cut short).
inline std::size_t utf8_char_length(std::string_view bytes) {
  if (bytes.empty()) return 0;
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char b0 = at(0);
  if (b0 < 0x80) return 1;
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  if (at(1) < low || at(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (at(i) < 0x80 || at(i) > 0xBF) return 0;
  }
  return length;
}

inline bool is_utf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t length = utf8_char_length(bytes);
    if (length == 0) return false;
    bytes.remove_prefix(length);
  }
  return true;
}

// The fuzzer's bytes as valid UTF-8: well-formed characters are kept, every
// other byte becomes the character U+0080 to U+00FF of its value, so the
// mutations still reach C1 controls and Latin-1 letters.
inline std::string text_from_bytes(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string text;
  text.reserve(size * 2);
  while (!bytes.empty()) {
    const std::size_t length = utf8_char_length(bytes);
    if (length > 0) {
      text.append(bytes.substr(0, length));
      bytes.remove_prefix(length);
      continue;
    }
    const unsigned char b = static_cast<unsigned char>(bytes[0]);
    text += static_cast<char>(0xC0 | (b >> 6));
    text += static_cast<char>(0x80 | (b & 0x3F));
    bytes.remove_prefix(1);
  }
  return text;
}

using Json = nlohmann::ordered_json;

// Parses one report line: exactly one line feed, at the end; JSON text before
// it with no byte outside strings that is a blank. Aborts otherwise.
inline Json parse_line(std::string_view line) {
  require(!line.empty() && line.back() == '\n', "line ends in a line feed");
  line.remove_suffix(1);
  require(line.find('\n') == std::string_view::npos, "only one line feed");
  require(is_utf8(line), "line is valid UTF-8");
  // Compact: outside strings no blank at all. Walk the line and skip strings.
  bool in_string = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (in_string) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_string = false;
      } else {
        require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "no raw control in a string");
        if (c == '\xC2' && i + 1 < line.size()) {
          const unsigned char next = static_cast<unsigned char>(line[i + 1]);
          require(next < 0x80 || next > 0x9F, "no raw C1 control in a string");
        }
      }
    } else if (c == '"') {
      in_string = true;
    } else {
      require(c != ' ' && c != '\t' && c != '\r', "no blank outside strings");
    }
  }
  Json parsed = Json::parse(line, nullptr, false);
  require(!parsed.is_discarded(), "line parses as JSON");
  return parsed;
}

// True when `object` is an object whose keys are exactly `keys`, in order.
inline bool has_keys_in_order(const Json& object, std::initializer_list<std::string_view> keys) {
  if (!object.is_object() || object.size() != keys.size()) return false;
  auto key = keys.begin();
  for (auto it = object.begin(); it != object.end(); ++it, ++key) {
    if (it.key() != *key) return false;
  }
  return true;
}

}  // namespace fuzz

#endif  // FUZZ_FUZZ_SUPPORT_H_
