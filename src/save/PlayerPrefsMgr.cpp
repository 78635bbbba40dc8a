/*
 * Each counter is read from the encrypted preferences when it is constructed and written back only
 * by flush(). Reset drops the holder without flushing, so changes that must last need a flush()
 * before it.
 */
#include "save/PlayerPrefsMgr.h"

#include <memory>

#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/ResetRegistry.h"

namespace {
// A static inside the function is built on first use, whatever the order in which files initialise
// their globals.
std::unique_ptr<PlayerPrefsMgr>& Holder() {
  static std::unique_ptr<PlayerPrefsMgr> holder;
  return holder;
}
const engine::ResetRegistry::Entry kPlayerPrefsMgrReset("save.PlayerPrefsMgr", &PlayerPrefsMgr::Reset);
}  // namespace

PlayerPrefsMgr& PlayerPrefsMgr::Instance() {
  if (!Holder()) Holder() = std::make_unique<PlayerPrefsMgr>();
  return *Holder();
}

void PlayerPrefsMgr::Reset() { Holder().reset(); }

PlayerPrefsMgr::PrefDataInt::PrefDataInt(std::string_view n) : PrefDataBase(n) {
  // The base has already added the prefix to name; a counter never stored starts at 0.
  value = PlayerPrefsEncrypt::GetInt(name, 0);
}

void PlayerPrefsMgr::PrefDataInt::OnFlush() { PlayerPrefsEncrypt::SetInt(name, value); }
