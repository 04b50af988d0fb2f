#include "main/json_report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr char HEX_DIGITS[] = "0123456789abcdef";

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

// Bytes that need a look, one bit per byte of a 64-byte window: those with a
// two-character escape, those written as \u00xx, and the lead byte 0xC2 (a
// C1 control when the next byte is 0x80..0x9F).
struct EscapeMarks {
  std::uint64_t short_form = 0;
  std::uint64_t unicode_form = 0;
  std::uint64_t c2_lead = 0;
};

constexpr std::size_t WINDOW = 64;

#if defined(__SSE2__)
// The three kinds of marked bytes among sixteen, as 0xFF lanes.
struct BlockClasses {
  __m128i short_form, unicode_form, c2_lead;
};

BlockClasses classify_block(const unsigned char* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  // Unsigned bytes up to 0x1F are those that the unsigned maximum leaves at 0x1F.
  const __m128i control_limit = _mm_set1_epi8(0x1F);
  const __m128i control = _mm_cmpeq_epi8(_mm_max_epu8(bytes, control_limit), control_limit);
  const __m128i short_control =
      _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')),
                                _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))),
                   _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
  return BlockClasses{
      _mm_or_si128(short_control, _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')),
                                               _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')))),
      _mm_or_si128(_mm_andnot_si128(short_control, control),
                   _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x7F))),
      _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(0xC2)))};
}

std::uint64_t block_bits(__m128i lanes, int block) {
  return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(lanes))) << (16 * block);
}
#endif

// The marks of p[0, 64); all 64 bytes must be readable.
EscapeMarks escape_marks(const unsigned char* p) {
  EscapeMarks marks;
#if defined(__SSE2__)
  for (int block = 0; block < 4; ++block) {
    const BlockClasses classes = classify_block(p + 16 * block);
    marks.short_form |= block_bits(classes.short_form, block);
    marks.unicode_form |= block_bits(classes.unicode_form, block);
    marks.c2_lead |= block_bits(classes.c2_lead, block);
  }
#else
  for (std::size_t i = 0; i < WINDOW; ++i) {
    const unsigned char byte = p[i];
    const std::uint64_t bit = std::uint64_t{1} << i;
    if (byte == '"' || byte == '\\' || byte == '\t' || byte == '\n' || byte == '\r') {
      marks.short_form |= bit;
    } else if (byte < 0x20 || byte == 0x7F) {
      marks.unicode_form |= bit;
    } else if (byte == 0xC2) {
      marks.c2_lead |= bit;
    }
  }
#endif
  return marks;
}

// How many bytes the escapes of p[0, 64) add, C1 controls left out (one for
// each two-character escape, five for each \u00xx); sets `c2_lead` to the
// marks of the 0xC2 bytes, which need a look at the byte after them.
std::size_t window_extra_bytes(const unsigned char* p, std::uint64_t& c2_lead) {
#if defined(__SSE2__)
  __m128i extra = _mm_setzero_si128();  // per byte lane, at most 4 * 5
  c2_lead = 0;
  for (int block = 0; block < 4; ++block) {
    const BlockClasses classes = classify_block(p + 16 * block);
    extra = _mm_add_epi8(extra, _mm_and_si128(classes.short_form, _mm_set1_epi8(1)));
    extra = _mm_add_epi8(extra, _mm_and_si128(classes.unicode_form, _mm_set1_epi8(5)));
    c2_lead |= block_bits(classes.c2_lead, block);
  }
  const __m128i sums = _mm_sad_epu8(extra, _mm_setzero_si128());
  return static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
         static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
#else
  const EscapeMarks marks = escape_marks(p);
  c2_lead = marks.c2_lead;
  std::size_t extra = 0;
  for (std::size_t i = 0; i < WINDOW; ++i) {
    extra += ((marks.short_form >> i) & 1) + 5 * ((marks.unicode_form >> i) & 1);
  }
  return extra;
#endif
}

