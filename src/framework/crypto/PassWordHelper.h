// Text-oriented hash and cipher functions over OpenSSL: MD5 and SHA digests
// and HMACs as upper-case hex, Base64, the AES text cipher that the save
// files and encrypted file names use, byte AES, RSA with OAEP over XML key
// texts, DES and two-key triple DES. A "null" answer is an empty optional.
// Texts are UTF-8. Nothing here throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/crypto/Bytes.h"

class PassWordHelper {
 public:
  // The key texts of the RSA pair: placeholder words, so Rsa and UnRsa fail
  // with them until real XML key texts are set.
  static inline std::string PublicRsaKey = "PublicKey";
  static inline std::string PrivateRsaKey = "PrivateKey";

  static bool IsEmpty(std::string_view text) { return text.empty(); }

  // Hashes: upper hex of the digest of the UTF-8 bytes; null for empty text.
  static std::optional<std::string> Md532(std::string_view text);
  static std::optional<std::string> Md532Salt(std::string_view text, std::string_view salt);
  static std::optional<std::string> Sha1(std::string_view text);
  static std::optional<std::string> Sha256(std::string_view text);
  static std::optional<std::string> Sha512(std::string_view text);
  // HMACs keyed by the key's UTF-8 bytes; null for empty text.
  static std::optional<std::string> HmacSha1(std::string_view text, std::string_view key);
  static std::optional<std::string> HmacSha256(std::string_view text, std::string_view key);
  static std::optional<std::string> HmacSha384(std::string_view text, std::string_view key);
  static std::optional<std::string> HmacSha512(std::string_view text, std::string_view key);
  static std::optional<std::string> HmacMd5(std::string_view text, std::string_view key);
  // digest: "MD5", "SHA1", "SHA256", "SHA384", "SHA512"; the text's bytes as
  // given (UTF-8 is the only encoding used).
  static std::optional<std::string> HashAlgorithmBase(std::string_view digest, std::string_view text);

  // Every byte formatted with "X2" (upper) or "x2" (lower), concatenated.
  static std::string Bytes2Str(const crypto::Bytes& bytes, std::string_view format = "X2");
  // Spaces removed, then each pair of hex digits one byte; null when the rest
  // is not whole hex pairs.
  static std::optional<crypto::Bytes> Str2Bytes(std::string_view text);

  static std::string Base64(std::string_view text);
  static std::optional<std::string> UnBase64(std::string_view text);

  // Key text derivation: the first 16 characters of the Base64 of the text's
  // UTF-8 bytes, upper-cased, as 16 bytes. Null for a text shorter than 10
  // UTF-8 bytes (its Base64 is too short).
  static std::optional<crypto::Bytes> FormatByte(std::string_view text);

  // AES-128-CBC, PKCS#7, key and IV by FormatByte; Base64 out. Null when a
  // key text cannot be used.
  static std::optional<std::string> AesStr(std::string_view text, std::string_view key, std::string_view iv);
  // The same with the key and IV FormatByte made, written over kept storage
  // (`cipher` the encrypted bytes, `out` their Base64) so that a caller
  // encrypting again and again asks for no new memory; false on failure.
  static bool AesStrInto(std::string_view text, const crypto::Bytes& key, const crypto::Bytes& iv,
                         crypto::Bytes& cipher, std::string& out);
  // The reverse; null for text that is not Base64, a wrong key or bad padding.
  static std::optional<std::string> UnAesStr(std::string_view base64, std::string_view key, std::string_view iv);

  // AES-256-CBC, PKCS#7; key = the key text padded with spaces to 32
  // characters, first 32 UTF-8 bytes; IV likewise to 16. Null on failure.
  static std::optional<crypto::Bytes> AesByte(const crypto::Bytes& data, std::string_view key, std::string_view iv);
  static std::optional<crypto::Bytes> UnAesByte(const crypto::Bytes& data, std::string_view key, std::string_view iv);

  // RSA-OAEP (SHA-1) under PublicRsaKey / PrivateRsaKey (XML key texts).
  static std::optional<std::string> Rsa(std::string_view text);
  static std::optional<std::string> UnRsa(std::string_view base64);

  // DES-CBC, PKCS#7, key and IV the first 8 ASCII characters of their texts;
  // hex pairs joined by "-". Failure gives "转换出错！" / "解密出错！".
  static std::string Des(std::string_view text, std::string_view key, std::string_view iv);
  static std::string UnDes(std::string_view text, std::string_view key, std::string_view iv);
  // Two-key triple DES in ECB mode, PKCS#7, key = FormatByte(key); upper hex.
  // Failure gives "TripleDES加密出现错误" / "TripleDES解密出现错误".
  static std::string Des3(std::string_view text, std::string_view key);
  static std::string UnDes3(std::string_view hex, std::string_view key);
};
