// The platform services as the running game starts them from its main
// script: the local profile signs in and names the player to the local
// analytics log in the data folder, the ad service starts, the store registers the diamond shop's
// products (sold only by the test store), and the cloud fetcher is placed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "InGameFixture.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/startup/LuaClient.h"
#include "platform/core/FileIO.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/script/LuaState.h"
#include "services/ads/AdsManage.h"
#include "services/cloud/IAMazonS3Manager.h"
#include "services/device/DeviceInfo.h"
#include "services/signin/LocalProfileSignIn.h"
#include "services/store/PurchaseListener.h"
#include "services/windows/ChangeAccountUICtrl.h"
#include "support/TestFolder.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/WindowUI.h"

namespace {

class PlatformServicesInGameTest : public InGameFixture {
 protected:
  void SetUp() override {}
  void TearDown() override {
    unsetenv("ROOMFALL_TEST_STORE");
    unsetenv("XDG_CONFIG_HOME");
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
  // The desktop's store is the local test store, which sells the diamond
  // shop's products.
  EXPECT_TRUE(PurchaseListener::Instance()->isInitialized);
  EXPECT_EQ(PurchaseListener::Instance()->GetAppStore(), "TestStore");
}

// Switched off, the store sells nothing.
TEST_F(PlatformServicesInGameTest, TheStoreSwitchedOffSellsNothing) {
  setenv("ROOMFALL_TEST_STORE", "0", 1);
  ASSERT_NO_FATAL_FAILURE(StartGame());
  Step(5);
  EXPECT_FALSE(PurchaseListener::Instance()->isInitialized);
  EXPECT_EQ(PurchaseListener::Instance()->GetAppStore(), "NotSpecified");
}

// A second player of the machine plays the same data folder under a profile
// of their own: the sign-in asks before it switches, and confirming plays on
// as the signed-in account; the folder's own profile is asked about again.
TEST_F(PlatformServicesInGameTest, ASecondProfileOnTheFolderAsksBeforeItSwitches) {
  const std::filesystem::path config = TestFolder("PlatformServicesProfiles");
  std::filesystem::remove_all(config);
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  ASSERT_NO_FATAL_FAILURE(StartGame());
  Step(30);
  const std::string first = PlayerPrefsEncrypt::GetString("signin_account", "");
  ASSERT_EQ(first, LocalProfileSignIn::ProfileId());
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ChangeAccount));

  ASSERT_NO_FATAL_FAILURE(RestartGame({"--profile", "second"}));
  ASSERT_TRUE(StepUntil([] { return WindowUI::IsWindowOpened(WindowID::WindowID_ChangeAccount); }, 120));
  const std::string second = LocalProfileSignIn::ProfileId();
  EXPECT_NE(second, first);
  EXPECT_TRUE(std::filesystem::exists(config / "roomfall" / "profiles.json"));
  auto* window = dynamic_cast<MediatorBase*>(Facade::Instance()->RetrieveMediator("ChangeAccountMediator").get());
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->Panel(), nullptr);
  auto* ctrl = window->Panel()->GetComponentInChildren<ChangeAccountUICtrl>(true);
  ASSERT_NE(ctrl, nullptr);
  ASSERT_TRUE(ctrl->mTransfer.has_value());
  EXPECT_EQ(PlayerPrefsEncrypt::GetString("signin_account", ""), first);  // nothing switched yet
  ctrl->Button_Sure->onClick();
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ChangeAccount));
  EXPECT_EQ(PlayerPrefsEncrypt::GetString("signin_account", ""), second);
  EXPECT_EQ(Problems("ChangeAccount"), 0);

  // The profile keeps its id; the folder's own profile is another account.
  ASSERT_NO_FATAL_FAILURE(RestartGame({"--profile", "second"}));
  Step(30);
  EXPECT_EQ(LocalProfileSignIn::ProfileId(), second);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ChangeAccount));
  ASSERT_NO_FATAL_FAILURE(RestartGame());
  EXPECT_TRUE(StepUntil([] { return WindowUI::IsWindowOpened(WindowID::WindowID_ChangeAccount); }, 120));
  unsetenv("XDG_CONFIG_HOME");
  std::filesystem::remove_all(config);
}

// The first sign-in of a folder makes its account the saved one, unasked.
TEST_F(PlatformServicesInGameTest, TheFirstSignInRemembersItsAccountWithoutAsking) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  Step(30);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ChangeAccount));
  EXPECT_EQ(PlayerPrefsEncrypt::GetString("signin_account", ""), LocalProfileSignIn::ProfileId());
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

