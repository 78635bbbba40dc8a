// The gold dungeon's entity pools in a running gold run: the first batch
// parks the forty monsters drawn for the wave's first group, and every
// spawn takes a parked monster before it makes a new one, so the run plays
// its first batches with those forty objects alone.
#include <gtest/gtest.h>

#include <cstddef>

#include "InGameFixture.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityCacheManager.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "platform/core/GameObject.h"
#include "side_modes/GoldDungeon.h"

namespace {

class DungeonPoolsInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame({"--mode", "gold"}));
    ASSERT_TRUE(StepUntil([] { return Run() != nullptr && Run()->Loop().currentBatch >= 1; }, 4000))
        << "the gold run does not start its first batch";
  }
  static GoldDungeon* Run() { return dynamic_cast<GoldDungeon*>(SurvivorChapter::Current()); }
  // Monsters parked in the run's entity pools.
  static size_t Parked() {
    size_t n = 0;
    for (const auto& [id, queue] : GameLogic::Release()->EntityCache().GetEntitiesList())
      for (const auto& object : queue)
        if (object != nullptr && !object->IsDestroyRequested()) ++n;
    return n;
  }
  // Monster objects in the scene, parked or playing.
  static size_t MonsterObjects() {
    size_t n = 0;
    for (engine::GameObject* o : engine::GameObject::AllObjects())
      if (!o->IsDestroyRequested() && o->GetComponent<EntityMonsterBase>() != nullptr) ++n;
    return n;
  }
};

TEST_F(DungeonPoolsInGameTest, TheFirstBatchParksFortyMonstersAndTheBatchesTakeThemBeforeMakingNewOnes) {
  // Batch 1 (odd, among the first 40) spawns nothing: the forty wait.
  EXPECT_EQ(Parked(), 40u);
  EXPECT_EQ(MonsterObjects(), 40u);
  EXPECT_EQ(Run()->Loop().preLoadGroup, 0);
  // Batches 2, 4 and 6 bring four monsters each, every one a parked one.
  ASSERT_TRUE(StepUntil([] { return Run()->Loop().currentBatch >= 7; }, 1200));
  EntityManager* registry = EntityManager::Current();
  ASSERT_NE(registry, nullptr);
  EXPECT_GE(registry->CurMonsterCount, 1);
  EXPECT_LT(Parked(), 40u);
  // (A monster that dies goes back to its pool, or goes for good when its
  // kind's pool is full: never more than the forty.)
  EXPECT_LE(MonsterObjects(), 40u) << "a spawn made a new monster while parked ones waited";
  // Batch 20 enters the wave's second group, which is not parked again.
  ASSERT_TRUE(StepUntil([] { return Run()->Loop().currentBatch >= 21; }, 1500));
  EXPECT_EQ(Run()->Loop().preLoadGroup, 0);
}

}  // namespace
