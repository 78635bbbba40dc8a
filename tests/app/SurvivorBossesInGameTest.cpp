// The proving grounds (chapter 9, the second survivor arena) in a run of
// the installed game, its hero unhurt: wave after wave of the shipped plan
// brings its survivor boss, with the drops of its soldier row, driven by the
// survivor form of its AI; in this chapter the reaver sweeps three times and
// the brood queen fires her two late weapons. Each boss is struck down as it
// comes, so that the plan goes on to the next wave.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "InGameFixture.h"
#include "ai/AIBase.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "stage_tables/StageTables.h"
#include "tables/generated/LocalModels.h"

namespace {

int AttacksOf(const AIBase& ai, int32_t attackId) {
  int n = 0;
  auto walk = [&](auto&& self, ActionBasic::ActionBase* a, int depth) -> void {
    if (a == nullptr || depth > 16) return;
    auto all = [&](const std::vector<AIBase::ActionPtr>& list) {
      for (const AIBase::ActionPtr& c : list) self(self, c.get(), depth + 1);
    };
    if (auto* attack = dynamic_cast<AIBase::ActionAttack*>(a)) {
      n += attack->attackId == attackId;
    } else if (auto* s = dynamic_cast<AIBase::ActionSequence*>(a)) {
      all(s->list);
    } else if (auto* c = dynamic_cast<AIBase::ActionChooseIf*>(a)) {
      all(c->list);
    } else if (auto* r = dynamic_cast<AIBase::ActionChooseRandom*>(a)) {
      all(r->actionList);
    } else if (auto* ch = dynamic_cast<AIBase::ActionChoose*>(a)) {
      self(self, ch->ResultTrue.get(), depth + 1);
      self(self, ch->ResultFalse.get(), depth + 1);
    }
  };
  for (const AIBase::ActionPtr& a : ai.GetActionList()) walk(walk, a.get(), 0);
  return n;
}

class SurvivorBossesInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame({"--chapter", "9"}));
    ASSERT_TRUE(StepUntil([] { return Hero() != nullptr; }));
    Hero()->m_EntityData->Modify_Invincible(true);
  }
  void TearDown() override {
    if (EntityHero* hero = Hero()) hero->m_EntityData->Modify_Invincible(false);
    InGameFixture::TearDown();
  }
  static EntityMonsterBase* BossOf(int32_t id) {
    for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
      if (m->ClassID == id && m->m_Type == EntityType::Boss && m->IsAlive() && m->GetAI() != nullptr) return m;
    return nullptr;
  }
};

TEST_F(SurvivorBossesInGameTest, EveryWaveBringsItsSurvivorBossDrivenByItsSurvivorForm) {
  BattleModuleData& run = GameLogic::BattleData();
  ASSERT_TRUE(run.isEnterSurvivor());
  ASSERT_EQ(run.Level_CurrentStage(), 9);
  auto& waves = TableTool::StageTables::Instance().SurvivorWave();
  const int32_t total = waves.GetSurvivorTotalWave(9);
  ASSERT_GT(total, 0);
  auto& tables = TableTool::LocalModelManager::Instance();
  std::set<int32_t> met;
  for (int32_t w = 1; w <= total; ++w) {
    const TableTool::WaveDataInfo* wave = waves.GetSurvivorDataInfo(9, w);
    ASSERT_NE(wave, nullptr) << "wave " << w;
    if (wave->BossID == 0) continue;
    SCOPED_TRACE("wave " + std::to_string(w) + " boss " + std::to_string(wave->BossID));
    EXPECT_NE(tables.Soldier_soldier()->GetBeanById(wave->BossID), nullptr);
    EntityMonsterBase* boss = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (boss = BossOf(wave->BossID)) != nullptr; }, 60 * 120)) << "the boss never came";
    const AIBase& ai = *boss->GetAI();
    EXPECT_EQ(ai.mTypeName, "AISurvivor" + std::to_string(wave->BossID));
    // The still warden of the timed bullets (5528) builds no list: only
    // its own step acts.
    EXPECT_EQ(ai.GetActionList().empty(), wave->BossID == 5528);
    // In chapter 9 the reaver appends its triple sweep, the brood queen
    // fights with her two late weapons.
    if (wave->BossID == 5507) {
      EXPECT_EQ(AttacksOf(ai, 5443), 3);
    }
    if (wave->BossID == 5516) {
      EXPECT_GE(AttacksOf(ai, 5464), 1);
      EXPECT_GE(AttacksOf(ai, 5466), 1);
    }
    met.insert(wave->BossID);
    Step(30);  // a few of its own steps first
    if (EntityMonsterBase* still = BossOf(wave->BossID)) still->ChangeHPMust(Hero(), -still->m_EntityData->MaxHP * 10);
  }
  // The plan holds every survivor boss the arena of chapter 2 does not reach.
  for (int32_t id : {5511, 5512, 5513, 5514, 5515, 5517, 5521, 5523, 5524, 5528, 5539, 5507, 5516})
    EXPECT_EQ(met.count(id), 1u) << id;
  EXPECT_EQ(Problems("Soldier_soldier dont have"), 0);
  EXPECT_EQ(Problems("has no AI class"), 0);
}

// A wave that names a monster with no row (and so no template) is told
// once by its template, which names the id; nothing is made and the waves
// go on.
TEST_F(SurvivorBossesInGameTest, AWaveMonsterWithoutARowIsToldOnceAndNotMade) {
  MapCreator* map = GameLogic::Release()->MapCreatorIfAny();
  ASSERT_NE(map, nullptr);
  for (int i = 0; i < 3; ++i) {
    MapCreator::CreateData d;
    d.entityid = 3997;
    d.x = 1;
    d.y = 1;
    d.v = map->GetRoomXY({1, 0, 1});
    EXPECT_FALSE(map->CreateEntity(d));
  }
  EXPECT_EQ(Problems("Game/Soldier/SoldierNode3997 is missing"), 1);
  Step(120);
  EXPECT_NE(Hero(), nullptr);
}

}  // namespace
