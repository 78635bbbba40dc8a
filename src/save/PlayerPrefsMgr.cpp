#include "save/PlayerPrefsMgr.h"

#include "framework/prefs/PlayerPrefsEncrypt.h"

PlayerPrefsMgr::PrefDataInt::PrefDataInt(std::string_view n) : PrefDataBase(n) {
  value = PlayerPrefsEncrypt::GetInt(name, 0);
}

void PlayerPrefsMgr::PrefDataInt::OnFlush() { PlayerPrefsEncrypt::SetInt(name, value); }
