// The bosses 5020 to 5023 and those built on them in a fixture room: the
// crowd boss's branches at their thresholds, the egg layer's health gate,
// the rebuilt wanderer's laps and the second choice of the egg layer's heirs.
#include <set>

#include "BossRun.h"
#include "ai/bosses/AIBosses5020To5041.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "maps/MapCreator.h"

namespace aitest {
namespace {

class EggBossesTest : public BossRunTest {
 protected:
  // Monsters of the class made through the room until `n` fighters are up.
  void Fill(int32_t classId, int32_t n) {
    EntityManager* manager = EntityManager::Current();
    ASSERT_NE(manager, nullptr);
    for (int i = 0; i < 20 && manager->GetActiveEntityCount() < n; ++i)
      map->CreateEntityCall(classId, static_cast<float>(i % 4) - 2, -3, false, false);
    ASSERT_EQ(manager->GetActiveEntityCount(), n);
  }
};

TEST_F(EggBossesTest, TheCrowdBossTakesItsBranchByTheCountAndItsHealth) {
  Summonable({3048});
  struct Case {
    const char* name;
    int32_t active;  // live fighters up, the default monsterCount is 4
    int64_t hp;      // of 1000
    std::set<std::vector<std::string>> firstActs;
  };
  const std::string wander = Mv("AIMoveRandom"), follow = Mv("AIMoveFollowWithDistanceOrTime");
  const Case cases[] = {
      {"exactly 4 up: quiet, wanders", 4, 1000, {{Wp(5350), Wp(5351), wander}, {Wp(5350), Wp(5352), wander}}},
      {"one up: quiet, follows", 1, 1000, {{Wp(5350), Wp(5351), follow}, {Wp(5350), Wp(5352), follow}}},
      {"quiet at half health: wanders", 3, 500, {{Wp(5350), Wp(5351), wander}, {Wp(5350), Wp(5352), wander}}},
      {"crowded above half: the move step", 5, 600, {{wander, Wp(5353)}}},
      {"crowded at half: strike or skill five", 5, 500, {{Wp(5353)}, {follow}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StopAll();
    for (EntityMonsterBase* e : Made()) e->ChangeHP(nullptr, -1000000);
    Steps(2);
    Record().clear();
    Fill(3048, c.active);
    EntityBase* m = MakeEntity(5020, 0, 0);
    m->m_EntityData->MaxHP = 1000;
    m->m_EntityData->CurrentHP = c.hp;
    auto ai = Run("AI5020", m);
    const size_t n = c.firstActs.begin()->size();
    const auto acts = Until(n);
    ASSERT_GE(acts.size(), n);
    EXPECT_TRUE(c.firstActs.count(std::vector<std::string>(acts.begin(), acts.begin() + static_cast<long>(n))))
        << acts[0] << " " << (n > 1 ? acts[1] : "");
    ai->DeInit();
  }
}

TEST_F(EggBossesTest, TheCrowdBossHeirShootsFarOnlyWhenTheHeroIsSixOrMoreAway) {
  MakeBattle()->Entity().SetSelf(hero);
  Summonable({3048});
  struct Case {
    float z;  // the hero stands at z = 5
    std::set<std::string> closers;
  };
  for (const Case& c : {Case{-2, {Wp(5524)}}, Case{1, {Wp(5353), Mv("AIMoveFollowWithDistanceOrTime")}}}) {
    SCOPED_TRACE("z " + std::to_string(c.z));
    StopAll();
    Record().clear();
    EntityBase* m = MakeEntity(5041, 0, c.z);
    auto ai = Run("AI5041", m);
    MarkLaps(*ai);
    std::set<std::string> closers;
    for (const auto& lap : RunLaps(10)) {
      ASSERT_FALSE(lap.empty());
      closers.insert(lap.back());
    }
    for (const std::string& a : closers) EXPECT_TRUE(c.closers.count(a)) << a;
    ai->DeInit();
  }
}

TEST_F(EggBossesTest, TheEggLayerWaitsFor30PercentAndForTheFieldToBeClear) {
  Summonable({4001});
  EntityBase* m = MakeEntity(5023, 0, 0);
  m->m_EntityData->MaxHP = 1000;
  m->m_EntityData->CurrentHP = 1000;
  auto ai = Run("AI5023", m);
  auto* boss = static_cast<AI5023*>(ai.get());
  MarkLaps(*ai);
  struct Lap {
    int64_t hp;
    bool eggOut;  // an egg stands on the field
    bool laid;
    int64_t counted;  // the remembered HP after the lap
  };
  const Lap laps[] = {
      {800, false, false, 1000}, {700, false, true, 700}, {400, true, false, 400},
      {200, false, false, 400},  {100, false, true, 100},
  };
  for (const Lap& l : laps) {
    SCOPED_TRACE("hp " + std::to_string(l.hp));
    for (EntityMonsterBase* e : Made()) e->ChangeHP(nullptr, -1000000);
    Steps(2);
    if (l.eggOut) map->CreateEntityCall(4001, -3, -3, false, false);
    m->m_EntityData->CurrentHP = l.hp;
    const size_t done = Laps(Acts()).size();
    RunLaps(done + 1);
    const auto lap = Laps(Acts()).back();
    EXPECT_EQ(lap.back() == Wp(5378), l.laid);
    EXPECT_EQ(boss->curHp, l.counted);
  }
  ai->DeInit();
}

TEST_F(EggBossesTest, TheWandererDrawsEachLapAndTheHeirsSecondChoiceTakesSkillFive) {
  EntityBase* m = MakeEntity(5022, 0, 0);
  auto ai = Run("AI5022", m);
  // Every lap ends with its one attack: the wanders before it are its own.
  for (int i = 0; i < 100000 && CountOf(Acts(), Wp(5050)) + CountOf(Acts(), Wp(5052)) < 40; ++i) Steps(1);
  std::set<int> wanders;
  std::set<std::string> attacks;
  int run = 0;
  for (const std::string& a : Acts()) {
    if (a == Mv("AIMove1002")) {
      ++run;
      continue;
    }
    attacks.insert(a);
    wanders.insert(run);
    run = 0;
  }
  EXPECT_EQ(wanders, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(attacks, (std::set<std::string>{Wp(5050), Wp(5052)}));
  // The slower strike runs with its "AttackEnd" slowed and given back.
  EXPECT_GT(Count("weapon 5052"), 0);
  ai->DeInit();

  for (const char* cls : {"AI5023", "AI5039", "AI5040"}) {
    SCOPED_TRACE(cls);
    StopAll();
    Record().clear();
    EntityBase* b = MakeEntity(5023, 0, 0);
    auto heir = Run(cls, b);
    MarkLaps(*heir);
    const auto laps = RunLaps(30);
    int skillFive = 0;
    for (const auto& lap : laps) skillFive += CountOf(lap, Wp(6003));
    if (std::string(cls) == "AI5023") {
      EXPECT_EQ(skillFive, 0);
    } else {
      EXPECT_GT(skillFive, 5);
    }
    heir->DeInit();
  }
}

}  // namespace
}  // namespace aitest
