// The hero-shaped fighter in a seeded chapter-1 run of the installed game:
// it is one of the room's opponents, so when it falls after every monster
// of its room its death must open the door. Seed 484, played on the save
// that seed 483 leaves behind (a later visit of the chapter), meets a room
// where the fighter outlives the monsters beside it; the door must open
// there and the run must end instead of standing at the frame cap.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHeroAI.h"
#include "entities/EntityManager.h"
#include "platform/core/Log.h"
#include "support/TestFolder.h"

namespace {

constexpr int kFrameCap = 20000;
// The door opens 2.5 s after the clear test passes; a little more is allowed.
constexpr int kDoorFrames = 200;

// What one run of the chapter showed.
struct FighterRun {
  std::string result;
  // The rooms where the fighter was the last opponent to fall, and of those
  // the ones whose door then opened in time.
  int fighterFellLast = 0;
  int doorOpened = 0;
};

bool Standing(const EntityBase* e) {
  return e != nullptr && !e->GetIsDead() && e->m_EntityData != nullptr && e->m_EntityData->CurrentHP > 0;
}

bool FighterStands(const EntityManager& registry) {
  for (const auto& ref : registry.GetEntities())
    if (Standing(ref.Get()) && dynamic_cast<const EntityHeroAI*>(ref.Get()) != nullptr) return true;
  return false;
}

FighterRun Play(const std::filesystem::path& data, const std::string& seed) {
  FighterRun seen;
  auto parsed = app::ParseOptions({"--headless", "--autopilot", "--seed", seed, "--chapter", "1", "--content",
                                   ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data.string()});
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  if (!parsed.ok()) return seen;
  app::GameApp game(parsed.options);
  EXPECT_TRUE(game.StartHeadless());
  // The frame the fighter fell as the last opponent standing (-1: none
  // waits for its door), and whether it alone stood in the frame before.
  int fellAt = -1;
  bool fighterAlone = false;
  int frame = 0;
  for (; frame < kFrameCap; ++frame) {
    game.StepHeadless();
    if (game.Watcher() != nullptr && game.Watcher()->Over()) break;
    ReleaseManager* release = GameLogic::Release();
    RoomGenerateBase* rooms = GameLogic::RoomSequencer();
    if (release == nullptr || !release->HasEntity() || rooms == nullptr) continue;
    int standing = 0;
    bool fighter = false;
    for (const auto& ref : release->Entity().GetEntities()) {
      if (!Standing(ref.Get())) continue;
      ++standing;
      fighter = dynamic_cast<const EntityHeroAI*>(ref.Get()) != nullptr;
    }
    if (standing == 0 && fighterAlone) {
      ++seen.fighterFellLast;
      fellAt = frame;
    }
    fighterAlone = standing == 1 && fighter;
    // A room where the fighter stands with others: they fall first.
    if (standing > 1 && FighterStands(release->Entity())) {
      for (const auto& ref : release->Entity().GetEntities()) {
        EntityBase* e = ref.Get();
        if (Standing(e) && dynamic_cast<const EntityHeroAI*>(e) == nullptr)
          e->ChangeHPMust(nullptr, -e->m_EntityData->CurrentHP);
      }
    }
    if (fellAt >= 0 && rooms->IsDoorOpen()) {
      if (frame - fellAt <= kDoorFrames) ++seen.doorOpened;
      fellAt = -1;
    }
  }
  seen.result = game.Watcher() != nullptr ? game.Watcher()->Record(frame, 0).result : "none";
  game.Stop();
  return seen;
}

TEST(HeroShapedFighterInGameTest, ARoomWhoseFighterFallsLastOpensItsDoorAndTheRunEnds) {
  engine::Log::SetConsole(false);
  const auto data = TestFolder("hero-shaped-fighter");
  std::filesystem::remove_all(data);
  const FighterRun first = Play(data, "483");
  const FighterRun later = Play(data, "484");
  std::filesystem::remove_all(data);
  engine::Log::SetConsole(true);
  EXPECT_EQ(first.result, "cleared");
  ASSERT_GT(later.fighterFellLast, 0) << "the later run no longer meets a fighter falling last";
  EXPECT_EQ(later.doorOpened, later.fighterFellLast) << "a room stayed shut after its fighter fell";
  EXPECT_EQ(later.result, "cleared") << "the run stood until the frame cap";
}

}  // namespace
