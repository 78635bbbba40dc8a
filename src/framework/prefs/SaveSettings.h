// The save's secrets as settings: the save-file password and the preference
// cipher's key and IV texts. Each starts at its build value and may be
// replaced once at start-up, before the first save file or preference is
// read; stored data stays readable only while the values stay the same.
#pragma once

#include <string>
#include <string_view>

class SaveSettings {
 public:
  // 31 lower-case letters and digits (the save files' password).
  static const std::string& SavePassword();
  // 32 characters of the Base64 alphabet, used as 32 raw key bytes.
  static const std::string& PrefsKey();
  // 24 Base64 characters that decode to the 16 IV bytes.
  static const std::string& PrefsIV();

  // Replace a value; an empty text restores the build value.
  static void SetSavePassword(std::string_view password);
  static void SetPrefsKey(std::string_view key);
  static void SetPrefsIV(std::string_view iv);
};
