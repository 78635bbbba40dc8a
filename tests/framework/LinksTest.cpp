// The links from the base up to the battle and the services: the faces
// forward to whatever the higher subsystem installed, the defaults keep the
// stand-in behaviour, and one engine reset puts every link back.
#include <gtest/gtest.h>

#include <vector>

#include "FrameworkFixture.h"
#include "LogCapture.h"
#include "framework/links/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Time.h"

using Zek::link::GameLogic;
using Zek::link::GameLogicLink;
using Zek::link::SdkManager;
using Zek::link::SdkManagerLink;

using LinksTest = FrameworkTest;

TEST_F(LinksTest, DefaultsCountThePauseAndDrawFromTheSeededGenerator) {
  EXPECT_FALSE(GameLogic::Paused());
  GameLogic::SetPause(true);
  GameLogic::SetPause(true);
  GameLogic::SetPause(false);
  // The default pause is a count, not a flag: two requests make 2, one release leaves 1, and the
  // game stays paused until the second release brings it to 0.
  EXPECT_TRUE(GameLogic::Paused());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  GameLogic::SetPause(false);
  EXPECT_FALSE(GameLogic::Paused());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  EXPECT_EQ(GameLogic::Random(5, 5), 5);
  // An empty or reversed range gives the lower argument back, so (5, 5) is 5 and (7, 3) is 7.
  EXPECT_EQ(GameLogic::Random(7, 3), 7);
  GameLogic::SetRandomSeed(99);
  std::vector<int32_t> first;
  for (int i = 0; i < 20; ++i) first.push_back(GameLogic::Random(-3, 4));
  GameLogic::SetRandomSeed(99);
  // The same seed must repeat the same 20 draws, and the upper bound is exclusive: (-3, 4) can
  // give -3 up to 3.
  for (int i = 0; i < 20; ++i) {
    const int32_t r = GameLogic::Random(-3, 4);
    EXPECT_EQ(r, first[i]);
    EXPECT_GE(r, -3);
    EXPECT_LT(r, 4);
  }
}

TEST_F(LinksTest, InstalledHooksAnswerThroughTheFaces) {
  std::vector<std::string> reports;
  int pauses = 0;
  // Taken by reference because the hooks have to be set on the installed link itself; a copy would
  // leave the faces answering with the defaults. Some hooks capture this test's locals, and the
  // fixture's engine reset takes them out again.
  auto& game = GameLogicLink::Get();
  game.Random = [](int32_t min, int32_t) { return min + 1; };
  game.InGame = [] { return true; };
  game.EffectQualityLevel = [] { return 0; };
  game.SetPause = [&](bool pause) { pauses += pause ? 1 : -1; };
  SdkManagerLink::Get().Bugly_Report = [&](std::string_view name, std::string_view message, std::string_view stack) {
    reports.push_back(std::string(name) + "|" + std::string(message) + "|" + std::string(stack));
  };

  EXPECT_EQ(GameLogic::Random(10, 20), 11);
  EXPECT_TRUE(GameLogic::InGame());
  EXPECT_EQ(GameLogic::EffectQualityLevel(), 0);
  GameLogic::SetPause(true);
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);  // the installed pause decides, not the default
  SdkManager::Bugly_Report("Tag", "text");
  // Without a stack argument the hook receives an empty one, which leaves the closing "|" with
  // nothing after it.
  EXPECT_EQ(reports, std::vector<std::string>{"Tag|text|"});
}

TEST_F(LinksTest, OneEngineResetPutsEveryLinkBack) {
  GameLogicLink::Get().Random = [](int32_t, int32_t) { return 42; };
  SdkManagerLink::Get().Bugly_Report = [](std::string_view, std::string_view, std::string_view) {};
  // State set through the faces is changed as well as the installed hooks, so the reset has both
  // kinds to undo.
  GameLogic::SetInGame(true);
  GameLogic::SetEffectQualityLevel(0);
  GameLogic::SetPause(true);
  int extra = 0;
  engine::ResetRegistry::Add("LinksTest.extra", [&] { ++extra; });

  engine::Engine::Instance().Reset();
  // The entry is nulled while extra is still alive. TearDown resets the engine again after this
  // body has returned, and the lambda would then write through a dangling reference.
  engine::ResetRegistry::Add("LinksTest.extra", nullptr);

  EXPECT_EQ(extra, 1);
  EXPECT_FALSE(GameLogic::InGame());
  EXPECT_EQ(GameLogic::EffectQualityLevel(), 2);
  EXPECT_FALSE(GameLogic::Paused());
  // The range is wide so that the default generator is very unlikely to draw the removed hook's 42
  // by chance.
  EXPECT_NE(GameLogic::Random(0, 1000000), 42);
  LogCapture log;
  SdkManager::Bugly_Report("Name", "Msg", "at here");
  EXPECT_TRUE(log.Contains("ErrName:Name Msg:Msg StackTrace:at here"));
}
