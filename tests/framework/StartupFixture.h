// Start-up tests: the framework fixture plus a temporary content folder for
// scripts, an empty memory-only preference store, default screen, quality
// and graphics settings, and the start scenes in the build list.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "LogCapture.h"
#include "framework/startup/DevicePerformanceUtil.h"
#include "framework/startup/LuaConst.h"
#include "framework/startup/StartupScenes.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SystemInfo.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Screen.h"

class StartupTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    root = std::filesystem::temp_directory_path() / ("roomfall-startup-" + std::to_string(getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "scripts");
    UseContent(root);
    engine::PlayerPrefs::SetFile({});
    engine::QualitySettings::Reset();
    engine::Screen::Reset();
    engine::SystemInfo::SetGraphicsDeviceVendorID(0);
    DevicePerformanceUtil::SetEffectQualityReader({});
    ASSERT_TRUE(StartupScenes::Register());
  }
  void TearDown() override {
    FrameworkTest::TearDown();
    engine::PlayerPrefs::SetFile({});
    DevicePerformanceUtil::SetEffectQualityReader({});
    std::filesystem::remove_all(root);
  }

  void UseContent(const std::filesystem::path& content) {
    LuaConst::Configure(content.string(), (root / "data").string());
  }

  void WriteScript(const std::string& relative, const std::string& text) {
    std::filesystem::path path = root / "scripts" / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  // Start scripts that record what reaches them in the global `seen`.
  void WriteRecordingScripts() {
    WriteScript("Tool/utils.lua", R"(
      seen = {}
      function note(text) seen[#seen + 1] = text end
      function seenAt(i) return seen[i] end
      function luaFuncLoader(text, value)
        if text == "boom" then error("entry broke") end
        note("msg " .. text .. " " .. type(value))
        return replyValue
      end)");
    WriteScript("StartScene.lua", R"(
      function OnLevelWasLoaded(i) note("start-hook " .. i) end
      function StartMain() note("StartMain") end)");
    WriteScript("Main.lua", R"(
      function OnLevelWasLoaded(i) note("main-hook " .. i) end
      function Main() note("Main") end)");
  }

  // Loads the first scene and steps until the launchers have run.
  static void StartGame(int frames = 2) {
    engine::SceneManager::LoadScene(StartupScenes::kStartScene);
    Steps(frames);
  }

  std::filesystem::path root;
};
