/*
 * Turns texts into digests, HMACs and ciphertext and back, preparing the arguments here and
 * leaving the cryptography to Evp and RsaXmlKey. Hashes come out as upper hex, AES text and RSA
 * results as Base64, DES results as hex. Each symmetric reverse method derives its key and any IV
 * with the same helper as its forward method (FormatByte, PaddedKey or DesPart), so changing a
 * helper makes earlier ciphertext unreadable. The RSA key texts are the only changeable shared
 * state, and they are read anew at each Rsa or UnRsa call.
 */
#include "framework/crypto/PassWordHelper.h"

#include <cctype>

#include "framework/crypto/Evp.h"
#include "framework/crypto/RsaXmlKey.h"

using crypto::Bytes;
using crypto::Evp;

namespace {

std::optional<std::string> HashHex(std::string_view digest, std::string_view text) {
  // Empty text stops here, before a digest is taken; this is where the null of Md532, Sha1, Sha256
  // and Sha512 for empty text comes from.
  if (text.empty()) return std::nullopt;
  auto d = Evp::Digest(digest, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  if (!d) return std::nullopt;
  return crypto::HexUpper(*d);
}

std::optional<std::string> HmacHex(std::string_view digest, std::string_view text, std::string_view key) {
  // Only the text is tested; an empty key is passed on to Evp::Hmac as it is.
  if (text.empty()) return std::nullopt;
  auto d = Evp::Hmac(digest, crypto::ToBytes(key), crypto::ToBytes(text));
  if (!d) return std::nullopt;
  return crypto::HexUpper(*d);
}

// The key text padded on the right with spaces to `chars` characters (UTF-16
// units, as the stored format counts them), then its first `bytes` UTF-8
// bytes.
Bytes PaddedKey(std::string_view text, std::size_t chars, std::size_t bytes) {
  std::string padded(text);
  // Units, not bytes, decide the padding: a key of three CJK characters is 9 bytes but 3 units, so
  // for 32 characters it gets 29 spaces and is 38 bytes long before the cut.
  const std::size_t units = crypto::Utf16Length(text);
  if (units < chars) padded.append(chars - units, ' ');
  Bytes out(padded.begin(), padded.end());
  // AesByte and UnAesByte pass equal `chars` and `bytes`, so the padded text already has enough
  // bytes and this only cuts, possibly inside a multi-byte character. Zeros would be added only if
  // `bytes` were the larger.
  out.resize(bytes, 0);
  return out;
}

Bytes DesPart(std::string_view text) {
  // ASCII bytes: anything outside becomes '?', as an ASCII encoder writes it.
  Bytes out;
  // Stops at eight bytes, so text after the eighth character has no effect. A shorter text gives
  // fewer than eight bytes, which Des and UnDes refuse.
  for (std::size_t i = 0; i < text.size() && out.size() < 8;) {
    auto b = static_cast<std::uint8_t>(text[i]);
    if (b < 0x80) {
      out.push_back(b);
      ++i;
    } else {
      out.push_back('?');
      // The top bits of the lead byte give the sequence length, so one character becomes one '?':
      // 0xE4 >> 4 is 14, which skips 3 bytes. A stray byte skips 1, and a sequence cut short at
      // the end just carries i past the size and ends the loop.
      std::size_t len = (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
      i += len;
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Callers must test for -1 before combining digits, or it would go into the byte value.
  return -1;
}

}  // namespace

std::optional<std::string> PassWordHelper::Md532(std::string_view text) { return HashHex("MD5", text); }

std::optional<std::string> PassWordHelper::Md532Salt(std::string_view text, std::string_view salt) {
  // Without a salt this is the plain digest, null for empty text included. With a salt the joined
  // text cannot be empty, so even an empty text gets a digest.
  if (salt.empty()) return Md532(text);
  std::string joined(text);
  // The corner brackets are hashed too: text "a" with salt "b" is hashed as "a『b』", so altering
  // them alters the salted digests.
  joined.append("『").append(salt).append("』");
  return Md532(joined);
}

std::optional<std::string> PassWordHelper::Sha1(std::string_view text) { return HashHex("SHA1", text); }
std::optional<std::string> PassWordHelper::Sha256(std::string_view text) { return HashHex("SHA256", text); }
std::optional<std::string> PassWordHelper::Sha512(std::string_view text) { return HashHex("SHA512", text); }

std::optional<std::string> PassWordHelper::HmacSha1(std::string_view t, std::string_view k) {
  return HmacHex("SHA1", t, k);
}
std::optional<std::string> PassWordHelper::HmacSha256(std::string_view t, std::string_view k) {
  return HmacHex("SHA256", t, k);
}
std::optional<std::string> PassWordHelper::HmacSha384(std::string_view t, std::string_view k) {
  return HmacHex("SHA384", t, k);
}
std::optional<std::string> PassWordHelper::HmacSha512(std::string_view t, std::string_view k) {
  return HmacHex("SHA512", t, k);
}
std::optional<std::string> PassWordHelper::HmacMd5(std::string_view t, std::string_view k) {
  return HmacHex("MD5", t, k);
}

// Goes straight to Evp::Digest without the emptiness test of HashHex, so empty text is hashed as
// well and null means only that the digest failed.
std::optional<std::string> PassWordHelper::HashAlgorithmBase(std::string_view digest, std::string_view text) {
  auto d = Evp::Digest(digest, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  if (!d) return std::nullopt;
  return crypto::HexUpper(*d);
}

std::string PassWordHelper::Bytes2Str(const Bytes& bytes, std::string_view format) {
  // Anything other than exactly "x2" gives upper case; an unknown format is not an error.
  return format == "x2" ? crypto::HexLower(bytes) : crypto::HexUpper(bytes);
}

std::optional<Bytes> PassWordHelper::Str2Bytes(std::string_view text) {
  std::string digits;
  for (char c : text)
    if (c != ' ') digits.push_back(c);
  // Counted after the spaces are gone, so "4 A5 F" is four digits and reads as 4A 5F. A tab or
  // dash is kept and fails at HexDigit below. Empty text gives empty bytes, not null.
  if (digits.size() % 2 != 0) return std::nullopt;
  Bytes out;
  out.reserve(digits.size() / 2);
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    int hi = HexDigit(digits[i]), lo = HexDigit(digits[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
  }
  return out;
}

std::string PassWordHelper::Base64(std::string_view text) { return crypto::Base64Encode(text); }

std::optional<std::string> PassWordHelper::UnBase64(std::string_view text) {
  auto bytes = crypto::Base64Decode(text);
  if (!bytes) return std::nullopt;
  return crypto::ToText(*bytes);
}

std::optional<Bytes> PassWordHelper::FormatByte(std::string_view text) {
  std::string b64 = crypto::Base64Encode(text);
  // Base64 writes 4 characters for each 3 bytes begun: 9 bytes give 12 characters and fail here,
  // 10 give 16 and pass.
  if (b64.size() < 16) return std::nullopt;
  // The 16 characters kept encode the first 12 bytes of the text, so what follows those bytes does
  // not change the result.
  b64.resize(16);
  // Only letters change: "0123456789" encodes to "MDEyMzQ1Njc4OQ==" and becomes
  // "MDEYMZQ1NJC4OQ==".
  for (char& c : b64) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return crypto::ToBytes(b64);
}

std::optional<std::string> PassWordHelper::AesStr(std::string_view text, std::string_view key, std::string_view iv) {
  auto k = FormatByte(key);
  auto v = FormatByte(iv);
  if (!k || !v) return std::nullopt;
  Bytes cipher;
  std::string out;
  if (!AesStrInto(text, *k, *v, cipher, out)) return std::nullopt;
  return out;
}

// Key and IV must be 16 bytes each, as AES-128-CBC takes them and FormatByte makes them. The
// Base64 is written only after the cipher succeeds, so on false `out` still holds what it held
// before.
bool PassWordHelper::AesStrInto(std::string_view text, const Bytes& key, const Bytes& iv, Bytes& cipher,
                                std::string& out) {
  if (!Evp::CipherInto("AES-128-CBC", true, key, iv, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
                       cipher))
    return false;
  crypto::Base64EncodeInto(cipher.data(), cipher.size(), out);
  return true;
}

std::optional<std::string> PassWordHelper::UnAesStr(std::string_view base64, std::string_view key,
                                                    std::string_view iv) {
  auto k = FormatByte(key);
  auto v = FormatByte(iv);
  auto data = crypto::Base64Decode(base64);
  // A short key text, a short IV text and bad Base64 all give the same null, so the caller cannot
  // tell them apart.
  if (!k || !v || !data) return std::nullopt;
  auto out = Evp::Cipher("AES-128-CBC", false, *k, *v, *data);
  if (!out) return std::nullopt;
  return crypto::ToText(*out);
}

std::optional<Bytes> PassWordHelper::AesByte(const Bytes& data, std::string_view key, std::string_view iv) {
  // AES-256 takes a 32-byte key, but its IV is one 16-byte block whatever the key size, hence the
  // two lengths. A short key text is padded here, where AesStr would refuse it.
  return Evp::Cipher("AES-256-CBC", true, PaddedKey(key, 32, 32), PaddedKey(iv, 16, 16), data);
}

std::optional<Bytes> PassWordHelper::UnAesByte(const Bytes& data, std::string_view key, std::string_view iv) {
  return Evp::Cipher("AES-256-CBC", false, PaddedKey(key, 32, 32), PaddedKey(iv, 16, 16), data);
}

std::optional<std::string> PassWordHelper::Rsa(std::string_view text) {
  // OAEP with SHA-1 leaves the modulus size less 42 bytes for the text, 214 bytes under a 2048-bit
  // key; a longer text gives null. The padding is random, so the same text encrypts differently
  // each time.
  auto out = crypto::RsaXmlKey::EncryptOaep(PublicRsaKey, crypto::ToBytes(text));
  if (!out) return std::nullopt;
  return crypto::Base64Encode(*out);
}

std::optional<std::string> PassWordHelper::UnRsa(std::string_view base64) {
  auto data = crypto::Base64Decode(base64);
  if (!data) return std::nullopt;
  auto out = crypto::RsaXmlKey::DecryptOaep(PrivateRsaKey, *data);
  if (!out) return std::nullopt;
  return crypto::ToText(*out);
}

std::string PassWordHelper::Des(std::string_view text, std::string_view key, std::string_view iv) {
  static const std::string kFail = "转换出错！";
  Bytes k = DesPart(key), v = DesPart(iv);
  // DesPart gives at most 8 bytes, so this catches texts that are too short. Failure is an
  // ordinary string here, which callers must compare with to tell it from a result.
  if (k.size() != 8 || v.size() != 8) return kFail;
  auto out = Evp::Cipher("DES-CBC", true, k, v, crypto::ToBytes(text));
  if (!out) return kFail;
  std::string hex = crypto::HexUpper(*out), joined;
  // A dash goes before each pair but the first: 1F2B becomes "1F-2B".
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    if (i > 0) joined.push_back('-');
    joined.append(hex, i, 2);
  }
  return joined;
}

std::string PassWordHelper::UnDes(std::string_view text, std::string_view key, std::string_view iv) {
  static const std::string kFail = "解密出错！";
  Bytes k = DesPart(key), v = DesPart(iv);
  if (k.size() != 8 || v.size() != 8) return kFail;
  Bytes data;
  std::size_t start = 0;
  // With `<=` the part after a final dash is read too, so "1F-" ends in an empty part and fails,
  // as does an empty text. After the last part, start is size + 1 and the loop ends.
  while (start <= text.size()) {
    std::size_t end = text.find('-', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view part = text.substr(start, end - start);
    // A single digit is accepted, "A" reading as 10, although Des writes two.
    if (part.empty() || part.size() > 2) return kFail;
    int value = 0;
    for (char c : part) {
      int d = HexDigit(c);
      if (d < 0) return kFail;
      value = value * 16 + d;
    }
    data.push_back(static_cast<std::uint8_t>(value));
    start = end + 1;
  }
  auto out = Evp::Cipher("DES-CBC", false, k, v, data);
  if (!out) return kFail;
  return crypto::ToText(*out);
}

std::string PassWordHelper::Des3(std::string_view text, std::string_view key) {
  static const std::string kFail = "TripleDES加密出现错误";
  auto k = FormatByte(key);
  if (!k) return kFail;
  // ECB uses no IV, hence the empty one. The 16 bytes from FormatByte are the two 8-byte DES keys
  // of the two-key form.
  auto out = Evp::Cipher("DES-EDE-ECB", true, *k, {}, crypto::ToBytes(text));
  if (!out) return kFail;
  return crypto::HexUpper(*out);
}

std::string PassWordHelper::UnDes3(std::string_view hex, std::string_view key) {
  static const std::string kFail = "TripleDES解密出现错误";
  auto k = FormatByte(key);
  // Str2Bytes skips spaces but rejects dashes, so the dashed output of Des cannot be read here.
  auto data = Str2Bytes(hex);
  if (!k || !data) return kFail;
  auto out = Evp::Cipher("DES-EDE-ECB", false, *k, {}, *data);
  if (!out) return kFail;
  return crypto::ToText(*out);
}
