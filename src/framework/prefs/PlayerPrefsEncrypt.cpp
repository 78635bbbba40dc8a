/*
 * Turns a typed value into text, enciphers the text and stores it under a hashed key, then undoes
 * those steps on reading. The typed setters all end in SetString; the typed getters take their
 * text from StoredText and hand it to a parser, while GetString has a path of its own because it
 * first looks at the raw stored text. Both directions share one AES routine, which asks
 * SaveSettings for the key and IV at each call, so a replaced setting applies from the next value
 * on and older values no longer decipher to their text.
 */
#include "framework/prefs/PlayerPrefsEncrypt.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>

#include "framework/crypto/Evp.h"
#include "framework/crypto/PassWordHelper.h"
#include "framework/prefs/SaveSettings.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// The stored key of each preference key asked for, worked out once: the game
// asks some keys every frame.
const std::string& KeyHash(std::string_view key) {
  // The returned reference stays usable after the lock is released, because map nodes do not move
  // on insertion and no entry is ever erased. Erasing entries or moving to a container that
  // relocates them would break the callers, which hold the reference without the lock.
  static std::mutex mutex;
  static std::map<std::string, std::string, std::less<>> hashes;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = hashes.find(key);
  if (it == hashes.end()) {
    std::string hash = PlayerPrefsEncrypt::GetHashWithBitConverter(key);
    if (hash.empty()) {
      // Not kept: the digest failed and may not the next time.
      static thread_local std::string failed;
      // Each thread has its own empty string here, so the reference outlives the call without a
      // failed hash entering the map.
      failed.clear();
      return failed;
    }
    it = hashes.emplace(std::string(key), std::move(hash)).first;
  }
  return it->second;
}

// Returns a view into the caller's buffer, so it is valid only as long as that buffer. Text made
// up of spaces comes back empty, which the number parsers then refuse.
std::string_view Trim(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

crypto::Bytes IvBytes() {
  auto iv = crypto::Base64Decode(SaveSettings::PrefsIV());
  if (!iv || iv->size() != 16) {
    engine::Log::Error("PlayerPrefsEncrypt: the IV setting does not decode to 16 bytes");
    return crypto::Bytes(16, 0);
  }
  return *iv;
}

// AES-CBC keyed by the raw bytes of the key setting (its length picks AES-128,
// -192 or -256) with zero padding: the data is filled with zero bytes up to
// whole blocks on the way in, and the padding is left in place on the way out.
std::optional<crypto::Bytes> ZeroPaddedAes(bool encrypt, crypto::Bytes data) {
  const crypto::Bytes key = crypto::ToBytes(SaveSettings::PrefsKey());
  if (key.size() != 16 && key.size() != 24 && key.size() != 32) return std::nullopt;
  // Five bytes grow to (0 + 1) * 16 = 16, and 17 grow to 32. A length that is already a multiple
  // of 16, zero included, gains nothing, so there is no extra block to expect when reading.
  if (encrypt && data.size() % 16 != 0) data.resize((data.size() / 16 + 1) * 16, 0);
  // Only deciphering can stop here, since data to encrypt has just been filled up to whole blocks.
  if (data.size() % 16 != 0) return std::nullopt;
  // A 32-byte key gives 32 * 8 = 256 and so "AES-256-CBC". The cipher is told to use no padding
  // because the zero fill above has already done that work.
  const std::string name = "AES-" + std::to_string(key.size() * 8) + "-CBC";
  return crypto::Evp::Cipher(name, encrypt, key, IvBytes(), data, crypto::Padding::None);
}

// Keeps two cases apart: no text gives the caller's default, but text that the parser refuses
// gives T{}, which is 0 or false. The integer getters repeat this pattern by hand because their
// parsers also take limits and do not fit this function pointer.
template <class T>
T GetTyped(std::optional<std::string> stored, T defaultValue, std::optional<T> (*parse)(std::string_view)) {
  if (!stored) return defaultValue;
  auto value = parse(*stored);
  return value ? *value : T{};
}

}  // namespace

