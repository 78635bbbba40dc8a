// The ad-mediation events: their log lines and ad-info JSON, the outcome
// dispatch, and the impression and reward revenue reports.
#include "services/ads/AdsEvents.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/Log.h"
#include "services/ads/AdsManage.h"
#include "services/analytics/AnalyticsBackends.h"

namespace {

// Receives the ad service's events, writes each to the log, and passes those that settle a load or
// a show to AdsManage as a kind, a 1 or 0 for success, and the ad's JSON. Start subscribes this
// object to the installed service, so the service has to be set before it. Rewards and impressions
// also report revenue, and small impression amounts gather in the encrypted preferences until
// their sum is large enough to send.
std::string Decimal(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// A default-built JSON value is null, so an empty text keeps its key and shows as null instead of
// "".
nlohmann::ordered_json TextOrNull(const std::string& text) {
  return text.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(text);
}

void LogHandler(const std::string& name, const std::string& json) {
  engine::Log::Info("AdsEvents " + name + " adInfo:" + json);
}

}  // namespace

// Each pointer may be null, and its group of keys is then left out. An error with code 7 and no
// description, passed alone, gives {"errCode":"7","errMsg":null}.
std::string AdsEvents::AdInfoToJsonStr(const AdInfo* info, const AdPlacement* placement, const AdError* error) {
  // Starting from an object makes the result "{}" when all three pointers are null; a default
  // value would print "null". The ordered type keeps the keys in the order they are added.
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  if (info != nullptr) {
    json["auctionId"] = TextOrNull(info->auctionId);
    json["adUnit"] = TextOrNull(info->adUnit);
    json["country"] = TextOrNull(info->country);
    json["ab"] = TextOrNull(info->ab);
    json["segmentName"] = TextOrNull(info->segmentName);
    json["instanceName"] = TextOrNull(info->instanceName);
    json["instanceId"] = TextOrNull(info->instanceId);
    json["precision"] = TextOrNull(info->precision);
    json["encryptedCPM"] = TextOrNull(info->encryptedCPM);
    // Numbers are written as JSON strings. Decimal uses the stream's default six significant
    // digits, so 0.0123456789 becomes "0.0123457" and 0.00001 becomes "1e-05".
    if (info->revenue) json["revenue"] = Decimal(*info->revenue);
    if (info->lifetimeRevenue) json["lifetimeRevenue"] = Decimal(*info->lifetimeRevenue);
  }
  if (error != nullptr) {
    json["errCode"] = std::to_string(error->code);
    json["errMsg"] = TextOrNull(error->description);
  }
  if (placement != nullptr) {
    json["rewardName"] = TextOrNull(placement->rewardName);
    json["placementName"] = TextOrNull(placement->placementName);
    json["rewardAmount"] = std::to_string(placement->rewardAmount);
  }
  // With its default settings dump throws on text that is not valid UTF-8, so the service's texts
  // have to be UTF-8.
  return json.dump();
}

void AdsEvents::Start() {
  engine::Log::Info("AdsEvents Start");
  RegEvent();
}

void AdsEvents::RegEvent() {
  engine::Log::Info("AdsEvents RegEvent");
  // With no service installed nothing is subscribed, and setting one later does not make up for
  // it; RegEvent has to run again. The service gets a bare pointer to this object, which must
  // therefore outlive its events.
  if (AdMediation* service = AdMediation::Installed()) service->Subscribe(this);
}

void AdsEvents::OnApplicationPause(bool paused) {
  engine::Log::Info(std::string("AdsEvents: OnApplicationPause = ") + (paused ? "True" : "False"));
  if (AdMediation* service = AdMediation::Installed()) service->OnApplicationPause(paused);
}

void AdsEvents::RewardedVideoOnAdOpenedEvent(const AdInfo& info) {
  LogHandler("RewardedVideoOnAdOpenedEvent", AdInfoToJsonStr(&info, nullptr, nullptr));
}
void AdsEvents::RewardedVideoOnAdClosedEvent(const AdInfo& info) {
  LogHandler("RewardedVideoOnAdClosedEvent", AdInfoToJsonStr(&info, nullptr, nullptr));
  // Kind 3 is the closing of a rewarded video. It is separate from the reward itself, which is
  // kind 2, so closing alone does not say that a reward was earned.
  AdsManage::Instance().AdsCallBack(3, 1, AdInfoToJsonStr(&info, nullptr, nullptr));
}
void AdsEvents::RewardedVideoOnAdAvailable(const AdInfo& info) {
  LogHandler("RewardedVideoOnAdAvailable", AdInfoToJsonStr(&info, nullptr, nullptr));
}
void AdsEvents::RewardedVideoOnAdUnavailable() { engine::Log::Info("AdsEvents RewardedVideoOnAdUnavailable"); }
void AdsEvents::RewardedVideoOnAdShowFailedEvent(const AdError& error, const AdInfo& info) {
  LogHandler("RewardedVideoOnAdShowFailedEvent", AdInfoToJsonStr(&info, nullptr, &error));
  // Kind 2 with 0: the video could not be shown, so the JSON carries the error next to the ad.
  AdsManage::Instance().AdsCallBack(2, 0, AdInfoToJsonStr(&info, nullptr, &error));
}
void AdsEvents::RewardedVideoOnAdRewardedEvent(const AdPlacement& placement, const AdInfo& info) {
  LogHandler("RewardedVideoOnAdRewardedEvent", AdInfoToJsonStr(&info, &placement, nullptr));
  // The reward outcome goes out before the revenue checks below, so a missing backend or revenue
  // cannot hold it back.
  AdsManage::Instance().AdsCallBack(2, 1, AdInfoToJsonStr(&info, &placement, nullptr));
  // The revenue report needs the ad's revenue; without one nothing is sent.
  AttributionBackend* attribution = AnalyticsBackends::Attribution();
  // Tests only that a revenue is present; a revenue of 0 is still sent.
  if (attribution == nullptr || !info.revenue) return;
  // The values fill the record by position. Most are strings, so swapping two of them would still
  // compile and would send them under the wrong fields.
  attribution->SendAdRevenue({AttributionPlatformName, "USD", *info.revenue, info.instanceId, info.instanceName,
                              info.auctionId, info.adNetwork, placement.placementName, info.adUnit});
}
void AdsEvents::RewardedVideoOnAdClickedEvent(const AdPlacement& placement, const AdInfo& info) {
  LogHandler("RewardedVideoOnAdClickedEvent", AdInfoToJsonStr(&info, &placement, nullptr));
}

void AdsEvents::ImpressionDataReadyEvent(const std::optional<AdImpressionData>& data) {
  engine::Log::Info("AdsEvents: ImpressionDataReadyEvent impressionData = " + (data ? data->text : std::string()));
  // Without data, or data without a revenue, there is nothing to count.
  if (!data || !data->revenue) return;
  // Built once because both impression events below carry the same parameters.
  const std::vector<AnalyticsParam> params{{"ad_platform", AdPlatformName},  {"ad_source", data->adNetwork},
                                           {"ad_unit_name", data->adUnit},   {"ad_format", data->instanceName},
                                           {"currency", std::string("USD")}, {"value", *data->revenue}};
  AnalyticsBackend* analytics = AnalyticsBackends::Analytics();
  if (analytics != nullptr) {
    analytics->LogEvent("ad_impression", params);
    analytics->LogEvent("Ad_Impression_Revenue", params);
  }
  // The running total lives in the preferences, so it carries on across restarts; it starts from 0
  // when nothing is stored.
  const double before = PlayerPrefsEncrypt::GetFloat(kRevenueCache, 0.0f);
  float sum = static_cast<float>(before + *data->revenue);
  // With 0.004 stored, an impression of 0.003 gives 0.007, which is only stored; a further 0.004
  // gives 0.011, which is sent and the total starts again. The comparison is made in double, so a
  // sum that rounds to the float nearest 0.01, slightly below it, is carried over to the next
  // impression.
  if (static_cast<double>(sum) >= 0.01) {
    if (analytics != nullptr) {
      analytics->LogEvent("Total_Ads_Revenue_001",
                          {{"currency", std::string("USD")}, {"value", static_cast<double>(sum)}});
    }
    // The event carries the whole sum and not just 0.01, so nothing is left to carry over.
    sum = 0;
  }
  // Reached on both paths: it stores either the grown total or the 0 that stops the same revenue
  // from being sent twice.
  PlayerPrefsEncrypt::SetFloat(kRevenueCache, sum);
  PlayerPrefsEncrypt::Save();
}

void AdsEvents::InterstitialOnAdReadyEvent(const AdInfo& info) {
  LogHandler("InterstitialOnAdReadyEvent", AdInfoToJsonStr(&info, nullptr, nullptr));
  // Kind 0 is the loading of an interstitial: 1 here, 0 in the load failure below.
  AdsManage::Instance().AdsCallBack(0, 1, AdInfoToJsonStr(&info, nullptr, nullptr));
}
void AdsEvents::InterstitialOnAdLoadFailed(const AdError& error) {
  LogHandler("InterstitialOnAdReadyEvent error", AdInfoToJsonStr(nullptr, nullptr, &error));
  // A failed load has no ad to describe, so the JSON holds only the error keys.
  AdsManage::Instance().AdsCallBack(0, 0, AdInfoToJsonStr(nullptr, nullptr, &error));
}
void AdsEvents::InterstitialOnAdOpenedEvent(const AdInfo& info) {
  LogHandler("InterstitialOnAdOpenedEvent", AdInfoToJsonStr(&info, nullptr, nullptr));
}
void AdsEvents::InterstitialOnAdClickedEvent(const AdInfo& info) {
  LogHandler("InterstitialOnAdClickedEvent", AdInfoToJsonStr(&info, nullptr, nullptr));
}
void AdsEvents::InterstitialOnAdShowSucceededEvent(const AdInfo& info) {
  LogHandler("InterstitialOnAdShowSucceededEvent", AdInfoToJsonStr(&info, nullptr, nullptr));
  // Kind 1 is the showing of an interstitial. Success is reported here and not in the opened
  // event, which only logs, so one show gives one outcome.
  AdsManage::Instance().AdsCallBack(1, 1, AdInfoToJsonStr(&info, nullptr, nullptr));
}
void AdsEvents::InterstitialOnAdShowFailedEvent(const AdError& error, const AdInfo& info) {
  LogHandler("InterstitialOnAdReadyEvent", AdInfoToJsonStr(&info, nullptr, &error));
  AdsManage::Instance().AdsCallBack(1, 0, AdInfoToJsonStr(&info, nullptr, &error));
}
void AdsEvents::InterstitialOnAdClosedEvent(const AdInfo& info) {
  LogHandler("InterstitialOnAdClosedEvent", AdInfoToJsonStr(&info, nullptr, nullptr));
  // The show's outcome has already been reported, so closing reports none; it asks for the next
  // interstitial, because each one has to be loaded before it can be shown.
  AdsManage::Instance().LoadInterstitial(nullptr);
}
