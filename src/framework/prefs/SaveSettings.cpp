/*
 * Holds the preference key and IV texts in one process-wide object and passes the save password
 * through to FileUtils, which owns it. The getters return references to the live strings, so a
 * later setter call changes what an earlier caller sees.
 */
#include "framework/prefs/SaveSettings.h"

#include "framework/files/FileUtils.h"

namespace {

struct Values {
  std::string prefsKey = ROOMFALL_PREFS_KEY_DEFAULT;
  std::string prefsIV = ROOMFALL_PREFS_IV_DEFAULT;
};

// Built on first use, so static initialisers elsewhere may already call the accessors.
Values& Current() {
  static Values values;
  return values;
}

}  // namespace

// The save password lives with the save files (FileUtils); this is its face
// for the save's own code.
const std::string& SaveSettings::SavePassword() { return FileUtils::EncryptKey; }
const std::string& SaveSettings::PrefsKey() { return Current().prefsKey; }
const std::string& SaveSettings::PrefsIV() { return Current().prefsIV; }

void SaveSettings::SetSavePassword(std::string_view password) {
  FileUtils::EncryptKey = password.empty() ? std::string(ROOMFALL_SAVE_PASSWORD_DEFAULT) : std::string(password);
}
void SaveSettings::SetPrefsKey(std::string_view key) {
  Current().prefsKey = key.empty() ? std::string(ROOMFALL_PREFS_KEY_DEFAULT) : std::string(key);
}
void SaveSettings::SetPrefsIV(std::string_view iv) {
  Current().prefsIV = iv.empty() ? std::string(ROOMFALL_PREFS_IV_DEFAULT) : std::string(iv);
}
