// The hero's auto-pilot in a seeded chapter-1 run of the installed game: a
// monster pressed flat against a stone stands in a stone cell, so no route
// leads to its own cell and the pilot's path move heads for the open cells
// around it. Seed 340 meets that on its way through the chapter; the pilot
// must walk to such a monster and the run must end instead of standing at
// the frame cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "ai/AIBase.h"
#include "ai/hero/AIHeroAuto.h"
#include "ai/hero/AIMove3046.h"
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityHero.h"
#include "maps/FindPath.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "support/TestFolder.h"

namespace {

EntityHero* RunHero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
}

TEST(AutoPilotPathInGameTest, ThePilotWalksToAMonsterStandingInAStoneCellAndTheRunEnds) {
  engine::Log::SetConsole(false);
  const auto data = TestFolder("autopilot-path");
  std::filesystem::remove_all(data);
  auto parsed = app::ParseOptions({"--headless", "--autopilot", "--seed", "340", "--chapter", "1", "--content",
                                   ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  // The moves toward a walled-in target: how many, and the farthest the end
  // of such a route lay from its target.
  int walledIn = 0;
  float farthestEnd = 0;
  bool over = false;
  {
    app::GameApp game(parsed.options);
    ASSERT_TRUE(game.StartHeadless());
    for (int frame = 0; frame < 20000 && !over; ++frame) {
      game.StepHeadless();
      over = game.Watcher() != nullptr && game.Watcher()->Over();
      EntityHero* hero = RunHero();
      ReleaseManager* release = GameLogic::Release();
      MapCreator* map = release != nullptr ? release->MapCreatorIfAny() : nullptr;
      if (hero == nullptr || hero->m_AIBase == nullptr || map == nullptr) continue;
      for (const AIBase::ActionPtr& a : hero->m_AIBase->GetActionList()) {
        auto* move = dynamic_cast<AIMove3046*>(a.get());
        EntityBase* target = move != nullptr ? move->target.Get() : nullptr;
        if (target == nullptr || !move->IsInit() || move->IsEnd() || move->findpath.empty()) continue;
        FindPath::Node* cell = release->Path().GetItemByReverseXY(target->position(), true);
        if (cell == nullptr || !cell->isWall) continue;
        ++walledIn;
        const FindPath::Node& last = move->findpath.back();
        farthestEnd =
            std::max(farthestEnd, (map->GetReverseWorldPosition(last.x, last.y) - target->position()).Magnitude());
      }
    }
    game.Stop();
  }
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);
  ASSERT_GT(walledIn, 0) << "the run no longer meets a monster in a stone cell";
  // The route ends beside the stone: the flood around the target takes the
  // 37 cells nearest to it, within three cells along each axis (1 apart
  // along x, 1.23 along z). The same cells mirrored across the room lie
  // about 12 away in this room.
  EXPECT_LT(farthestEnd, 4.8f) << "walled-in moves: " << walledIn;
  EXPECT_TRUE(over) << "the run stood until the frame cap";
}

}  // namespace