// Works the hash out afresh each time; KeyHash is the cached route. The empty result marks a
// failed digest, and KeyHash relies on it to avoid caching the failure.
std::string PlayerPrefsEncrypt::GetHashWithBitConverter(std::string_view key) {
  // Lower-case hex, as the stored preference keys are written.
  auto digest = crypto::Evp::Digest("MD5", crypto::ToBytes(key));
  return digest ? PassWordHelper::Bytes2Str(*digest, "x2") : std::string();
}
std::string PlayerPrefsEncrypt::GetHash(std::string_view key) { return KeyHash(key); }

std::string PlayerPrefsEncrypt::Encrypt(std::string_view text) {
  auto cipher = ZeroPaddedAes(true, crypto::ToBytes(text));
  if (!cipher) {
    engine::Log::Error("PlayerPrefsEncrypt: the key setting is not 32 characters");
    return {};
  }
  return crypto::Base64Encode(*cipher);
}

// Reverses Encrypt: "abc" was stored as one block of three letters and 13 zero bytes, and loses
// those 13 again here. Text that ends in zero characters of its own therefore comes back shorter
// than it was written.
std::optional<std::string> PlayerPrefsEncrypt::Decrypt(std::string_view text) {
  auto bytes = crypto::Base64Decode(text);
  if (!bytes) return std::nullopt;
  auto deciphered = ZeroPaddedAes(false, std::move(*bytes));
  if (!deciphered) return std::nullopt;
  auto plain = crypto::ToText(*deciphered);
  // Strips the zero padding (and any U+0000 the value itself ended with).
  while (!plain.empty() && plain.back() == '\0') plain.pop_back();
  return plain;
}

// Absent and undecipherable both come back as nothing, so the typed getters answer the caller's
// default for either; only the second is logged.
std::optional<std::string> PlayerPrefsEncrypt::StoredText(std::string_view key) {
  const std::string& hash = KeyHash(key);
  if (!engine::PlayerPrefs::HasKey(hash)) return std::nullopt;
  auto plain = Decrypt(engine::PlayerPrefs::GetString(hash, ""));
  if (!plain)
    engine::Log::Warning("PlayerPrefsEncrypt: the stored value of '" + std::string(key) + "' does not decrypt");
  return plain;
}

std::string PlayerPrefsEncrypt::FloatText(float value) {
  // These words are the ones ParseFloat looks for, so the special values survive a write and a
  // read.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  std::string text(buffer, result.ptr);
  // The shortest round-trip form, with an upper-case exponent ("1E+20").
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

// Accepts the text only if the whole of it is one decimal number within the limits: "12x" fails
// because parsing stops before the end, and a number too large for 64 bits fails through the error
// code.
std::optional<int64_t> PlayerPrefsEncrypt::ParseInteger(std::string_view text, int64_t min, int64_t max) {
  text = Trim(text);
  // std::from_chars takes a minus sign but not a plus, so the plus has to go first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size() || value < min || value > max) return std::nullopt;
  return value;
}

// Handles the minus sign itself because std::from_chars refuses one for unsigned types. "-00"
// gives 0, while "-5" and a lone "-" give nothing.
std::optional<uint64_t> PlayerPrefsEncrypt::ParseUnsigned(std::string_view text, uint64_t max) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  if (text.front() == '-') {
    // "-0" is zero; any other negative value does not fit.
    const std::string_view digits = text.substr(1);
    if (!digits.empty() && digits.find_first_not_of('0') == std::string_view::npos) return 0;
    return std::nullopt;
  }
  uint64_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size() || value > max) return std::nullopt;
  return value;
}

std::optional<float> PlayerPrefsEncrypt::ParseFloat(std::string_view text) {
  text = Trim(text);
  if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
  // The symbol is accepted on reading only; FloatText writes the word.
  if (text == "Infinity" || text == "∞") return std::numeric_limits<float>::infinity();
  if (text == "-Infinity" || text == "-∞") return -std::numeric_limits<float>::infinity();
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  float value = 0;
  // Reads the upper-case exponent of FloatText as well as a lower-case one. A number beyond the
  // float range, such as "1E+50", is refused, and GetFloat then answers 0.
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> PlayerPrefsEncrypt::ParseBool(std::string_view text) {
  text = Trim(text);
  // Folds only the stored text, so the word passed in must be lower case. This is what lets the
  // "True" and "False" written by SetBool read back.
  auto equalsIgnoringCase = [&](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
      char c = text[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != word[i]) return false;
    }
    return true;
  };
  if (equalsIgnoringCase("true")) return true;
  if (equalsIgnoringCase("false")) return false;
  return std::nullopt;
}

