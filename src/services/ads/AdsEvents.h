// AdsEvents: subscribes to the ad-mediation service's events when it starts,
// logs each with its ad-info JSON, hands the outcomes to AdsManage, forwards
// the application's pause state, and reports ad revenue: each impression to
// the analytics, with the running total kept in the encrypted preference
// "TaichiTroasCache" and logged as "Total_Ads_Revenue_001" once it reaches
// 0.01, and each earned reward to the attribution service.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "services/ads/AdMediation.h"

class AdsEvents : public engine::Component, public AdMediationEvents {
 public:
  static constexpr const char* kRevenueCache = "TaichiTroasCache";
  // The mediation service's name as the analytics and as the attribution
  // service expect it (settings).
  static inline std::string AdPlatformName = "local_mediation";
  static inline std::string AttributionPlatformName = "LocalMediation";

  // One JSON object of texts (null for a missing text), no white space.
  static std::string AdInfoToJsonStr(const AdInfo* info, const AdPlacement* placement, const AdError* error);

  void RegEvent();

  void RewardedVideoOnAdOpenedEvent(const AdInfo& info) override;
  void RewardedVideoOnAdClosedEvent(const AdInfo& info) override;
  void RewardedVideoOnAdAvailable(const AdInfo& info) override;
  void RewardedVideoOnAdUnavailable() override;
  void RewardedVideoOnAdShowFailedEvent(const AdError& error, const AdInfo& info) override;
  void RewardedVideoOnAdRewardedEvent(const AdPlacement& placement, const AdInfo& info) override;
  void RewardedVideoOnAdClickedEvent(const AdPlacement& placement, const AdInfo& info) override;
  void ImpressionDataReadyEvent(const std::optional<AdImpressionData>& data) override;
  void InterstitialOnAdReadyEvent(const AdInfo& info) override;
  void InterstitialOnAdLoadFailed(const AdError& error) override;
  void InterstitialOnAdOpenedEvent(const AdInfo& info) override;
  void InterstitialOnAdClickedEvent(const AdInfo& info) override;
  void InterstitialOnAdShowSucceededEvent(const AdInfo& info) override;
  void InterstitialOnAdShowFailedEvent(const AdError& error, const AdInfo& info) override;
  void InterstitialOnAdClosedEvent(const AdInfo& info) override;

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
};
