// Render tests start from an empty engine, the default screen and sorting
// layers, and a quiet console.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/render/SortingLayers.h"

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    engine::Screen::Reset();
    engine::SortingLayers::SetLayers({"MapBG", "Default", "Player", "Hit"});
  }
  void TearDown() override {
    engine::Engine::Instance().Reset();
    engine::SortingLayers::SetLayers({});
    engine::Log::SetConsole(true);
  }
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
  }
};
