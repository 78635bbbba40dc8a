// Thin calls into OpenSSL's EVP layer for the hash and cipher helpers: one
// digest, one HMAC, one whole-buffer cipher run. Every call answers nothing
// on failure instead of raising, and the single-DES cipher is fetched from
// OpenSSL's legacy provider, loaded once on first use.
#pragma once

#include <optional>
#include <string_view>

#include "framework/crypto/Bytes.h"

namespace crypto {

enum class Padding { Pkcs7, None };

class Evp {
 public:
  // name: "MD5", "SHA1", "SHA256", "SHA384", "SHA512".
  static std::optional<Bytes> Digest(std::string_view name, const std::uint8_t* data, std::size_t size);
  static std::optional<Bytes> Digest(std::string_view name, const Bytes& data) {
    return Digest(name, data.data(), data.size());
  }
  static std::optional<Bytes> Hmac(std::string_view digest, const Bytes& key, const Bytes& data);
  // name: an OpenSSL cipher name ("AES-128-CBC", "DES-CBC", "DES-EDE-ECB" ...).
  // The key and IV must have the cipher's lengths (the IV is ignored by ECB).
  static std::optional<Bytes> Cipher(std::string_view name, bool encrypt, const Bytes& key, const Bytes& iv,
                                     const std::uint8_t* data, std::size_t size, Padding padding = Padding::Pkcs7);
  static std::optional<Bytes> Cipher(std::string_view name, bool encrypt, const Bytes& key, const Bytes& iv,
                                     const Bytes& data, Padding padding = Padding::Pkcs7) {
    return Cipher(name, encrypt, key, iv, data.data(), data.size(), padding);
  }
  // The same run written over `out`, whose storage is kept for the next
  // call; false on failure (what `out` then holds means nothing).
  static bool CipherInto(std::string_view name, bool encrypt, const Bytes& key, const Bytes& iv,
                         const std::uint8_t* data, std::size_t size, Bytes& out, Padding padding = Padding::Pkcs7);
};

}  // namespace crypto
