// Framework tests start from an empty engine with a fresh clock and a seeded
// global random; the engine reset puts the links (no pause, the default effect
// quality, no run in progress) back to their defaults.
#pragma once

#include <gtest/gtest.h>

#include "framework/driver/Updater.h"
#include "framework/links/GameLogic.h"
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
    Zek::link::GameLogic::SetRandomSeed(1);
  }
  void TearDown() override {
    Zek::Util::Updater::UpdaterDeinit();
    engine::Engine::Instance().Reset();
    engine::Time::SetTimeScale(1);
    engine::Log::SetConsole(true);
  }

  static void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
  }
};
