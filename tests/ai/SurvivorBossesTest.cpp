// The survivor forms of the bosses in a fixture room: the forms that are
// their plain boss, the boss that builds no list and only lays its timed
// hazards, and the egg layer's lower threshold.
#include <string>

#include "BossRun.h"
#include "ai/AIProperties.h"
#include "ai/survivor/AISurvivorBosses.h"

namespace aitest {
namespace {

class SurvivorBossesTest : public BossRunTest {};

TEST_F(SurvivorBossesTest, TheFormsThatAddNothingAreTheirPlainBosses) {
  auto is = [](const char* cls, auto* base) {
    auto ai = AIBase::Registry::Instance().Create(cls);
    return ai != nullptr && dynamic_cast<std::remove_pointer_t<decltype(base)>*>(ai.get()) != nullptr &&
           typeid(*ai) != typeid(std::remove_pointer_t<decltype(base)>);
  };
  EXPECT_TRUE(is("AISurvivor5503", static_cast<AI5003*>(nullptr)));
  EXPECT_TRUE(is("AISurvivor5512", static_cast<AI5012*>(nullptr)));
  EXPECT_TRUE(is("AISurvivor5513", static_cast<AI5013*>(nullptr)));
  EXPECT_TRUE(is("AISurvivor5515", static_cast<AI5015*>(nullptr)));
}

TEST_F(SurvivorBossesTest, TheStandingBossHasNoListAndOnlyItsHazardsAct) {
  EntityBase* m = MakeEntity(5028, 0, 0);
  m->gameObject()->AddComponent<AIProperties::Comps::AIProperty5028>();
  auto ai = Run("AISurvivor5528", m);
  StepsWatching(60 * 9);
  EXPECT_TRUE(ai->GetActionList().empty());
  EXPECT_TRUE(Acts().empty());
  EXPECT_EQ(Shots(5424), 2);
  EXPECT_EQ(Shots(5521), 0);
  ai->DeInit();
}

TEST_F(SurvivorBossesTest, TheSurvivorEggLayerWaitsForTwentyPercentLost) {
  struct Case {
    const char* cls;
    int64_t hp;  // of 1000, after the mark at full health
    bool lays;
  };
  for (const Case& c : {Case{"AISurvivor5523", 810, false}, Case{"AISurvivor5523", 800, true},
                        Case{"AISurvivor5539", 800, true}, Case{"AI5023", 800, false}, Case{"AI5023", 700, true}}) {
    SCOPED_TRACE(std::string(c.cls) + " at " + std::to_string(c.hp));
    StopAll();
    EntityBase* m = MakeEntity(5023, 0, 0);
    m->m_EntityData->MaxHP = m->m_EntityData->CurrentHP = 1000;
    auto ai = Run(c.cls, m);
    Steps(2);
    m->m_EntityData->CurrentHP = c.hp;
    EXPECT_EQ(static_cast<AI5023*>(ai.get())->EggCondition(), c.lays);
    ai->DeInit();
  }
}

TEST_F(SurvivorBossesTest, TwoFormsAppendTheirStepsToThePlainList) {
  struct Case {
    const char* survivor;
    const char* plain;
    int32_t id;
    size_t added;
  };
  for (const Case& c : {Case{"AISurvivor5501", "AI5001", 5001, 2}, Case{"AISurvivor5507", "AI5007", 5007, 1}}) {
    SCOPED_TRACE(c.survivor);
    StopAll();
    auto plain = Run(c.plain, MakeEntity(c.id, 0, 0));
    auto form = Run(c.survivor, MakeEntity(c.id, 0, 0));
    EXPECT_EQ(form->GetActionList().size(), plain->GetActionList().size() + c.added);
    plain->DeInit();
    form->DeInit();
  }
  // Outside chapter 9 the appended sweep ends at once: no sweep attack.
  Record().clear();
  auto form = Run("AISurvivor5507", MakeEntity(5007, 0, 0));
  Steps(60 * 30);
  EXPECT_FALSE(Acts().empty());
  EXPECT_EQ(CountOf(Acts(), Wp(5443)), 0);
  form->DeInit();
}

TEST_F(SurvivorBossesTest, TheCoinBossTakesItsFirstSkillFortyNineTimesInAHundred) {
  EntityBase* m = MakeEntity(5021, 0, 0);
  auto ai = Run("AISurvivor5521", m);
  MarkLaps(*ai);
  const auto laps = RunLaps(400, 4000000);
  ASSERT_GE(laps.size(), 400u);
  int first = 0;
  for (const auto& lap : laps) {
    ASSERT_FALSE(lap.empty());
    EXPECT_TRUE(lap[0] == Wp(5370) || lap[0] == Wp(5467)) << lap[0];
    first += lap[0] == Wp(5370) ? 1 : 0;
    EXPECT_EQ(lap.back(), Mv("AIMoveRandom"));
  }
  // 196 expected; four standard deviations either side.
  EXPECT_GT(first, 156);
  EXPECT_LT(first, 236);
  ai->DeInit();
}

TEST_F(SurvivorBossesTest, TheCompactLoopEndsEachLapWithItsFieldAttack) {
  EntityBase* m = MakeEntity(5006, 0, 0);
  auto ai = Run("AISurvivor5506", m);
  MarkLaps(*ai);
  const auto laps = RunLaps(12);
  ASSERT_GE(laps.size(), 12u);
  for (const auto& lap : laps) {
    ASSERT_EQ(lap.size(), 2u);
    EXPECT_TRUE(lap[0] == Wp(1380) || lap[0] == Wp(1215)) << lap[0];
    EXPECT_EQ(lap[1], Wp(5506));
  }
  ai->DeInit();
}

}  // namespace
}  // namespace aitest
