// The platform services as the running game starts them from its main
// script: the local profile signs in and names the player to the local
// analytics log in the data folder, the ad service starts, the store registers the diamond shop's
// products (sold only by the test store), and the cloud fetcher is placed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "InGameFixture.h"
#include "platform/core/FileIO.h"
#include "services/ads/AdsManage.h"
#include "services/cloud/IAMazonS3Manager.h"
#include "services/signin/LocalProfileSignIn.h"
#include "services/store/PurchaseListener.h"

namespace {

class PlatformServicesInGameTest : public InGameFixture {
 protected:
  void SetUp() override {}
  void TearDown() override {
    unsetenv("ROOMFALL_TEST_STORE");
    InGameFixture::TearDown();
  }
  std::string AnalyticsLog() const { return engine::FileIO::ReadText(data / "analytics.log").value_or(""); }
};

TEST_F(PlatformServicesInGameTest, TheLocalProfileSignsInAndTheAnalyticsLogNamesIt) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  ASSERT_TRUE(StepUntil([this] { return AnalyticsLog().find("attribution start") != std::string::npos; }, 600))
      << AnalyticsLog();
  Step(5);
  const std::string id = LocalProfileSignIn::ProfileId();
  const std::string log = AnalyticsLog();
  EXPECT_EQ(id.rfind("local-", 0), 0u);
  EXPECT_NE(log.find("property currency_code=USD\n"), std::string::npos) << log;
  EXPECT_NE(log.find("crash user " + id + "\n"), std::string::npos) << log;
  EXPECT_NE(log.find("attribution user " + id + "\n"), std::string::npos) << log;
  EXPECT_EQ(Problems("sign-in failed"), 0);
  EXPECT_NE(IAMazonS3Manager::Instance, nullptr);
  // The ad service starts, but with no mediated network nothing is offered.
  EXPECT_TRUE(AdsManage::Instance().IsAdsInit());
  EXPECT_FALSE(AdsManage::Instance().IsRewardedVideoAvailable());
  // The desktop's offline store sells nothing.
  EXPECT_FALSE(PurchaseListener::Instance()->isInitialized);
  EXPECT_EQ(PurchaseListener::Instance()->GetAppStore(), "NotSpecified");
}

TEST_F(PlatformServicesInGameTest, TheTestStoreSellsTheDiamondShopProducts) {
  setenv("ROOMFALL_TEST_STORE", "1", 1);
  ASSERT_NO_FATAL_FAILURE(StartGame());
  Step(5);
  PurchaseListener* store = PurchaseListener::Instance();
  ASSERT_TRUE(store->isInitialized);
  int code = -1;
  std::string text;
  store->BuyProduct("diamond_small", "order-1", [&](int c, std::string t) {
    code = c;
    text = t;
  });
  EXPECT_EQ(code, 1) << text;
  EXPECT_NE(text.find("\"localPrice\":\"0.99\""), std::string::npos) << text;
  ASSERT_EQ(store->pendingProducts.size(), 1u);
  store->ConsumePendingProducts(store->pendingProducts.front().first);
  EXPECT_TRUE(store->pendingProducts.empty());
  code = -1;
  store->BuyProduct("not_in_the_table", "order-2", [&](int c, std::string t) {
    code = c;
    text = t;
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(store->pendingProducts.empty());
}

}  // namespace
