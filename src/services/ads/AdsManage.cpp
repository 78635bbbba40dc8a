// The ad-mediation state and its outcome dispatch, the installed service,
// and the scripts' AdsUtils.
#include "services/ads/AdsManage.h"

#include <memory>

#include "framework/startup/LuaClient.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/ClassCensus.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaRef.h"
#include "platform/script/LuaState.h"
#include "services/ads/AdMediation.h"
#include "services/ads/AdsEvents.h"

namespace {

// Guards only the making and the destroying of the instance. The reference that Instance hands out
// is used without the lock and is good until Reset.
std::mutex gLock;
std::unique_ptr<AdsManage> gInstance;

const char* Flag(bool flag) { return flag ? "true" : "false"; }

}  // namespace

// The methods below still test Installed() for null, so they also work when no service at all has
// been set.
void AdMediation::Install() { Set(std::make_shared<NoAdMediation>()); }

AdsManage& AdsManage::Instance() {
  std::lock_guard<std::mutex> guard(gLock);
  if (!gInstance) {
    gInstance = std::make_unique<AdsManage>();
    // Sits inside the creation branch, so the census hears of each instance made, including a new
    // one after Reset, and not of each access.
    engine::ClassCensus::MadeObject(typeid(AdsManage));
  }
  return *gInstance;
}

// Stored callbacks and sdkInit go with the instance. The next Instance() call makes a fresh one
// that reports not initialised.
void AdsManage::Reset() {
  std::lock_guard<std::mutex> guard(gLock);
  gInstance.reset();
}

// Does nothing once the service has reported completion, or while no service is installed. In the
// second case nothing is remembered, so a later call can still start it.
void AdsManage::InitSDK() {
  if (sdkInit) return;
  AdMediation* service = AdMediation::Installed();
  if (service == nullptr) return;
#if defined(__APPLE__)
  const std::string& key = AppKeyIos;
#else
  const std::string& key = AppKeyOther;
#endif
  // sdkInit turns true only when the service runs this closure, so IsAdsInit() may still be false
  // after InitSDK returns.
  service->Init(key, [this] { SdkInitializationCompletedEvent(); });
  service->TrackNetworkState();
}

void AdsManage::SetUserId(const std::string& id) {
  if (AdMediation* s = AdMediation::Installed()) s->SetUserId(id);
}
void AdsManage::SetDynamicUserId(const std::string& id) {
  if (AdMediation* s = AdMediation::Installed()) s->SetDynamicUserId(id);
}
// With no service the availability questions answer false and the capped questions answer true, so
// either answer tells a script not to show an ad.
bool AdsManage::IsRewardedVideoAvailable() {
  AdMediation* s = AdMediation::Installed();
  return s != nullptr && s->IsRewardedVideoAvailable();
}
bool AdsManage::IsRewardedVideoPlacementCapped(const std::string& placement) {
  AdMediation* s = AdMediation::Installed();
  return s == nullptr || s->IsRewardedVideoPlacementCapped(placement);
}
// The callback is stored before the service is asked, so an outcome reported during the call
// already finds it. It replaces the callback of an earlier show, and with no service it is stored
// but no show starts.
void AdsManage::ShowRewardedVideo(const std::string& placement, Callback callback) {
  adsVideoCB = std::move(callback);
  if (AdMediation* s = AdMediation::Installed()) s->ShowRewardedVideo(placement);
}
bool AdsManage::IsInterstitialAvailable() {
  AdMediation* s = AdMediation::Installed();
  return s != nullptr && s->IsInterstitialReady();
}
bool AdsManage::IsInterstitialPlacementCapped(const std::string& placement) {
  AdMediation* s = AdMediation::Installed();
  return s == nullptr || s->IsInterstitialPlacementCapped(placement);
}
// Uses a slot of its own, so a load that is still running keeps its callback when ShowInterstitial
// or ShowRewardedVideo stores another.
void AdsManage::LoadInterstitial(Callback callback) {
  adsLoadCB = std::move(callback);
  if (AdMediation* s = AdMediation::Installed()) s->LoadInterstitial();
}
void AdsManage::ShowInterstitial(const std::string& placement, Callback callback) {
  adsInterstitialCB = std::move(callback);
  if (AdMediation* s = AdMediation::Installed()) s->ShowInterstitial(placement);
}
// Consent goes out twice: as the service's own setting and as meta-data text, "true" or "false",
// for the network that reads that key.
void AdsManage::SetConsent(bool consent) {
  AdMediation* s = AdMediation::Installed();
  if (s == nullptr) return;
  s->SetConsent(consent);
  s->SetMetaData("AdMob_TFUA", Flag(consent));
}
void AdsManage::SetNotSellMetaData(bool flag) {
  AdMediation* s = AdMediation::Installed();
  if (s == nullptr) return;
  s->SetMetaData("do_not_sell", Flag(flag));
  // The key is built at call time, so a changed SecondNetwork takes effect on the next call. With
  // "partner" it is "partner_coppa".
  s->SetMetaData(SecondNetwork + "_coppa", Flag(flag));
}
void AdsManage::SetChildMetaData(bool flag) {
  AdMediation* s = AdMediation::Installed();
  if (s == nullptr) return;
  s->SetMetaData("is_child_directed", Flag(flag));
  s->SetMetaData("AdMob_TFCD", Flag(flag));
  s->SetMetaData("is_deviceid_optout", Flag(flag));
}

