// RSA keys in the XML key-value text form (<RSAKeyValue> with Base64
// big-endian Modulus, Exponent and, for a private key, P, Q, DP, DQ,
// InverseQ and D), and RSA-OAEP with SHA-1 over such keys. A text that is
// not a usable key makes every operation answer nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/crypto/Bytes.h"

namespace crypto {

class RsaXmlKey {
 public:
  struct Pair {
    std::string privateXml;
    std::string publicXml;
  };
  static std::optional<Pair> Generate(int bits = 2048);
  static std::optional<Bytes> EncryptOaep(std::string_view xmlKey, const Bytes& data);
  static std::optional<Bytes> DecryptOaep(std::string_view xmlKey, const Bytes& data);
};

}  // namespace crypto