void PlayerPrefsEncrypt::SetString(std::string_view key, std::string_view value) {
  engine::PlayerPrefs::SetString(GetHash(key), Encrypt(value));
}
// Integers are stored as plain decimal text without their type, so a value may be read through
// another integer getter if it fits there. None of the setters calls Save.
void PlayerPrefsEncrypt::SetInt(std::string_view key, int32_t value) { SetString(key, std::to_string(value)); }
void PlayerPrefsEncrypt::SetUInt(std::string_view key, uint32_t value) { SetString(key, std::to_string(value)); }
void PlayerPrefsEncrypt::SetLong(std::string_view key, int64_t value) { SetString(key, std::to_string(value)); }
void PlayerPrefsEncrypt::SetULong(std::string_view key, uint64_t value) { SetString(key, std::to_string(value)); }
void PlayerPrefsEncrypt::SetFloat(std::string_view key, float value) { SetString(key, FloatText(value)); }
void PlayerPrefsEncrypt::SetBool(std::string_view key, bool value) { SetString(key, value ? "True" : "False"); }

int32_t PlayerPrefsEncrypt::GetInt(std::string_view key, int32_t defaultValue) {
  auto stored = StoredText(key);
  if (!stored) return defaultValue;
  // A stored "3000000000" exceeds the limit of 2147483647, so the result is 0 and not the default.
  auto value = ParseInteger(*stored, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  return value ? static_cast<int32_t>(*value) : 0;
}
uint32_t PlayerPrefsEncrypt::GetUInt(std::string_view key, uint32_t defaultValue) {
  auto stored = StoredText(key);
  if (!stored) return defaultValue;
  auto value = ParseUnsigned(*stored, std::numeric_limits<uint32_t>::max());
  return value ? static_cast<uint32_t>(*value) : 0;
}
int64_t PlayerPrefsEncrypt::GetLong(std::string_view key, int64_t defaultValue) {
  auto stored = StoredText(key);
  if (!stored) return defaultValue;
  auto value = ParseInteger(*stored, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
  return value ? *value : 0;
}
uint64_t PlayerPrefsEncrypt::GetULong(std::string_view key, uint64_t defaultValue) {
  auto stored = StoredText(key);
  if (!stored) return defaultValue;
  auto value = ParseUnsigned(*stored, std::numeric_limits<uint64_t>::max());
  return value ? *value : 0;
}
float PlayerPrefsEncrypt::GetFloat(std::string_view key, float defaultValue) {
  return GetTyped<float>(StoredText(key), defaultValue, &ParseFloat);
}
bool PlayerPrefsEncrypt::GetBool(std::string_view key, bool defaultValue) {
  return GetTyped<bool>(StoredText(key), defaultValue, &ParseBool);
}

std::string PlayerPrefsEncrypt::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string stored = engine::PlayerPrefs::GetString(KeyHash(key), defaultValue);
  // An absent key makes the store hand back the default, which was never enciphered. Without this
  // test it would go through Decrypt and could log a false warning or come back altered.
  if (stored == defaultValue) return std::string(defaultValue);
  auto plain = Decrypt(stored);
  if (!plain) {
    engine::Log::Warning("PlayerPrefsEncrypt: the stored value of '" + std::string(key) + "' does not decrypt");
    return std::string(defaultValue);
  }
  return *plain;
}

bool PlayerPrefsEncrypt::HasKey(std::string_view key) { return engine::PlayerPrefs::HasKey(KeyHash(key)); }
void PlayerPrefsEncrypt::DeleteKey(std::string_view key) { engine::PlayerPrefs::DeleteKey(GetHash(key)); }
// The cached hashes may stay, since they depend on the key names alone.
void PlayerPrefsEncrypt::DeleteAll() { engine::PlayerPrefs::DeleteAll(); }
void PlayerPrefsEncrypt::Save() { engine::PlayerPrefs::Save(); }
