// The ad-mediation adapter: outcome dispatch by status (a rewarded video's
// callback only at its close), the reload after an interstitial closes, the
// consent meta-data, the ad-info JSON, and the impression revenue total.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ServicesFixture.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "services/ads/AdMediation.h"
#include "services/ads/AdsEvents.h"
#include "services/ads/AdsManage.h"
#include "services/analytics/AnalyticsBackends.h"

namespace {

// Records what it is asked to do and raises no ad event by itself, so each test plays the network
// by calling the handlers on AdsEvents. Both availability checks say yes and both capping checks
// say no, so neither gives a reason to refuse a show.
class FakeMediation final : public AdMediation {
 public:
  void Init(const std::string& key, std::function<void()> completed) override {
    keys.push_back(key);
    // The completion callback is kept, not run, so the test decides when initialisation finishes.
    done = completed;
  }
  void TrackNetworkState() override {}
  void Subscribe(AdMediationEvents* e) override { events = e; }
  void SetUserId(const std::string&) override {}
  void SetDynamicUserId(const std::string&) override {}
  bool IsRewardedVideoAvailable() override { return true; }
  bool IsRewardedVideoPlacementCapped(const std::string&) override { return false; }
  void ShowRewardedVideo(const std::string& p) override { shows.push_back(p); }
  bool IsInterstitialReady() override { return true; }
  bool IsInterstitialPlacementCapped(const std::string&) override { return false; }
  void LoadInterstitial() override { ++loads; }
  void ShowInterstitial(const std::string& p) override { shows.push_back(p); }
  void SetConsent(bool) override {}
  void SetMetaData(const std::string& k, const std::string& v) override { meta.push_back(k + "=" + v); }
  void OnApplicationPause(bool) override {}

  std::vector<std::string> keys, shows, meta;
  std::function<void()> done;
  AdMediationEvents* events = nullptr;
  int loads = 0;
};

// Keeps one name and value pair per logged event, in call order, so tests can count events and
// read amounts.
class EventLog final : public AnalyticsBackend {
 public:
  void CheckDependencies(std::function<void(bool, std::string)>) override {}
  void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override {
    // -1 marks an event without a "value" parameter. A "value" that holds another type than double
    // makes std::get throw, which fails the test.
    double value = -1;
    for (const auto& p : params) {
      if (p.name == "value") value = std::get<double>(p.value);
    }
    events.emplace_back(name, value);
  }
  void SetUserProperty(const std::string&, const std::string&) override {}
  void SetCrashKey(const std::string&, const std::string&) override {}
  void SetCrashUserId(const std::string&) override {}
  std::vector<std::pair<std::string, double>> events;
};

struct Got {
  std::vector<std::pair<int, std::string>> calls;
  AdsManage::Callback Take() {
    // The callback captures this, so the Got has to stay in place, neither moved nor destroyed,
    // for as long as an event can still reach the callback.
    return [this](int32_t c, std::string t) { calls.emplace_back(c, t); };
  }
};

class AdsMediationTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    service = std::make_shared<FakeMediation>();
    // Both fakes are installed before the AdsEvents component is created and the engine stepped,
    // so the component finds them from its first moment. The first test relies on this when it
    // expects the fake to hold this component as its subscriber.
    AdMediation::Set(service);
    analytics = std::make_shared<EventLog>();
    AnalyticsBackends::Set(analytics, nullptr, nullptr);
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("AdsEvents");
    events = object->AddComponent<AdsEvents>();
    engine::Engine::Instance().Step();
  }
  void TearDown() override {
    AnalyticsBackends::Reset();
    AdsManage::Reset();
    ServicesTest::TearDown();
  }
  std::shared_ptr<FakeMediation> service;
  std::shared_ptr<EventLog> analytics;
  AdsEvents* events = nullptr;
};

TEST_F(AdsMediationTest, ARewardedVideoAnswersOnceAtItsClose) {
  ASSERT_EQ(service->events, events);
  Got got;
  AdsManage::Instance().ShowRewardedVideo("keys", got.Take());
  AdInfo info;
  info.instanceName = "house";
  events->RewardedVideoOnAdRewardedEvent({"Key", "keys", 1}, info);
  // The reward alone must not answer the caller; the close that follows delivers code 1 with the
  // ad info as JSON text.
  EXPECT_TRUE(got.calls.empty());
  events->RewardedVideoOnAdClosedEvent(info);
  ASSERT_EQ(got.calls.size(), 1u);
  EXPECT_EQ(got.calls[0].first, 1);
  EXPECT_EQ(nlohmann::json::parse(got.calls[0].second)["instanceName"], "house");

  Got failed;
  AdsManage::Instance().ShowRewardedVideo("keys", failed.Take());
  events->RewardedVideoOnAdShowFailedEvent({509, "no fill"}, info);
  // A failed show leaves this callback unanswered, unlike the interstitial's, which gets code 0.
  EXPECT_TRUE(failed.calls.empty());
}

