// PlayerPrefsEncrypt: the encryption layer over the engine's preference
// store. The stored key is the lower-case hex MD5 of the key name; the stored
// value is the Base64 of the value's text under AES-256-CBC with zero
// padding (key: the 32 characters of the preference key setting as raw
// bytes; IV: the Base64-decoded IV setting). Typed getters answer the
// caller's default for an absent key and 0 (false) for a text that does not
// parse. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class PlayerPrefsEncrypt {
 public:
  static void SetInt(std::string_view key, int32_t value);
  static void SetUInt(std::string_view key, uint32_t value);
  static void SetLong(std::string_view key, int64_t value);
  static void SetULong(std::string_view key, uint64_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetBool(std::string_view key, bool value);
  static void SetString(std::string_view key, std::string_view value);

  static int32_t GetInt(std::string_view key, int32_t defaultValue);
  static uint32_t GetUInt(std::string_view key, uint32_t defaultValue);
  static int64_t GetLong(std::string_view key, int64_t defaultValue);
  static uint64_t GetULong(std::string_view key, uint64_t defaultValue);
  static float GetFloat(std::string_view key, float defaultValue);
  static bool GetBool(std::string_view key, bool defaultValue);
  // The default, undecrypted, when the stored value equals the default's
  // text (absent, or stored as exactly that text); else the decrypted text.
  // A stored value that does not decrypt also answers the default.
  static std::string GetString(std::string_view key, std::string_view defaultValue);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();

  // The stored key of a key name.
  static std::string GetHash(std::string_view key);
  static std::string GetHashWithBitConverter(std::string_view key);
  // The value transform and its inverse; Decrypt answers nothing for a text
  // that is not Base64 or not whole cipher blocks.
  static std::string Encrypt(std::string_view text);
  static std::optional<std::string> Decrypt(std::string_view text);

  // Value texts of the typed operations ("en-US" forms).
  static std::string FloatText(float value);
  static std::optional<int64_t> ParseInteger(std::string_view text, int64_t min, int64_t max);
  static std::optional<uint64_t> ParseUnsigned(std::string_view text, uint64_t max);
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<bool> ParseBool(std::string_view text);

 private:
  // The decrypted stored text of a present key; nothing when absent or not
  // decryptable (reported).
  static std::optional<std::string> StoredText(std::string_view key);
};
