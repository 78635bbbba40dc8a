// The ciphers and encodings of the save files and the encrypted preferences:
// standard Base64, AES in CBC mode (PKCS#7 or zero padding), MD5 in hex, and
// the save-file text cipher keyed by a password. Pure functions, safe from
// any thread; failures answer false or nothing, never throw.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SaveCipher {
 public:
  using Bytes = std::vector<uint8_t>;

  // Standard alphabet with "=" padding, no line breaks.
  static std::string Base64Encode(std::string_view bytes);
  // Strict: only the standard alphabet, length a multiple of 4, padding only
  // at the end. Answers nothing for any other text.
  static std::optional<std::string> Base64Decode(std::string_view text);

  enum class Padding { PKCS7, Zero };
  // AES-CBC with a 16-, 24- or 32-byte key and a 16-byte IV. Zero padding
  // fills with zero bytes up to the next multiple of 16 (none when already a
  // multiple, nothing at all for empty input); decryption with zero padding
  // needs whole blocks and leaves the padding in place.
  static std::optional<std::string> AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain,
                                                  Padding padding);
  static std::optional<std::string> AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher,
                                                  Padding padding);

  // 32 lower-case hex digits.
  static std::string Md5Hex(std::string_view bytes);

  // The save files' 16-byte key (also the IV): the first 16 characters of
  // the Base64 of the password, upper-cased.
  static std::string SaveKeyFromPassword(std::string_view password);
  // The save-file text cipher: AES-128-CBC with PKCS#7 under that key, as
  // Base64 text (Encrypt_UTF8), and its inverse (DesDecrypt), which answers
  // nothing when the text is not Base64 or does not decrypt.
  static std::string Encrypt_UTF8(std::string_view text, std::string_view password);
  static std::optional<std::string> DesDecrypt(std::string_view text, std::string_view password);
};
