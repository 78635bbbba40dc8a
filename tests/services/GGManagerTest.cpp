// The ad hooks' log lines and the switches the scripts see.
#include <string>

#include "framework/LogCapture.h"
#include "framework/ads/GGManager.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaState.h"
#include "services/ServicesFixture.h"

namespace {

using GGManagerTest = ServicesTest;

TEST_F(GGManagerTest, HooksWriteTheirLines) {
  LogCapture log;
  GGManager::showAD(7);
  GGManager::showAD(3);
  GGManager::Log("");
  GGManager::Log("DoReborn");
  ASSERT_EQ(log.lines.size(), 4u);
  EXPECT_EQ(log.lines[0].text, "GGM.showAD7");
  EXPECT_EQ(log.lines[1].text, "GGM.showAD3");
  EXPECT_EQ(log.lines[2].text, "GGM.Log: ");
  EXPECT_EQ(log.lines[3].text, "GGM.Log: DoReborn");
  EXPECT_FALSE(MyAdvertisementManager::OnGetMediaFlag());
}

TEST_F(GGManagerTest, AdsTurnOnOnceOnly) {
  EXPECT_EQ(GGManager::wudian, 0);
  GGManager::getwudian();
  EXPECT_EQ(GGManager::wudian, 1);
  GGManager::wudian = 0;
  GGManager::getwudian();
  EXPECT_EQ(GGManager::wudian, 0);
}

TEST_F(GGManagerTest, ScriptsReadAndWriteTheSwitchesButNotTheTestSwitch) {
  ScriptBindings::RegisterAll();
  engine::LuaState lua;
  ASSERT_TRUE(lua.DoString("GGManager.Level = 5; GGManager.wudian = 2").ok());
  EXPECT_EQ(GGManager::Level, 5);
  EXPECT_EQ(GGManager::wudian, 2);
  LogCapture log;  // the refused write is reported
  // The test switch is read-only: the write fails in the script, the switch stays off.
  lua.DoString("GGManager.isTest = true");
  EXPECT_FALSE(GGManager::isTest);
  EXPECT_TRUE(lua.DoString("assert(GGManager.isTest == false)").ok());
}

}  // namespace
