/*
 * Decodes base64 and hexadecimal runs and keeps a result only if it passes the shared `acceptable`
 * check: at least 8 bytes, at least 85 percent printable by integer percentage, and well-formed
 * UTF-8 as judged by is_well_formed_utf8. The base64 decoder checks the run's length and
 * characters first, decodes into a stack buffer sized for the longest allowed run and copies only
 * an accepted result; the hex decoder builds its string directly and returns nothing on the first
 * bad digit pair.
 */
#include "detection_lanes/decoders.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "main/utf8.h"

namespace {

constexpr std::size_t MIN_BASE64_RUN = 24;
// 512 characters decode to at most 512 * 3 / 4 = 384 bytes, the size of the stack buffer.
constexpr std::size_t MAX_BASE64_RUN = 512;
constexpr std::size_t MIN_HEX_RUN = 16;
constexpr std::size_t MIN_DECODED_BYTES = 8;
constexpr std::uint64_t MIN_PRINTABLE_PERCENT = 85;

// Six-bit value of a base64 character, standard and URL-safe alike; -1 for
// '=' and for every character outside the alphabet.
constexpr int base64_value(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+' || c == '-') return 62;
  if (c == '/' || c == '_') return 63;
  return -1;
}

constexpr int hex_value(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Visible ASCII and space, tab, LF, FF and CR only; VT, NUL, DEL and every byte of 0x80 or above
// count against the share, so non-ASCII UTF-8 lowers it.
constexpr bool is_printable(unsigned char b) {
  return (b >= 0x21 && b <= 0x7E) || b == '\t' || b == '\n' || b == '\f' || b == '\r' ||
         b == ' ';
}

// Integer percentage, so 84.9 % counts as 84 and fails.
bool mostly_printable(std::string_view bytes) {
  std::uint64_t printable = 0;
  for (char c : bytes) printable += is_printable(static_cast<unsigned char>(c)) ? 1 : 0;
  // Integer division: 16 printable of 19 gives 1600 / 19 = 84 and fails. `acceptable` checks the
  // size of at least 8 first, so a zero size never reaches the division.
  return printable * 100 / bytes.size() >= MIN_PRINTABLE_PERCENT;
}

// The shared test of both decoders.
bool acceptable(std::string_view decoded) {
  return decoded.size() >= MIN_DECODED_BYTES && mostly_printable(decoded) && is_well_formed_utf8(decoded);
}

}  // namespace

std::optional<std::string> base64_decode_candidate(std::string_view run) {
  if (run.size() < MIN_BASE64_RUN || run.size() > MAX_BASE64_RUN) return std::nullopt;
  // '=' passes this check anywhere in the run, but any other character outside the alphabet
  // rejects the whole run, even one after an '='.
  for (char c : run) {
    if (c != '=' && base64_value(static_cast<unsigned char>(c)) < 0) return std::nullopt;
  }
  // Most runs that reach here are names and paths that decode to no text:
  // they are judged in place and copied only when accepted.
  char decoded[MAX_BASE64_RUN * 3 / 4];
  std::size_t size = 0;
  std::uint32_t pending = 0;
  int pending_bits = 0;
  for (char c : run) {
    if (c == '=') break;
    // After each byte is taken, fewer than 8 bits stay in `pending`, so the accumulator never
    // exceeds 14 bits. For "QUFB" the values 16, 20, 5 and 1 give the bytes 0x41 0x41 0x41.
    pending = (pending << 6) | static_cast<std::uint32_t>(base64_value(static_cast<unsigned char>(c)));
    pending_bits += 6;
    if (pending_bits >= 8) {
      pending_bits -= 8;
      // Bits left at the end that make no full byte are dropped: 25 characters give 150 bits, so
      // 18 bytes.
      decoded[size++] = static_cast<char>((pending >> pending_bits) & 0xFF);
      pending &= (1u << pending_bits) - 1;
    }
  }
  const std::string_view view(decoded, size);
  if (!acceptable(view)) return std::nullopt;
  return std::string(view);
}

std::optional<std::string> decode_continuous_hex(std::string_view run) {
  // An odd length is rejected, not shortened to an even one; there is no upper bound.
  if (run.size() < MIN_HEX_RUN || run.size() % 2 != 0) return std::nullopt;
  std::string decoded;
  decoded.reserve(run.size() / 2);
  for (std::size_t i = 0; i < run.size(); i += 2) {
    const int high = hex_value(static_cast<unsigned char>(run[i]));
    const int low = hex_value(static_cast<unsigned char>(run[i + 1]));
    if (high < 0 || low < 0) return std::nullopt;
    decoded.push_back(static_cast<char>(high * 16 + low));
  }
  if (!acceptable(decoded)) return std::nullopt;
  return decoded;
}
