// Wrappers over the text ciphers for the save codec, the encrypted file
// names and the scripts: the AES text cipher with one password as key and
// IV, the bundle cipher on texts, and a prefixed MD5 of a text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class NetEncrypt {
 public:
  // The ten-character prefix of EncryptString (a setting).
  static inline std::string EncryptStringPrefix = "rf#Pf8x2Qe";

  static std::optional<std::string> Encrypt_UTF8(std::string_view text, std::string_view password);
  static std::optional<std::string> Encrypt_UTF8(std::string_view text, std::string_view password, std::string_view iv);
  // AES, despite the name: the reverse of Encrypt_UTF8.
  static std::optional<std::string> DesDecrypt(std::string_view base64, std::string_view password);
  static std::optional<std::string> DesDecrypt(std::string_view base64, std::string_view password, std::string_view iv);
  // The bundle cipher under the bundle key text (ABConst::AesKey).
  static std::optional<std::string> AESEncryptStr(std::string_view text);
  static std::optional<std::string> AESDecryptStr(std::string_view base64);
  // 32 lower-case hex digits: MD5 of the prefix followed by the text.
  static std::string EncryptString(std::string_view text);

  struct KeyPair {
    std::string privateKey, publicKey;
  };
  // A new RSA pair in the XML key form; empty texts on failure.
  static KeyPair RSAGenerateKey();
  // Round trip of "test string" through the text cipher, written to the log.
  static void EncryptTest();
};
