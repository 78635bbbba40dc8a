// AdsManage: the ad-mediation state the scripts drive through AdsUtils: the
// service's start, availability questions, shows for named placements, the
// consent meta-data, and the stored callbacks (code 1 success, 0 failure,
// with the ad-info JSON) that AdsCallBack picks by status: 0 interstitial
// load, 1 interstitial show, 3 rewarded video closed; 2 (reward earned or
// show failed) reaches the log only. Callbacks stay stored after a call.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

class AdsManage {
 public:
  using Callback = std::function<void(int32_t code, std::string text)>;

  static AdsManage& Instance();
  static void Reset();

  void InitSDK();
  bool IsAdsInit() const { return sdkInit; }
  void SetUserId(const std::string& id);
  void SetDynamicUserId(const std::string& id);
  bool IsRewardedVideoAvailable();
  bool IsRewardedVideoPlacementCapped(const std::string& placement);
  void ShowRewardedVideo(const std::string& placement, Callback callback);
  bool IsInterstitialAvailable();
  bool IsInterstitialPlacementCapped(const std::string& placement);
  void LoadInterstitial(Callback callback);
  void ShowInterstitial(const std::string& placement, Callback callback);
  void SetConsent(bool consent);
  void SetNotSellMetaData(bool flag);
  void SetChildMetaData(bool flag);
  void AdsCallBack(int status, int32_t code, const std::string& text);
  void SdkInitializationCompletedEvent() { sdkInit = true; }

  // The two app keys (settings): 9 lower-case hexadecimal characters.
  static inline std::string AppKeyIos = "0a1b2c3d4";
  static inline std::string AppKeyOther = "5e6f7a8b9";
  // The second mediated network, whose children's-privacy key is its name
  // and "_coppa" (a setting).
  static inline std::string SecondNetwork = "partner";

  bool sdkInit = false;
  Callback adsLoadCB;
  Callback adsInterstitialCB;
  Callback adsVideoCB;
};