// The two-character escapes, by the byte they stand for.
constexpr std::array<std::array<char, 2>, 256> SHORT_ESCAPES = [] {
  std::array<std::array<char, 2>, 256> table{};
  table['"'] = {'\\', '"'};
  table['\\'] = {'\\', '\\'};
  table['\t'] = {'\\', 't'};
  table['\n'] = {'\\', 'n'};
  table['\r'] = {'\\', 'r'};
  return table;
}();

// Whether the byte at `i`, a 0xC2, starts one of the C1 controls U+0080 to
// U+009F; a lone 0xC2 at the end is copied as it is.
bool starts_c1_control(const unsigned char* p, std::size_t n, std::size_t i) {
  return i + 1 < n && p[i + 1] >= 0x80 && p[i + 1] <= 0x9F;
}

// The length of `text` once escaped. The lines are allocated at exactly
// their length: a line that outgrew its allocation would briefly need twice
// the text's memory.
std::size_t escaped_size(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t size = n;
  std::size_t i = 0;
  // The second byte of a C1 control is never marked, so windows can be
  // counted on their own.
  for (; n - i >= WINDOW; i += WINDOW) {
    std::uint64_t c2 = 0;
    size += window_extra_bytes(p + i, c2);
    for (; c2 != 0; c2 &= c2 - 1) {
      if (starts_c1_control(p, n, i + static_cast<std::size_t>(__builtin_ctzll(c2)))) size += 4;
    }
  }
  for (; i < n; ++i) {
    const unsigned char byte = p[i];
    if (COPIES_AS_IS[byte]) continue;
    switch (byte) {
      case '"': case '\\': case '\t': case '\n': case '\r': size += 1; break;
      case 0xC2:
        if (starts_c1_control(p, n, i)) size += 4;  // two bytes become six
        break;
      default: size += 5; break;  // one byte becomes six
    }
  }
  return size;
}

char* write_unicode_escape(char* out, unsigned code_point) {
  const char escape[] = {'\\', 'u', '0', '0', HEX_DIGITS[(code_point >> 4) & 0xF],
                         HEX_DIGITS[code_point & 0xF]};
  std::memcpy(out, escape, sizeof escape);
  return out + sizeof escape;
}

char* write_pair(char* out, char first, char second) {
  out[0] = first;
  out[1] = second;
  return out + 2;
}

// Writes the escape of the byte at `i`, one that is not copied as it stands;
// returns how many bytes of the text it stands for (two for a C1 control).
std::size_t write_escape(char*& out, const unsigned char* p, std::size_t n, std::size_t i) {
  const unsigned char byte = p[i];
  switch (byte) {
    case '"': out = write_pair(out, '\\', '"'); return 1;
    case '\\': out = write_pair(out, '\\', '\\'); return 1;
    case '\t': out = write_pair(out, '\\', 't'); return 1;
    case '\n': out = write_pair(out, '\\', 'n'); return 1;
    case '\r': out = write_pair(out, '\\', 'r'); return 1;
    case 0xC2:
      // U+0080..U+009F are C1 controls; U+00A0..U+00BF stay as they are.
      if (starts_c1_control(p, n, i)) {
        out = write_unicode_escape(out, p[i + 1]);
        return 2;
      }
      *out++ = static_cast<char>(byte);
      return 1;
    default:  // U+0000..U+001F without a short form, and U+007F
      out = write_unicode_escape(out, byte);
      return 1;
  }
}

// Copies p[from, to) to `out`; returns the end. Most stretches between
// escapes are short: those are moved sixteen bytes at once, the bytes past
// `to` being written over by what follows. That stays inside the text's own
// output, since at least sixteen bytes of the text remain and escaping never
// makes a text shorter.
char* copy_stretch(char* out, const unsigned char* p, std::size_t n, std::size_t from,
                   std::size_t to) {
#if defined(__SSE2__)
  if (to - from <= 16 && n - from >= 16) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + from)));
    return out + (to - from);
  }
#endif
  std::memcpy(out, p + from, to - from);
  return out + (to - from);
}

