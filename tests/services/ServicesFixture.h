// Services tests start from a reset engine with the game's subsystems
// installed, empty preferences, a muted console and a fixed UTC clock.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/util/DateTime.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "services/SdkManager.h"

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    PlayerPrefsEncrypt::DeleteAll();
    SdkManager::UtcNowTicks = [this] { return now; };
  }
  void TearDown() override {
    PlayerPrefsEncrypt::DeleteAll();
    engine::Engine::Instance().Reset();
    engine::Log::SetConsole(true);
  }

  int64_t now = Zek::Util::DateTime::FromYmdHms(2026, 1, 1).Ticks;
};
