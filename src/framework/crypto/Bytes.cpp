/*
 * Converts bytes to and from Base64 and hexadecimal text and measures UTF-8 text in UTF-16 units.
 * The Base64 functions work in groups of three bytes against four characters, packed through one
 * 24-bit number, and the two hex forms share one helper that differs only in its digit table. No
 * state is kept between calls.
 */
#include "framework/crypto/Bytes.h"

namespace crypto {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  // -1 lies outside the values 0 to 63, so the decoder can tell a foreign character from a real
  // digit.
  return -1;
}

std::string Hex(const Bytes& bytes, const char* digits) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  }
  return out;
}
}  // namespace

std::string Base64Encode(const std::uint8_t* data, std::size_t size) {
  std::string out;
  Base64EncodeInto(data, size, out);
  return out;
}

void Base64EncodeInto(const std::uint8_t* data, std::size_t size, std::string& out) {
  out.clear();
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((size + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= size; i += 3) {
    std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.push_back(kAlphabet[(v >> 6) & 63]);
    out.push_back(kAlphabet[v & 63]);
  }
  // One byte left fills two characters and two left fill three, the missing low bits being zero;
  // "=" completes the group. With nothing left, no padding is written.
  if (size - i == 1) {
    std::uint32_t v = data[i] << 16;
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.append("==");
  } else if (size - i == 2) {
    std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8);
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.push_back(kAlphabet[(v >> 6) & 63]);
    out.push_back('=');
  }
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  // Empty text passes this test and decodes to an empty buffer, not to null, so callers that need
  // bytes must check the size.
  if (text.size() % 4 != 0) return std::nullopt;
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      char c = text[i + k];
      if (c == '=') {
        // Padding only in the last group, only at its end.
        if (i + 4 != text.size() || k < 2) return std::nullopt;
        v[k] = 0;
        ++pad;
      } else {
        // A digit after "=" in the same group is refused, as in "TQ=A".
        if (pad > 0) return std::nullopt;
        v[k] = Base64Value(c);
        if (v[k] < 0) return std::nullopt;
      }
    }
    // "TQ==" gives the values 19, 16, 0, 0, so n is 0x4D0000; with two pads only the top byte
    // 0x4D, "M", is output.
    std::uint32_t n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
    out.push_back(static_cast<std::uint8_t>(n >> 16));
    if (pad < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
    if (pad < 1) out.push_back(static_cast<std::uint8_t>(n));
  }
  return out;
}

std::string HexUpper(const Bytes& bytes) { return Hex(bytes, "0123456789ABCDEF"); }
std::string HexLower(const Bytes& bytes) { return Hex(bytes, "0123456789abcdef"); }

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    auto b = static_cast<std::uint8_t>(utf8[i]);
    // The lead byte's high bits give the sequence length; a byte that fits no lead pattern is
    // stepped over alone.
    std::size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    if (i + len > utf8.size()) len = 1;
    // A four-byte sequence lies beyond U+FFFF and takes a surrogate pair in UTF-16, hence two
    // units.
    units += len == 4 ? 2 : 1;
    i += len;
  }
  return units;
}

}  // namespace crypto
