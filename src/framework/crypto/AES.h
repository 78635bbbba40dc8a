// The bundle and script cipher: AES-256-CBC with PKCS#7 under a key derived
// from a key text and a salt (PasswordDeriveBytes, SHA-1, 100 iterations, 32
// bytes) and a fixed IV. Reads the enciphered file format ("AESEncrypt" then
// the cipher text) and holds the build-time writers of that format and of
// the prefixed bundle files. Salt and IV are settings (Base64 texts of 16
// bytes) that must match whatever enciphered the files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/crypto/Bytes.h"

class AES {
 public:
  static constexpr std::string_view AESHead = "AESEncrypt";

  // Settings with their defaults.
  // The build settings ROOMFALL_BUNDLE_SALT and ROOMFALL_BUNDLE_IV.
  static inline std::string Salt = ROOMFALL_BUNDLE_SALT_DEFAULT;
  static inline std::string IV = ROOMFALL_BUNDLE_IV_DEFAULT;

  // Base64 of the cipher text of the text's UTF-8 bytes; null on failure
  // (`error` then holds the reason: "明文不得为空", "密钥不得为空" ...).
  static std::optional<std::string> AESEncrypt(std::string_view text, std::string_view key,
                                               std::string* error = nullptr);
  static std::optional<crypto::Bytes> AESEncrypt(const crypto::Bytes& data, std::string_view key,
                                                 std::string* error = nullptr);
  static std::optional<crypto::Bytes> AESDecrypt(const crypto::Bytes& data, std::string_view key,
                                                 std::string* error = nullptr);

  // The deciphered body of data in the file format; null when the head is
  // missing (silently) or the body does not decipher (error line "加密异常").
  static std::optional<crypto::Bytes> AESFileByteDecrypt(const crypto::Bytes& data, std::string_view key);
  static std::optional<crypto::Bytes> AESFileByteDecrypt(const std::filesystem::path& file, std::string_view key);

  // Build-time writers. Each answers whether the file was rewritten.
  static bool AESFileEncrypt(const std::filesystem::path& file, std::string_view key);
  static bool AESFileDecrypt(const std::filesystem::path& file, std::string_view key);
  static bool EncryptFileByOffset(const std::filesystem::path& file, std::size_t n);
  static bool DecryptFileByOffset(const std::filesystem::path& file, std::size_t n);

  // The 32-byte key for a key text under the current salt.
  static crypto::Bytes DeriveKey(std::string_view key);
};