TEST_F(AdsMediationTest, AnInterstitialCloseReloadsWithoutTheOldCallback) {
  Got load;
  Got show;
  AdsManage::Instance().LoadInterstitial(load.Take());
  events->InterstitialOnAdReadyEvent({});
  AdsManage::Instance().ShowInterstitial("level_end", show.Take());
  events->InterstitialOnAdShowSucceededEvent({});
  events->InterstitialOnAdClosedEvent({});
  // One load comes from the explicit LoadInterstitial, the second from the close.
  EXPECT_EQ(service->loads, 2);
  events->InterstitialOnAdReadyEvent({});
  // The second ready event belongs to the reload, so the load callback stays at the single call it
  // got from the first.
  EXPECT_EQ(load.calls.size(), 1u);
  ASSERT_EQ(show.calls.size(), 1u);
  EXPECT_EQ(show.calls[0].first, 1);
  events->InterstitialOnAdShowFailedEvent({1, "x"}, {});
  ASSERT_EQ(show.calls.size(), 2u);  // the stored callback is kept
  EXPECT_EQ(show.calls[1].first, 0);
}

TEST_F(AdsMediationTest, InitialisesOnceAndSetsTheConsentKeys) {
  AdsManage::Instance().InitSDK();
  // Checked before the call below, because calling an empty std::function throws.
  ASSERT_TRUE(service->done);
  service->done();
  AdsManage::Instance().InitSDK();
  // The second InitSDK comes after completion and must not reach the service again, so still one
  // key is recorded.
  EXPECT_EQ(service->keys.size(), 1u);
  EXPECT_EQ(service->keys[0].size(), 9u);
  AdsManage::Instance().SetChildMetaData(false);
  AdsManage::Instance().SetConsent(true);
  const std::vector<std::string> meta{"is_child_directed=false", "AdMob_TFCD=false", "is_deviceid_optout=false",
                                      "AdMob_TFUA=true"};
  // The vectors are compared element by element, so an extra, missing or reordered write fails the
  // test.
  EXPECT_EQ(service->meta, meta);
}

TEST_F(AdsMediationTest, AdInfoJsonKeepsItsKeyOrderAndNulls) {
  AdInfo info;
  info.auctionId = "a1";
  info.revenue = 0.5;
  const AdError error{7, "late"};
  const AdPlacement placement{"Gold", "wheel", 3};
  // Compared as text, not as parsed JSON, so key order counts. Unset fields appear as null, and
  // numbers are written as strings: revenue 0.5 becomes "0.5" and error code 7 becomes "7".
  EXPECT_EQ(AdsEvents::AdInfoToJsonStr(&info, &placement, &error),
            R"({"auctionId":"a1","adUnit":null,"country":null,"ab":null,"segmentName":null,"instanceName":null,)"
            R"("instanceId":null,"precision":null,"encryptedCPM":null,"revenue":"0.5","errCode":"7","errMsg":"late",)"
            R"("rewardName":"Gold","placementName":"wheel","rewardAmount":"3"})");
  EXPECT_EQ(AdsEvents::AdInfoToJsonStr(nullptr, nullptr, nullptr), "{}");
}

TEST_F(AdsMediationTest, ImpressionRevenueIsTotalledUntilItReachesOneCent) {
  auto impression = [](double revenue) {
    AdImpressionData data;
    data.revenue = revenue;
    return std::optional<AdImpressionData>(data);
  };
  // Filters by name because each impression also logs other events to the same list.
  auto totals = [this] {
    std::vector<double> values;
    for (const auto& [name, value] : analytics->events) {
      if (name == "Total_Ads_Revenue_001") values.push_back(value);
    }
    return values;
  };
  events->ImpressionDataReadyEvent(impression(0.004));
  EXPECT_TRUE(totals().empty());
  // 0.004 is below 0.01, so it is only stored in the preferences. The default of -1 tells a
  // missing entry from a stored amount.
  EXPECT_NEAR(PlayerPrefsEncrypt::GetFloat(AdsEvents::kRevenueCache, -1), 0.004, 1e-6);
  events->ImpressionDataReadyEvent(impression(0.007));
  ASSERT_EQ(totals().size(), 1u);
  // 0.004 carried over plus 0.007 gives 0.011, which passes 0.01: the whole sum is logged, not
  // just the last impression, and the stored amount returns to 0.
  EXPECT_NEAR(totals()[0], 0.011, 1e-6);
  EXPECT_EQ(PlayerPrefsEncrypt::GetFloat(AdsEvents::kRevenueCache, -1), 0.0f);
  events->ImpressionDataReadyEvent(impression(0.02));
  ASSERT_EQ(totals().size(), 2u);
  // 0.02 passes the threshold alone. A total of 0.031 here would mean the earlier sum had not been
  // cleared.
  EXPECT_NEAR(totals()[1], 0.02, 1e-6);
  // No data, or no revenue: nothing counted.
  events->ImpressionDataReadyEvent(std::nullopt);
  events->ImpressionDataReadyEvent(AdImpressionData{});
  EXPECT_EQ(analytics->events.size(), 8u);  // three impressions of two events, two totals
}

}  // namespace
