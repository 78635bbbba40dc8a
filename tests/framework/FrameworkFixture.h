// Framework tests start from an empty engine with a fresh clock, no pause, the
// default effect quality, no run in progress and a seeded global random.
#pragma once

#include <gtest/gtest.h>

#include "framework/driver/Updater.h"
#include "framework/standin/GameLogic.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    Zek::Util::Updater::UpdaterDeinit();
    engine::Engine::Instance().Reset();
    engine::Time::SetTimeScale(1);
    GameLogic::ResetPause();
    GameLogic::EffectQualityLevel = 2;
    GameLogic::mInGame = false;
    GameLogic::SetRandomSeed(1);
  }
  void TearDown() override {
    Zek::Util::Updater::UpdaterDeinit();
    engine::Engine::Instance().Reset();
    engine::Time::SetTimeScale(1);
    GameLogic::ResetPause();
    engine::Log::SetConsole(true);
  }

  static void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
  }
};