// The main script's state reaches the shared listener and its environment
// name; a name that is no text is refused.
TEST_F(PlatformServicesInGameTest, TheScriptsReachTheStoreListenersEnvironment) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  Step(5);
  engine::LuaState* lua = LuaClient::GetMainState();
  ASSERT_NE(lua, nullptr);
  auto result = lua->DoString(
      "PurchaseListener.environment = 'sandbox'\n"
      "assert(PurchaseListener.Instance() ~= nil and PurchaseListener.environment == 'sandbox')");
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(PurchaseListener::Instance()->environment, "sandbox");
  result = lua->DoString("PurchaseListener.environment = {}", "=face");
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.error.find("bad value for field 'environment' of 'PurchaseListener' (string expected, got table)"),
            std::string::npos)
      << result.error;
  EXPECT_EQ(PurchaseListener::Instance()->environment, "sandbox");

  // A list asked for without a callback keeps the one the script set.
  result =
      lua->DoString("PurchaseListener.GetUnConsumePuchase(function(list) end); PurchaseListener.GetUnConsumePuchase()");
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_TRUE(PurchaseListener::Instance()->consumeCB);
}

// The device facts from the main script are the C++ answers of this machine.
TEST_F(PlatformServicesInGameTest, TheScriptsAskTheDeviceFacts) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  Step(5);
  engine::LuaState* lua = LuaClient::GetMainState();
  ASSERT_NE(lua, nullptr);
  struct Case {
    const char* code;
    std::function<std::string()> expected;
  };
  const std::vector<Case> cases = {
      {"DeviceInfo.Base64Encode('room fall')", [] { return DeviceInfo::Base64Encode("room fall"); }},
      {"DeviceInfo.Base64Decode(DeviceInfo.Base64Encode('room fall'))", [] { return std::string("room fall"); }},
      {"DeviceInfo.Base64Decode('%%%')", [] { return std::string(); }},
      {"DeviceInfo.GetDeviceName() .. '|' .. DeviceInfo.GetOperatingSystem() .. '|' .. "
       "DeviceInfo.GetSystemMemorySize()",
       [] {
         return DeviceInfo::GetDeviceName() + "|" + DeviceInfo::GetOperatingSystem() + "|" +
                std::to_string(DeviceInfo::GetSystemMemorySize());
       }},
      {"DeviceInfo.GetGraphicsDeviceID() .. '|' .. tostring(DeviceInfo.GetGraphicsMultiThreaded())",
       [] {
         return DeviceInfo::GetGraphicsDeviceID() + "|" + (DeviceInfo::GetGraphicsMultiThreaded() ? "true" : "false");
       }},
      {"DeviceInfo.GetAppBuildCode() .. '|' .. DeviceInfo.GetPackageName() .. '|' .. DeviceInfo.GetAndroidID()",
       [] {
         return std::to_string(DeviceInfo::GetAppBuildCode()) + "|" + DeviceInfo::GetPackageName() + "|" +
                DeviceInfo::GetAndroidID();
       }},
      {"DeviceInfo.GetMacAddress() .. '|' .. DeviceInfo.GetProcessorType() .. '|' .. DeviceInfo.GetSocInfo()",
       [] { return "|" + DeviceInfo::GetProcessorType() + "|" + DeviceInfo::GetSocInfo(); }},
      {"DeviceInfo.Instance():GetDeviceModel() .. '|' .. DeviceInfo.Instance():getUniqueDeviceID() .. '|' .. "
       "tostring(DeviceInfo.Instance():showToast()) .. '|' .. tostring(DeviceInfo.GetAndroidJavaObject() ~= nil)",
       [] {
         return DeviceInfo::Instance().GetDeviceModel() + "|" + DeviceInfo::Instance().getUniqueDeviceID() +
                "|false|true";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    auto result = lua->DoString(std::string("__fact = ") + c.code);
    ASSERT_TRUE(result.ok()) << result.error;
    lua_getglobal(lua->L(), "__fact");
    const std::string answer = lua_isstring(lua->L(), -1) ? lua_tostring(lua->L(), -1) : "?";
    lua_pop(lua->L(), 1);
    EXPECT_EQ(answer, c.expected());
  }
  auto result = lua->DoString("DeviceInfo.Base64Encode(nil)", "=face");
  EXPECT_NE(result.error.find("bad argument #1 to 'Base64Encode' (string expected, got nil)"), std::string::npos)
      << result.error;
}

}  // namespace
