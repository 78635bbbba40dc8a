// Byte buffers and the text conversions every cipher and hash helper shares.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crypto {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline std::string ToText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Standard alphabet with "=" padding and no line breaks.
std::string Base64Encode(const std::uint8_t* data, std::size_t size);
// The same text written over `out`, whose storage is kept for the next call.
void Base64EncodeInto(const std::uint8_t* data, std::size_t size, std::string& out);
inline std::string Base64Encode(const Bytes& bytes) { return Base64Encode(bytes.data(), bytes.size()); }
inline std::string Base64Encode(std::string_view text) {
  return Base64Encode(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}
// Strict: nothing but the alphabet and correct padding; nothing for bad text.
std::optional<Bytes> Base64Decode(std::string_view text);

// Every byte as two hexadecimal digits, no separators.
std::string HexUpper(const Bytes& bytes);
std::string HexLower(const Bytes& bytes);

// Length of the text in UTF-16 code units (what a text length counts in the
// stored formats that pad key texts by characters). Bad UTF-8 bytes count one
// unit each.
std::size_t Utf16Length(std::string_view utf8);

}  // namespace crypto
