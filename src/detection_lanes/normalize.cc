#include "detection_lanes/normalize.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <optional>
#include <vector>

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

// Collects the joined variants and hands them on in pieces of at most
// `piece_bytes`, each with its zero-width characters removed and its ASCII
// letters lowered, so a huge text never has its whole detection text in
// memory. The last bytes of a piece that may begin a zero-width character
// are held back for the next one.
class PieceWriter {
 public:
  PieceWriter(std::size_t piece_bytes, const DetectionTextSink& sink)
      : buffer_(std::max<std::size_t>(piece_bytes, 4)), sink_(sink) {}

  void put(char c) {
    if (size_ == buffer_.size()) flush(false);
    buffer_[size_++] = c;
  }

  void append(std::string_view bytes) {
    while (!bytes.empty()) {
      if (size_ == buffer_.size()) flush(false);
      const std::size_t n = std::min(bytes.size(), buffer_.size() - size_);
      std::memcpy(buffer_.data() + size_, bytes.data(), n);
      size_ += n;
      bytes.remove_prefix(n);
    }
  }

  // The code point `cp` (below U+10000, no surrogate) as UTF-8.
  void put_utf8(std::uint32_t cp) {
    if (cp < 0x80) {
      put(static_cast<char>(cp));
    } else if (cp < 0x800) {
      put(static_cast<char>(0xC0 | (cp >> 6)));
      put(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      put(static_cast<char>(0xE0 | (cp >> 12)));
      put(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      put(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }

  // The byte read as an ISO 8859-1 character, so a multi-byte character of
  // the text becomes one character per byte.
  void put_byte_reading(char byte) {
    if (static_cast<unsigned char>(byte) < 0x80) {
      put(byte);
    } else {
      put_utf8(static_cast<unsigned char>(byte));
    }
  }

  void finish() { flush(true); }

 private:
  // How many of the last bytes may be the start of a zero-width character
  // that the next bytes complete.
  std::size_t open_tail() const {
    const auto at = [&](std::size_t back) { return static_cast<unsigned char>(buffer_[size_ - back]); };
    if (size_ >= 2 && ((at(2) == 0xE2 && (at(1) == 0x80 || at(1) == 0x81)) || (at(2) == 0xEF && at(1) == 0xBB))) {
      return 2;
    }
    if (size_ >= 1 && (at(1) == 0xE2 || at(1) == 0xEF)) return 1;
    return 0;
  }

  void flush(bool last) {
    const std::size_t held = last ? 0 : open_tail();
    const std::size_t end = size_ - held;
    // Every zero-width character that starts before `end` also ends there.
    const std::string_view view(buffer_.data(), end);
    std::size_t write = 0;
    std::size_t read = 0;
    while (read < end) {
      if (static_cast<unsigned char>(view[read]) >= 0xE2) {
        if (const std::size_t skip = zero_width_at(view, read)) {
          read += skip;
          continue;
        }
      }
      const char c = view[read++];
      buffer_[write++] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (write > 0) sink_(std::string_view(buffer_.data(), write));
    std::memmove(buffer_.data(), buffer_.data() + end, held);
    size_ = held;
  }

  std::vector<char> buffer_;
  std::size_t size_ = 0;
  const DetectionTextSink& sink_;
};

// The value of the percent escape at `i`, or -1 when none starts there.
long percent_escape_at(std::string_view text, std::size_t i) {
  return text[i] == '%' ? hex_at(text, i + 1, 2) : -1;
}

struct Escape {
  long value = -1;  // -1: no escape
  std::size_t length = 0;
};

Escape backslash_escape_at(std::string_view text, std::size_t i) {
  if (text[i] != '\\' || i + 1 >= text.size()) return {};
  if (text[i + 1] == 'x') {
    const long value = hex_at(text, i + 2, 2);
    if (value >= 0) return {value, 4};
  } else if (text[i + 1] == 'u') {
    const long value = hex_at(text, i + 2, 4);
    if (value >= 0 && (value < 0xD800 || value > 0xDFFF)) return {value, 6};
  }
  return {};
}

// Whether the variant of `lead` decodes at least one escape. No escape can
// hide inside another (neither lead byte is a digit or an 'x' or 'u'), so
// this is whether one starts anywhere; most texts are spared the variant's
// pass.
bool some_escape_decodes(std::string_view text, char lead) {
  for (std::size_t i = text.find(lead); i != std::string_view::npos; i = text.find(lead, i + 1)) {
    if (lead == '%' ? percent_escape_at(text, i) >= 0 : backslash_escape_at(text, i).value >= 0) return true;
  }
  return false;
}

void write_percent_variant(std::string_view text, PieceWriter& out) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%') {
      const long value = percent_escape_at(text, i);
      if (value >= 0) {
        out.put_utf8(static_cast<std::uint32_t>(value));
        i += 2;
        continue;
      }
    }
    out.put_byte_reading(text[i]);
  }
}

void write_backslash_variant(std::string_view text, PieceWriter& out) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') {
      const Escape escape = backslash_escape_at(text, i);
      if (escape.value >= 0) {
        out.put_utf8(static_cast<std::uint32_t>(escape.value));
        i += escape.length - 1;
        continue;
      }
    }
    out.put_byte_reading(text[i]);
  }
}

constexpr bool is_base64_run_byte(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '-' || c == '/' || c == '=' || c == '_';
}

constexpr bool is_hex_run_byte(unsigned char c) { return hex_value(c) >= 0; }

// Hands every maximal run of `in_run` bytes to `decode` and writes each
// decoded text as a line of its own, in the order of the runs. Every byte of
// a multi-byte character lies outside both run sets, so such a character
// (a zero-width one included) ends a run.
template <typename InRun, typename Decode>
void write_decoded_runs(std::string_view text, PieceWriter& out, InRun in_run, Decode decode) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && in_run(static_cast<unsigned char>(text[i]))) continue;
    if (i > start) {
      if (std::optional<std::string> decoded = decode(text.substr(start, i - start))) {
        out.put('\n');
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

void stream_detection_text(std::string_view text, const DetectionTextSink& sink, std::size_t piece_bytes) {
  PieceWriter out(piece_bytes, sink);
  out.append(text);
  if (some_escape_decodes(text, '%')) {
    out.put('\n');
    write_percent_variant(text, out);
  }
  if (some_escape_decodes(text, '\\')) {
    out.put('\n');
    write_backslash_variant(text, out);
  }
  // Runs that fail the decoders' length rules are not handed over: a long
  // text holds millions of short runs.
  write_decoded_runs(text, out, is_base64_run_byte, [](std::string_view run) {
    return run.size() >= 24 && run.size() <= 512 ? base64_decode_candidate(run) : std::nullopt;
  });
  write_decoded_runs(text, out, is_hex_run_byte, [](std::string_view run) {
    return run.size() >= 16 && run.size() % 2 == 0 ? decode_continuous_hex(run) : std::nullopt;
  });
  out.put('\n');
  for (char c : text) out.put(rot13_char(c));
  out.finish();
}

std::string normalize_detection_text(std::string_view text) {
  std::string out;
  // The text line and the ROT13 line always; the rest is usually short.
  out.reserve(2 * text.size() + 1);
  stream_detection_text(text, [&](std::string_view piece) { out.append(piece); });
  return out;
}
