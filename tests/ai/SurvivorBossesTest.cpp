// The survivor forms of the bosses in a fixture room: the forms that are
// their plain boss, the boss that builds no list and only lays its timed
// hazards, and the egg layer's lower threshold.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "BossRun.h"
#include "ai/AIProperties.h"
#include "ai/survivor/AISurvivorBosses.h"

namespace aitest {
namespace {

// Builds boss AIs by class name and judges them by what the fixture recorded: attacks and moves
// through Acts and laps, bullets through Shots, warnings through Reports. The usual order is to
// make an entity, Run the class on it, call MarkLaps where laps are wanted, then step or RunLaps,
// and finish with DeInit. Tests that loop over cases call StopAll before each case makes its
// entity. Some tests cast the AI to its concrete class and ask it directly.
class SurvivorBossesTest : public BossRunTest {};

TEST_F(SurvivorBossesTest, TheFormsThatAddNothingAreTheirPlainBosses) {
  // The null pointer passed as base is never read; it only carries the type. The dynamic_cast
  // shows that the class derives from the plain boss, and the typeid comparison that it is a class
  // of its own, so registering the plain boss under the survivor name would fail. An unregistered
  // name that yields null also counts as false.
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
  // The limit itself counts as lost enough: from 1000, 810 is 19 percent down and lays nothing,
  // while 800 is exactly 20 percent down and lays. The plain AI5023 rows show the higher
  // threshold, still refusing at 800 and laying at 700.
  for (const Case& c : {Case{"AISurvivor5523", 810, false}, Case{"AISurvivor5523", 800, true},
                        Case{"AISurvivor5539", 800, true}, Case{"AI5023", 800, false}, Case{"AI5023", 700, true}}) {
    SCOPED_TRACE(std::string(c.cls) + " at " + std::to_string(c.hp));
    StopAll();
    EntityBase* m = MakeEntity(5023, 0, 0);
    m->m_EntityData->MaxHP = m->m_EntityData->CurrentHP = 1000;
    auto ai = Run(c.cls, m);
    // These frames must run before the health drops, so that the loss is measured from 1000.
    Steps(2);
    m->m_EntityData->CurrentHP = c.hp;
    // The cast is unchecked, so a class added to the cases must derive from AI5023.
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
    // Both AIs are built on entities of the same id and no frame runs between them, so the sizes
    // compare the lists as built.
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
  // Without this check, a boss that did nothing at all would also pass the zero count below.
  EXPECT_FALSE(Acts().empty());
  EXPECT_EQ(CountOf(Acts(), Wp(5443)), 0);
  form->DeInit();
}

TEST_F(SurvivorBossesTest, TheCoinBossTakesItsFirstSkillFortyNineTimesInAHundred) {
  EntityBase* m = MakeEntity(5021, 0, 0);
  auto ai = Run("AISurvivor5521", m);
  MarkLaps(*ai);
  // The bounds at the end are worked for 400 laps (400 x 0.49 = 196, standard deviation about 10),
  // so they must change together with this number.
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
    // The exact size shows that one opening attack is chosen per lap, never both, and keeps the
    // two indexes below in range.
    ASSERT_EQ(lap.size(), 2u);
    EXPECT_TRUE(lap[0] == Wp(1380) || lap[0] == Wp(1215)) << lap[0];
    EXPECT_EQ(lap[1], Wp(5506));
  }
  ai->DeInit();
}

TEST_F(SurvivorBossesTest, CompactLoopsRunTheirAttackGroupsInOrder) {
  Summonable({3045});
  struct Case {
    const char* cls;
    int32_t id;
    std::vector<std::string> first;  // what a lap may begin with
    std::string last;                // what every lap ends with
  };
  const std::vector<Case> cases = {
      {"AISurvivor5509", 5009, {Wp(5206), Wp(5205)}, Mv("AIMove1063")},
      {"AISurvivor5514", 5014, {Wp(1301), Wp(1302)}, Wp(5514)},
      {"AISurvivor5516", 5016, {Mv("AIMove1063")}, Mv("AIMove1122")},
      {"AISurvivor5517", 5017, {Wp(1320), Wp(1321), Wp(1323)}, Mv("AIMoveRandom")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    StopAll();
    Record().clear();
    auto ai = Run(c.cls, MakeEntity(c.id, 0, 0));
    MarkLaps(*ai);
    const auto laps = RunLaps(6);
    ASSERT_GE(laps.size(), 6u);
    // The first lap holds the opening (the summoner's first wave and walk).
    for (size_t k = 1; k < laps.size(); ++k) {
      const auto& lap = laps[k];
      ASSERT_FALSE(lap.empty());
      EXPECT_NE(std::find(c.first.begin(), c.first.end(), lap.front()), c.first.end()) << lap.front();
      EXPECT_EQ(lap.back(), c.last);
    }
    ai->DeInit();
  }
}

TEST_F(SurvivorBossesTest, TheBurstBossKeepsItsMiddleBurstLengthForTheWholeFight) {
  auto ai = Run("AISurvivor5509", MakeEntity(5009, 0, 0));
  MarkLaps(*ai);
  const auto laps = RunLaps(60);
  ASSERT_GE(laps.size(), 60u);
  // Laps whose two choices both took the single shot show the middle burst
  // alone: [5205, n x 5206, 5205, 1114 or 5205, move].
  std::set<long> middle;
  // For example, [5205, 5206, 5206, 5205, 1114, move] puts end at index 3, with three acts left
  // from there, and gives a middle burst of 3 - 0 - 1 = 2. A lap with any other count after the
  // burst is skipped, since its 5206 shots could belong to another choice.
  for (const auto& lap : laps) {
    if (lap.size() < 5 || lap.front() != Wp(5205)) continue;
    const auto end = std::find_if(lap.begin() + 1, lap.end(), [](const std::string& a) { return a != Wp(5206); });
    if (end == lap.end() || *end != Wp(5205) || lap.end() - end != 3) continue;
    middle.insert(end - lap.begin() - 1);
  }
  ASSERT_FALSE(middle.empty());
  // One distinct length over all the laps means it is not drawn again each lap; the range below
  // allows for whichever length this AI drew.
  EXPECT_EQ(middle.size(), 1u);
  EXPECT_GE(*middle.begin(), 1);
  EXPECT_LE(*middle.begin(), 3);
  ai->DeInit();
}

TEST_F(SurvivorBossesTest, TheSurvivorSummonerOpensWithFourThenAttacks) {
  Summonable({3045});
  auto ai = Run("AISurvivor5517", MakeEntity(5017, 0, 0));
  MarkLaps(*ai);
  // The laps themselves are not looked at; they only give the AI time for a second wave.
  RunLaps(3);
  // Four out after the opening wave: no later wave while they live.
  EXPECT_EQ(summoned.size(), 4u);
  for (const Summoned& s : summoned) EXPECT_EQ(s.id, 3045);
  ai->DeInit();
}

TEST_F(SurvivorBossesTest, TheTwoWeaponBossWithoutItsTuningBuildsWithoutTheExtraWait) {
  struct Case {
    bool tuned;
    int32_t waves;
  };
  for (const Case& c : {Case{false, 0}, Case{true, 3}, Case{true, 6}}) {
    SCOPED_TRACE(c.waves);
    StopAll();
    EntityBase* m = MakeEntity(5016, 0, 0);
    // The component goes on before Run, so the AI can find it while building. In the untuned case
    // it is absent, property5016 stays null and the wave count of 0 is not used.
    if (c.tuned) m->gameObject()->AddComponent<AIProperties::Comps::AIProperty5016>()->skill5WaveNum = c.waves;
    auto ai = Run("AISurvivor5516", m);
    auto* s = static_cast<AISurvivor5516*>(ai.get());
    EXPECT_EQ(s->property5016 != nullptr, c.tuned);
    Steps(60 * 3);
    ai->DeInit();
  }
  EXPECT_EQ(Reports("AIProperty5016"), 0);
}

}  // namespace
}  // namespace aitest