// Writes the escaped `text`, exactly escaped_size(text) bytes, from `out`
// on; returns the end. Plain stretches are copied whole, however many
// windows they span.
char* write_escaped(char* out, std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t copied = 0;  // the text before this is written
  std::size_t i = 0;
  for (; n - i >= WINDOW; i += WINDOW) {
    const EscapeMarks marks = escape_marks(p + i);
    for (std::uint64_t look = marks.short_form | marks.unicode_form | marks.c2_lead; look != 0;
         look &= look - 1) {
      const auto bit = static_cast<unsigned>(__builtin_ctzll(look));
      const std::size_t at = i + bit;
      out = copy_stretch(out, p, n, copied, at);
      // The two-character escapes are by far the most frequent: written from
      // a table, without a branch on which one it is.
      if ((marks.short_form >> bit) & 1) {
        std::memcpy(out, SHORT_ESCAPES[p[at]].data(), 2);
        out += 2;
        copied = at + 1;
      } else {
        copied = at + write_escape(out, p, n, at);
      }
    }
  }
  // A C1 control may have taken the first byte of the rest.
  for (i = std::max(i, copied); i < n; ++i) {
    if (COPIES_AS_IS[p[i]]) continue;
    std::memcpy(out, p + copied, i - copied);
    out += i - copied;
    copied = i + write_escape(out, p, n, i);
    i = copied - 1;
  }
  std::memcpy(out, p + copied, n - copied);
  return out + (n - copied);
}

// Appends the escaped `text`, whose escaped length is `size`.
void append_escaped(std::string& out, std::string_view text, std::size_t size) {
  const std::size_t at = out.size();
  out.resize(at + size);
  write_escaped(out.data() + at, text);
}

void append_escaped(std::string& out, std::string_view text) {
  append_escaped(out, text, escaped_size(text));
}

void append_quoted(std::string& out, std::string_view item) {
  out += '"';
  append_escaped(out, item);
  out += '"';
}

}  // namespace

std::string json_escape(std::string_view text) {
  std::string out;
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

namespace {

// The escaped length of the text that `pieces` make when joined.
std::size_t escaped_size(std::span<const std::string_view> pieces) {
  std::size_t size = 0;
  for (std::string_view piece : pieces) size += escaped_size(piece);
  return size;
}

// Appends the joined `pieces` as a JSON string; `size` is their escaped
// length. Written in place, with no copy of the joined text.
void append_quoted_pieces(std::string& out, std::span<const std::string_view> pieces,
                          std::size_t size) {
  const std::size_t at = out.size();
  out.resize(at + size + 2);
  char* to = out.data() + at;
  *to++ = '"';
  for (std::string_view piece : pieces) to = write_escaped(to, piece);
  *to = '"';
}

// The few hundred bytes at most of a line besides its big text.
constexpr std::size_t LINE_EXTRA = 512;

}  // namespace

std::string inspect_line(const InspectResponse& response) {
  const std::string_view text[] = {response.sanitized_text};
  const std::size_t text_size = escaped_size(text);
  std::string line;
  line.reserve(text_size + LINE_EXTRA);
  line += "{\"sanitized_text\":";
  append_quoted_pieces(line, text, text_size);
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
  const std::size_t text_size = escaped_size(pieces);
  std::string line;
  line.reserve(text_size + 32);
  line += "{\"sanitized_text\":";
  append_quoted_pieces(line, pieces, text_size);
  line += "}\n";
  return line;
}

std::string sanitize_line(std::string_view sanitized_text) {
  const std::string_view pieces[] = {sanitized_text};
  return sanitize_line_from_pieces(pieces);
}

std::string credential_line_from_parts(const CredentialResponse& response,
                                       std::string_view captured_value,
                                       std::span<const std::string_view> sanitized_pieces) {
  const std::string_view captured[] = {captured_value};
  const std::size_t captured_size = escaped_size(captured);
  const std::size_t text_size = escaped_size(sanitized_pieces);
  std::string line;
  line.reserve(captured_size + text_size + LINE_EXTRA);
  line += "{\"captured_value\":";
  append_quoted_pieces(line, captured, captured_size);
  line += ",\"sanitized_text\":";
  append_quoted_pieces(line, sanitized_pieces, text_size);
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

std::string credential_line(const CredentialResponse& response) {
  const std::string_view pieces[] = {response.sanitized_text};
  return credential_line_from_parts(response, response.captured_value, pieces);
}
