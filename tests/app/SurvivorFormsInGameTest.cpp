// The survivor arena in a running headless game: the monsters its waves
// send are made through the game's own spawner and each is driven by the
// survivor form of its AI where one exists, the plain AI otherwise.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "ai/AIBase.h"
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "entities/EntityMonsterBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "support/TestFolder.h"

namespace {

TEST(SurvivorFormsInGameTest, TheArenasMonstersAreDrivenByTheirSurvivorForms) {
  engine::Log::SetConsole(false);
  const auto data = TestFolder("survivor-forms");
  std::filesystem::remove_all(data);
  auto parsed = app::ParseOptions({"--headless", "--autopilot", "--mode", "survivor", "--seed", "1", "--content",
                                   ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  auto game = std::make_unique<app::GameApp>(parsed.options);
  ASSERT_TRUE(game->StartHeadless());
  // Character id -> the AI class that drives it.
  std::map<int32_t, std::string> drivers;
  const std::map<int32_t, std::string> want = {{3001, "AI3001"},         {3003, "AISurvivor3003"},
                                               {3401, "AISurvivor3401"}, {3405, "AISurvivor3405"},
                                               {3521, "AISurvivor3521"}, {3523, "AISurvivor3523"}};
  for (int frame = 0; frame < 40000 && drivers.size() < want.size(); ++frame) {
    game->StepHeadless();
    if (frame % 30 != 0) continue;
    for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
      if (want.count(m->ClassID) != 0 && m->GetAI() != nullptr) drivers[m->ClassID] = m->GetAI()->mTypeName;
  }
  EXPECT_EQ(drivers, want);
  EXPECT_EQ(game->Stop(), 0);
  game.reset();
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);
}

}  // namespace
