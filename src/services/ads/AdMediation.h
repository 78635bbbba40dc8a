// The ad-mediation service behind AdsManage and AdsEvents: rewarded videos,
// interstitials, consent meta-data and impression revenue, with its events
// raised through an AdMediationEvents listener on whatever thread it uses.
// The desktop installs NoAdMediation (no mediated network: nothing is ever
// available and no event is raised); tests install fakes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

// Sets the contract between the game and an ad network: plain data records, a listener that
// receives events, and an abstract service that takes requests. One service at a time sits in a
// static slot; callers fetch it through Installed and call it directly. Requests return no
// outcome, so the result of a load or a show comes back only through the listener given to
// Subscribe.
struct AdInfo {
  std::string auctionId, adUnit, country, ab, segmentName, adNetwork, instanceName, instanceId, precision, encryptedCPM;
  // Optional, so that a missing revenue differs from a revenue of 0: AdsEvents leaves the JSON key
  // out for the first and writes "0" for the second.
  std::optional<double> revenue;
  std::optional<double> lifetimeRevenue;
};
struct AdPlacement {
  std::string rewardName;
  std::string placementName;
  int rewardAmount = 0;
};
struct AdError {
  int code = 0;
  std::string description;
};
struct AdImpressionData {
  std::string adNetwork, adUnit, instanceName;
  // Without a value here AdsEvents logs the impression but neither sends nor counts it.
  std::optional<double> revenue;
  std::string text;
};

// Every handler is pure virtual, so a listener must implement them all, even those it only logs.
// The records arrive by reference; a handler that needs one later should copy it.
class AdMediationEvents {
 public:
  virtual ~AdMediationEvents() = default;
  virtual void RewardedVideoOnAdOpenedEvent(const AdInfo& info) = 0;
  virtual void RewardedVideoOnAdClosedEvent(const AdInfo& info) = 0;
  virtual void RewardedVideoOnAdAvailable(const AdInfo& info) = 0;
  virtual void RewardedVideoOnAdUnavailable() = 0;
  virtual void RewardedVideoOnAdShowFailedEvent(const AdError& error, const AdInfo& info) = 0;
  virtual void RewardedVideoOnAdRewardedEvent(const AdPlacement& placement, const AdInfo& info) = 0;
  virtual void RewardedVideoOnAdClickedEvent(const AdPlacement& placement, const AdInfo& info) = 0;
  // The data may be empty, so test the optional before reading it.
  virtual void ImpressionDataReadyEvent(const std::optional<AdImpressionData>& data) = 0;
  virtual void InterstitialOnAdReadyEvent(const AdInfo& info) = 0;
  virtual void InterstitialOnAdLoadFailed(const AdError& error) = 0;
  virtual void InterstitialOnAdOpenedEvent(const AdInfo& info) = 0;
  virtual void InterstitialOnAdClickedEvent(const AdInfo& info) = 0;
  virtual void InterstitialOnAdShowSucceededEvent(const AdInfo& info) = 0;
  virtual void InterstitialOnAdShowFailedEvent(const AdError& error, const AdInfo& info) = 0;
  virtual void InterstitialOnAdClosedEvent(const AdInfo& info) = 0;
};

class AdMediation {
 public:
  virtual ~AdMediation() = default;
  virtual void Init(const std::string& appKey, std::function<void()> completed) = 0;
  virtual void TrackNetworkState() = 0;
  // The listener comes as a plain pointer with no ownership passed, so it must stay alive for as
  // long as the service can raise events.
  virtual void Subscribe(AdMediationEvents* events) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetDynamicUserId(const std::string& id) = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
  virtual bool IsRewardedVideoPlacementCapped(const std::string& placement) = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual bool IsInterstitialPlacementCapped(const std::string& placement) = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;
  virtual void SetConsent(bool consent) = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void OnApplicationPause(bool paused) = 0;

  static void Install();
  // Replaces the service and drops this slot's share of the old one, which is destroyed if nobody
  // else holds it. Listeners are not carried over: the new service needs its own Subscribe call.
  static void Set(std::shared_ptr<AdMediation> service) { installed_ = std::move(service); }
  // Null until a service is set, so callers test it first. The pointer does not keep the service
  // alive; fetch it again rather than storing it across a Set.
  static AdMediation* Installed() { return installed_.get(); }

 private:
  static inline std::shared_ptr<AdMediation> installed_;
};

// The desktop: no mediated network. Initialisation completes at once;
// nothing is ever available, so no show starts and no event comes.
class NoAdMediation final : public AdMediation {
 public:
  void Init(const std::string&, std::function<void()> completed) override {
    // Runs before Init returns, so the caller must be ready for it by then. The test is needed
    // because calling an empty std::function throws.
    if (completed) completed();
  }
  void TrackNetworkState() override {}
  void Subscribe(AdMediationEvents*) override {}
  void SetUserId(const std::string&) override {}
  void SetDynamicUserId(const std::string&) override {}
  bool IsRewardedVideoAvailable() override { return false; }
  // Capped agrees with the "not available" answer above, so a caller that checks either one finds
  // that nothing can be shown.
  bool IsRewardedVideoPlacementCapped(const std::string&) override { return true; }
  void ShowRewardedVideo(const std::string&) override {}
  bool IsInterstitialReady() override { return false; }
  bool IsInterstitialPlacementCapped(const std::string&) override { return true; }
  void LoadInterstitial() override {}
  void ShowInterstitial(const std::string&) override {}
  void SetConsent(bool) override {}
  void SetMetaData(const std::string&, const std::string&) override {}
  void OnApplicationPause(bool) override {}
};