void AdsManage::AdsCallBack(int status, int32_t code, const std::string& text) {
  engine::Log::Info("AdsVideo AdsCallBack status:" + std::to_string(status) + " code:" + std::to_string(code) +
                    " msg:" + text);
  Callback* chosen = nullptr;
  if (status == 3) chosen = &adsVideoCB;
  if (status == 1) chosen = &adsInterstitialCB;
  if (status == 0) chosen = &adsLoadCB;
  // An empty callback, such as Answer makes from a handler that is no function, is skipped here,
  // since calling an empty std::function throws.
  if (chosen != nullptr && *chosen) (*chosen)(code, text);
}

namespace {

// Turns a script function into a callback. The closure keeps its own LuaRef but looks up the main
// state only when it is called, so an outcome that arrives while there is no state is dropped.
AdsManage::Callback Answer(const engine::LuaRef& handler) {
  if (!handler.isFunction()) return {};
  return [handler](int32_t code, std::string text) {
    if (engine::LuaState* state = LuaClient::GetMainState()) state->Call<void>(handler, code, text);
  };
}

// Starts the service and places its event listener in the running scene.
void InitAdSdk() {
  bool placed = false;
  // Looks through the live objects first, because a second listener would hand each outcome to
  // AdsManage twice. Once one is found, the short circuit spares the remaining component lookups.
  for (engine::GameObject* go : engine::GameObject::AllObjects()) placed = placed || go->GetComponent<AdsEvents>();
  if (!placed) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("AdsEvents");
    object->AddComponent<AdsEvents>();
  }
  // Runs even if the listener was already there, so a script can call InitAdSdk again after a
  // start that found no service.
  AdsManage::Instance().InitSDK();
}

// One class function per operation of the ad service but its two handlers.
const bool kAdsFace = ScriptBindings::Face("AdsUtils", R"(
  InitAdSdk IsAdInit SetUserId SetDynamicUserId IsRewardedVideoAvailable IsRewardedVideoPlacementCapped
  ShowRewardedVideo IsInterstitialAvailable IsInterstitialPlacementCapped LoadInterstitial ShowInterstitial
  SetConsent SetNotSellMetaData SetChildMetaData
)");

// The names bound here are the same as in the Face list above, so a new operation has to be added
// to both. Each function fetches Instance() when called and holds no pointer, which keeps the
// bindings usable after AdsManage::Reset.
const bool kAdsBindings = ScriptBindings::Add("AdsUtils", [] {
  engine::LuaBinding::Class<AdsManage>("AdsUtils")
      .Static(
          "InitAdSdk", +[] { InitAdSdk(); })
      .Static(
          "IsAdInit", +[] { return AdsManage::Instance().IsAdsInit(); })
      .Static(
          "SetUserId", +[](std::string id) { AdsManage::Instance().SetUserId(id); })
      .Static(
          "SetDynamicUserId", +[](std::string id) { AdsManage::Instance().SetDynamicUserId(id); })
      .Static(
          "IsRewardedVideoAvailable", +[] { return AdsManage::Instance().IsRewardedVideoAvailable(); })
      .Static(
          "IsRewardedVideoPlacementCapped",
          +[](std::string p) { return AdsManage::Instance().IsRewardedVideoPlacementCapped(p); })
      .Static(
          "ShowRewardedVideo",
          +[](std::string p, engine::LuaRef cb) { AdsManage::Instance().ShowRewardedVideo(p, Answer(cb)); })
      .Static(
          "IsInterstitialAvailable", +[] { return AdsManage::Instance().IsInterstitialAvailable(); })
      .Static(
          "IsInterstitialPlacementCapped",
          +[](std::string p) { return AdsManage::Instance().IsInterstitialPlacementCapped(p); })
      .Static(
          "LoadInterstitial", +[](engine::LuaRef cb) { AdsManage::Instance().LoadInterstitial(Answer(cb)); })
      .Static(
          "ShowInterstitial",
          +[](std::string p, engine::LuaRef cb) { AdsManage::Instance().ShowInterstitial(p, Answer(cb)); })
      .Static(
          "SetConsent", +[](bool f) { AdsManage::Instance().SetConsent(f); })
      .Static(
          "SetNotSellMetaData", +[](bool f) { AdsManage::Instance().SetNotSellMetaData(f); })
      .Static(
          "SetChildMetaData", +[](bool f) { AdsManage::Instance().SetChildMetaData(f); });
});

}  // namespace
