/*
 * Keeps the game's global switches in static fields and opens them to the scripts. Constants in
 * the unnamed namespace register the reset function and the script bindings during static
 * initialisation, so no start-up call appears here. Script reads and writes pass through small
 * accessor functions to the same statics that C++ code uses directly. The ad hooks end in a log
 * line.
 */
#include "framework/ads/GGManager.h"

#include <string>

#include "framework/startup/ScriptBindings.h"
#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"
#include "platform/script/LuaBinding.h"

namespace {

const engine::ResetRegistry::Entry kGGManagerReset("framework.GGManager", &GGManager::Reset);

// StaticProperty takes a getter and a setter function, so each plain static field needs this pair
// of wrappers.
int32_t GetWudian() { return GGManager::wudian; }
void SetWudian(int32_t v) { GGManager::wudian = v; }
bool GetIsFirst() { return GGManager::isFirst; }
void SetIsFirst(bool v) { GGManager::isFirst = v; }
bool GetIsTest() { return GGManager::isTest; }
int32_t GetQuality() { return GGManager::Quality; }
void SetQuality(int32_t v) { GGManager::Quality = v; }
int32_t GetLevel() { return GGManager::Level; }
void SetLevel(int32_t v) { GGManager::Level = v; }
// Takes an owning string from the script and passes it on as the string_view that Log expects.
void ScriptLog(std::string text) { GGManager::Log(text); }

// These names match the members bound below; a change to one list belongs in the other too.
const bool kGGFace = ScriptBindings::Face("GGManager", "wudian isFirst isTest Quality Level showAD getwudian Log");

const bool kBindings = ScriptBindings::Add("GGManager", [] {
  engine::LuaBinding::Class<GGManager>("GGManager")
      .StaticProperty("wudian", &GetWudian, &SetWudian)
      .StaticProperty("isFirst", &GetIsFirst, &SetIsFirst)
      // Read-only for the scripts: they ship as data and must not switch the
      // server traffic to local answers.
      .StaticProperty("isTest", &GetIsTest)
      .StaticProperty("Quality", &GetQuality, &SetQuality)
      .StaticProperty("Level", &GetLevel, &SetLevel)
      .Static("showAD", &GGManager::showAD)
      .Static("getwudian", &GGManager::getwudian)
      .Static("Log", &ScriptLog);
});

}  // namespace

void GGManager::showAD(int32_t hook) { engine::Log::Info("GGM.showAD" + std::to_string(hook)); }

void GGManager::getwudian() {
  // isFirst is the latch: after the first call, a wudian set back to 0 stays 0 until isFirst is
  // true again, for instance through Reset.
  if (!isFirst) return;
  isFirst = false;
  wudian = 1;
}

void GGManager::Log(std::string_view text) { engine::Log::Info("GGM.Log: " + std::string(text)); }

// The values repeat the initialisers in the header, so a new default has to be changed in both
// places.
void GGManager::Reset() {
  wudian = 0;
  isFirst = true;
  isTest = false;
  Quality = 0;
  Level = 0;
  MyAdvertisementManager::isFirstInGame = true;
}

void MyAdvertisementManager::OnShowBannerAds() { engine::Log::Info("loading screen: banner advert shown"); }
void MyAdvertisementManager::OnShowInnerAds(int32_t border) {
  engine::Log::Info("MyAdvertisementManager: interstitial ad " + std::to_string(border) + " (none shown)");
}
void MyAdvertisementManager::OnShowNativeAds(int32_t border) {
  engine::Log::Info("MyAdvertisementManager: native interstitial ad " + std::to_string(border) + " (none shown)");
}
void MyAdvertisementManager::OnShowInterVideoAds(int32_t border) {
  engine::Log::Info("MyAdvertisementManager: interstitial video ad " + std::to_string(border) + " (none shown)");
}
void MyAdvertisementManager::OnShowVideoAds() { engine::Log::Info("MyAdvertisementManager: video ad (none shown)"); }
