// The bosses 5024 to 5026 and 5038 in a fixture room: the pattern restraint
// and the drawn burst sizes, the drawn order of the alternating boss, the
// ring distances and the cadence, place and heading of the timed hazard.
#include <cmath>
#include <set>

#include "BossRun.h"
#include "ai/AIProperties.h"
#include "ai/bosses/AIBosses5024To5038.h"
#include "platform/core/GameObject.h"

namespace aitest {
namespace {

using AIProperties::Comps::AIProperty5024;
using AIProperties::Comps::AIProperty5026;

class PatternBossesTest : public BossRunTest {};

TEST_F(PatternBossesTest, NoPatternRunsMoreThanThreeTimesInARow) {
  EntityBase* m = MakeEntity(5024, 0, 0);
  auto ai = Run("AI5024", m);
  auto* boss = static_cast<AI5024*>(ai.get());
  std::vector<int32_t> patterns;
  // The delegate notes which pattern the boss last chose each time it runs, so the vector keeps
  // them in the order they came.
  ai->AddActionDelegate([&] { patterns.push_back(boss->last); });
  // The frame limit only ends a boss that has stopped drawing patterns. Normally the loop ends at
  // 150 entries.
  for (int i = 0; i < 400000 && patterns.size() < 150; ++i) Steps(1);
  ASSERT_EQ(patterns.size(), 150u);
  int longest = 0, run = 0;
  std::set<int32_t> kinds;
  for (size_t k = 0; k < patterns.size(); ++k) {
    // Length of the current run: patterns 2, 2, 2, 1 give 1, 2, 3, 1.
    run = k > 0 && patterns[k] == patterns[k - 1] ? run + 1 : 1;
    longest = std::max(longest, run);
    kinds.insert(patterns[k]);
    // After three of a kind the slot of that pattern takes the next one.
    if (run == 3 && k + 1 < patterns.size()) {
      EXPECT_NE(patterns[k + 1], patterns[k]);
    }
  }
  // Exactly 3, so the test also fails if the restraint sets in too early.
  EXPECT_EQ(longest, 3);
  EXPECT_EQ(kinds, (std::set<int32_t>{1, 2, 3}));
  ai->DeInit();
}

TEST_F(PatternBossesTest, BurstsOfEqualBoundsAlwaysHaveThatManyVolleys) {
  struct Case {
    const char* name;
    bool keepAway;  // B3 (keep-away volleys) or B2 (plain shots)
    int32_t count;
  };
  for (const Case& c : {Case{"B3 of 2", true, 2}, Case{"B2 of 4", false, 4}}) {
    SCOPED_TRACE(c.name);
    StopAll();
    Record().clear();
    EntityBase* m = MakeEntity(5024, 0, 0);
    auto* p = m->gameObject()->AddComponent<AIProperty5024>();
    // Equal bounds leave the draw a single outcome. The burst that is not under test gets 1. The
    // bounds are set before the AI is made.
    p->minsk3Count = p->maxsk3Count = c.keepAway ? c.count : 1;
    p->minSk2Count = p->maxSk2Count = c.keepAway ? 1 : c.count;
    AI5024* ai = c.keepAway ? Using<AI5024>(m, [](AI5024& b) { return b.GetRandomSk3(); })
                            : Using<AI5024>(m, [](AI5024& b) { return b.GetRandomSk2(); });
    MarkLaps(*ai);
    const auto laps = RunLaps(4);
    ASSERT_GE(laps.size(), 4u);
    // The steps of one lap: "B3 of 2" gives keep-away, skill_3, keep-away, skill_3, and "B2 of 4"
    // gives skill_2 four times.
    std::vector<std::string> one;
    for (int k = 0; k < c.count; ++k) {
      if (c.keepAway) one.push_back(Mv("AIMoveKeepAwayWithFind"));
      one.push_back(Wp(c.keepAway ? p->skill_3 : p->skill_2));
    }
    for (const auto& lap : laps) EXPECT_EQ(lap, one);
    // The burst runs faster and gives the speed back.
    const std::string f = std::to_string(c.keepAway ? p->skl3_freq : p->skl2_freq);
    // Each raise of the speeds must be matched by a lowering of the same size, or the boss would
    // stay faster after a burst.
    EXPECT_EQ(Count("speeds " + f + " " + f), Count("speeds -" + f + " -" + f));
    EXPECT_GE(Count("speeds " + f + " " + f), 4);
  }
}

TEST_F(PatternBossesTest, TheAlternatingBossListsItsSkillsInTheDrawnOrder) {
  std::set<std::string> firsts;
  // The order is drawn anew for each boss, so several are made until both orders can be expected.
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE("boss " + std::to_string(k));
    StopAll();
    Record().clear();
    EntityBase* m = MakeEntity(5025, 0, 0);
    auto ai = Run("AI5025", m);
    auto* boss = static_cast<AI5025*>(ai.get());
    // The index has already moved on by two when it is read. A value of 5 means a start at 3,
    // which is odd, so 5384 comes first.
    const bool oddStart = (boss->skillIndex - 2) % 2 != 0;  // two picks made
    const auto acts = Until(5);
    ASSERT_GE(acts.size(), 5u);
    const std::vector<std::string> want = {oddStart ? Wp(5384) : Wp(5383), Mv("AIMoveRandom"),
                                           oddStart ? Wp(5383) : Wp(5384), Mv("AIMoveRandom"), Wp(5385)};
    EXPECT_EQ(std::vector<std::string>(acts.begin(), acts.begin() + 5), want);
    firsts.insert(acts[0]);
    ai->DeInit();
  }
  EXPECT_EQ(firsts.size(), 2u);
}

TEST_F(PatternBossesTest, TheRingsUseTheirDistancesInOrderAndTheHazardKeepsItsCadence) {
  EntityBase* m = MakeEntity(5026, 0, 0);
  auto* p = m->gameObject()->AddComponent<AIProperty5026>();
  auto ai = Run("AI5026", m);
  std::vector<float> rings;
  size_t seen = 0;
  std::vector<Fired> hazards;
  // Twenty-one seconds take in the hazards at about 4, 8, 12, 16 and 20 s.
  for (int i = 0; i < 60 * 21; ++i) {
    StepsWatching(1);
    // The distance is read in the frame in which the attack is recorded, before a later ring can
    // change the field.
    for (; seen < Record().size(); ++seen)
      if (Record()[seen] == Wp(p->skill1) && rings.size() < 4) rings.push_back(p->sk1_currentDis);
  }
  EXPECT_EQ(rings, (std::vector<float>{3, 5, 7, 4}));
  for (const Fired& f : fired)
    if (f.id == 5417) hazards.push_back(f);
  // Every 4 s of updates, each within 5 of the target and facing it.
  ASSERT_EQ(hazards.size(), 5u);
  EXPECT_NEAR(hazards[0].at, 4.0f, 0.05f);
  for (size_t k = 0; k < hazards.size(); ++k) {
    SCOPED_TRACE("hazard " + std::to_string(k));
    if (k > 0) {
      EXPECT_NEAR(hazards[k].at - hazards[k - 1].at, 4.0f, 0.05f);
    }
    // The hero's position is taken after the run, so the check relies on the hero standing still.
    const engine::Vector3 d = hero->position() - hazards[k].from;
    EXPECT_LE(std::sqrt(d.x * d.x + d.z * d.z), 5.01f);
    float h = std::atan2(d.x, d.z) * 57.29578f;
    if (h < 0) h += 360;
    // The shift by 0.5 handles headings on either side of north: a difference of 359.8 becomes
    // 360.3, then 0.3, and passes as the 0.2 degrees it really is.
    EXPECT_NEAR(std::fmod(std::fabs(h - hazards[k].heading) + 0.5f, 360.0f), 0.5f, 0.6f);
  }
  ai->DeInit();
}

}  // namespace
}  // namespace aitest
