#include "detection_lanes/normalize.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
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

// Eight bytes at a time: the scans below skip plain ASCII quickly.
constexpr std::uint64_t ONES = 0x0101010101010101u;
constexpr std::uint64_t HIGHS = 0x8080808080808080u;

std::uint64_t load8(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

void store8(char* at, std::uint64_t word) { std::memcpy(at, &word, sizeof word); }

// The high bit of each byte of `word` (all below 0x80) that is 'A' to 'Z'.
constexpr std::uint64_t upper_bits(std::uint64_t word) {
  const std::uint64_t from_a = word + (0x80 - 'A') * ONES;    // high bit: byte >= 'A'
  const std::uint64_t past_z = word + (0x80 - 'Z' - 1) * ONES;  // high bit: byte > 'Z'
  return from_a & ~past_z & HIGHS;
}

// Whether a byte of `word` equals `byte`, or has its high bit set.
constexpr bool holds_byte_or_high(std::uint64_t word, char byte) {
  const std::uint64_t same = word ^ (static_cast<unsigned char>(byte) * ONES);
  return (((same - ONES) & ~same) | word) & HIGHS;
}

// Collects the joined variants and hands them on in pieces of at most
// `piece_bytes`, each with its zero-width characters removed and its ASCII
// letters lowered, so a huge text never has its whole detection text in
// memory. The last bytes of a piece that may begin a zero-width character
// are held back for the next one.
class PieceWriter {
 public:
  // The buffer is left unwritten, so a short text touches only its first
  // pages.
  PieceWriter(std::size_t piece_bytes, const DetectionTextSink& sink)
      : capacity_(std::max<std::size_t>(piece_bytes, 4)), buffer_(new char[capacity_]), sink_(sink) {}

  void put(char c) {
    if (size_ == capacity_) flush(false);
    buffer_[size_++] = c;
  }

  void append(std::string_view bytes) {
    while (!bytes.empty()) {
      if (size_ == capacity_) flush(false);
      const std::size_t n = std::min(bytes.size(), capacity_ - size_);
      std::memcpy(buffer_.get() + size_, bytes.data(), n);
      size_ += n;
      bytes.remove_prefix(n);
    }
  }

  // `bytes`, each passed through `table`.
  void append_mapped(std::string_view bytes, const std::array<char, 256>& table) {
    while (!bytes.empty()) {
      if (size_ == capacity_) flush(false);
      const std::size_t n = std::min(bytes.size(), capacity_ - size_);
      char* const out = buffer_.get() + size_;
      for (std::size_t i = 0; i < n; ++i) out[i] = table[static_cast<unsigned char>(bytes[i])];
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
    const std::string_view view(buffer_.get(), end);
    char* const data = buffer_.get();
    std::size_t write = 0;
    std::size_t read = 0;
    while (read < end) {
      // Plain ASCII, eight bytes at a time.
      while (end - read >= 8) {
        const std::uint64_t word = load8(data + read);
        if (word & HIGHS) break;
        store8(data + write, word | (upper_bits(word) >> 2));
        read += 8;
        write += 8;
      }
      const std::size_t stop = std::min(end, read + 8);
      while (read < stop) {
        if (static_cast<unsigned char>(view[read]) >= 0xE2) {
          if (const std::size_t skip = zero_width_at(view, read)) {
            read += skip;
            continue;
          }
        }
        const char c = view[read++];
        data[write++] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
      }
    }
    if (write > 0) sink_(std::string_view(buffer_.get(), write));
    std::memmove(buffer_.get(), buffer_.get() + end, held);
    size_ = held;
  }

  std::size_t capacity_;
  std::unique_ptr<char[]> buffer_;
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

// The end of the stretch from `i` that holds neither a `lead` byte nor a byte
// of a multi-byte character: such a stretch reads as itself.
std::size_t plain_stretch_end(std::string_view text, std::size_t i, char lead) {
  while (text.size() - i >= 8 && !holds_byte_or_high(load8(text.data() + i), lead)) i += 8;
  while (i < text.size() && text[i] != lead && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

void write_percent_variant(std::string_view text, PieceWriter& out) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t stop = plain_stretch_end(text, i, '%');
    out.append(text.substr(i, stop - i));
    i = stop;
    if (i == text.size()) break;
    if (const long value = percent_escape_at(text, i); value >= 0) {
      out.put_utf8(static_cast<std::uint32_t>(value));
      i += 3;
      continue;
    }
    out.put_byte_reading(text[i++]);
  }
}

void write_backslash_variant(std::string_view text, PieceWriter& out) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t stop = plain_stretch_end(text, i, '\\');
    out.append(text.substr(i, stop - i));
    i = stop;
    if (i == text.size()) break;
    if (const Escape escape = backslash_escape_at(text, i); escape.value >= 0) {
      out.put_utf8(static_cast<std::uint32_t>(escape.value));
      i += escape.length;
      continue;
    }
    out.put_byte_reading(text[i++]);
  }
}

constexpr std::size_t MIN_BASE64_RUN = 24;
constexpr std::size_t MAX_BASE64_RUN = 512;
constexpr std::size_t MIN_HEX_RUN = 16;
static_assert(MIN_HEX_RUN <= MIN_BASE64_RUN);

constexpr std::uint8_t BASE64_RUN = 1;
constexpr std::uint8_t HEX_RUN = 2;

constexpr std::array<std::uint8_t, 256> make_run_classes() {
  std::array<std::uint8_t, 256> classes{};
  for (std::size_t b = 0; b < classes.size(); ++b) {
    const auto c = static_cast<unsigned char>(b);
    const bool base64 = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '+' || c == '-' || c == '/' || c == '=' || c == '_';
    classes[b] = static_cast<std::uint8_t>((base64 ? BASE64_RUN : 0) | (hex_value(c) >= 0 ? HEX_RUN : 0));
  }
  return classes;
}
constexpr std::array<std::uint8_t, 256> RUN_CLASSES = make_run_classes();

// Writes the decoded text of every base64 run that its decoder accepts, then
// that of every such hex run, each as a line of its own, in the order of the
// runs. Every hex digit is a base64 character and no other byte is either,
// so each hex run lies inside a base64 run, and one pass over the base64
// runs finds both kinds. Runs that fail the decoders' length rules are not
// handed over, as a long text holds millions of short runs. Every byte of a
// multi-byte character lies outside both run sets, so such a character (a
// zero-width one included) ends a run.
void write_decoded_runs(std::string_view text, PieceWriter& out) {
  std::vector<std::string_view> hex_runs;
  const auto take_run = [&](std::string_view run) {
    if (run.size() >= MIN_BASE64_RUN && run.size() <= MAX_BASE64_RUN) {
      if (std::optional<std::string> decoded = base64_decode_candidate(run)) {
        out.put('\n');
        out.append(*decoded);
      }
    }
    std::size_t hex = 0;  // length of the hex run that ends at i
    for (std::size_t i = 0; i <= run.size(); ++i) {
      const bool in_hex = i < run.size() && (RUN_CLASSES[static_cast<unsigned char>(run[i])] & HEX_RUN) != 0;
      if (!in_hex && hex >= MIN_HEX_RUN && hex % 2 == 0) hex_runs.push_back(run.substr(i - hex, hex));
      hex = in_hex ? hex + 1 : 0;
    }
  };
  std::size_t run = 0;  // length of the base64 run that ends at i
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool in_run = (RUN_CLASSES[static_cast<unsigned char>(text[i])] & BASE64_RUN) != 0;
    if (!in_run & (run >= MIN_HEX_RUN)) take_run(text.substr(i - run, run));
    run = in_run ? run + 1 : 0;
  }
  if (run >= MIN_HEX_RUN) take_run(text.substr(text.size() - run));
  for (std::string_view hex_run : hex_runs) {
    if (std::optional<std::string> decoded = decode_continuous_hex(hex_run)) {
      out.put('\n');
      out.append(*decoded);
    }
  }
}

constexpr char rot13_char(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>('a' + (c - 'a' + 13) % 26);
  if (c >= 'A' && c <= 'Z') return static_cast<char>('A' + (c - 'A' + 13) % 26);
  return c;
}

constexpr std::array<char, 256> make_rot13_table() {
  std::array<char, 256> table{};
  for (std::size_t b = 0; b < table.size(); ++b) table[b] = rot13_char(static_cast<char>(b));
  return table;
}
constexpr std::array<char, 256> ROT13_TABLE = make_rot13_table();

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
  write_decoded_runs(text, out);
  out.put('\n');
  out.append_mapped(text, ROT13_TABLE);
  out.finish();
}

std::string normalize_detection_text(std::string_view text) {
  std::string out;
  // The text line and the ROT13 line always; the rest is usually short.
  out.reserve(2 * text.size() + 1);
  stream_detection_text(text, [&](std::string_view piece) { out.append(piece); });
  return out;
}
