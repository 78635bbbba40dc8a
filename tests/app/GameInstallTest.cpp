// The game's install list, seen in a headless chapter run: what it fills
// survives the engine reset of the start (the resets put only defaults back),
// and the battle's groups of the update pass are in force.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "battle/BattleFrameOrder.h"
#include "battle/GameLogic.h"
#include "entities/EntityHero.h"
#include "framework/driver/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/UpdateGroups.h"
#include "support/TestFolder.h"

namespace {

TEST(GameInstallTest, TheBattlesFrameOrderHoldsInTheRunningGame) {
  engine::Log::SetConsole(false);
  const auto data = TestFolder("install-test");
  std::filesystem::remove_all(data);
  auto parsed = app::ParseOptions({"--headless", "--autopilot", "--seed", "1", "--content",
                                   ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  app::GameApp game(parsed.options);
  ASSERT_TRUE(game.StartHeadless());
  EntityHero* hero = nullptr;
  for (int frame = 0; frame < 600 && hero == nullptr; ++frame) {
    game.StepHeadless();
    engine::GameObject* self = GameLogic::Self();
    hero = self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
  }
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(engine::UpdateGroups::Of(*Zek::Util::Updater::GetUpdater()), BattleFrameOrder::Driver);
  EXPECT_EQ(engine::UpdateGroups::Of(*hero), BattleFrameOrder::Entities);
  EXPECT_EQ(game.Stop(), 0);
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);
}

}  // namespace
