// The bosses 5013 to 5019 in a fixture room: each list's first steps, the
// spin volley's turning and length, the shared no-repeat bag, the summoner's
// waves, and the split of the leaper when it dies.
#include <cmath>
#include <map>
#include <set>

#include "BossRun.h"
#include "ai/AIProperties.h"
#include "ai/bosses/AIBosses5013To5019.h"
#include "entities/EntityMonsterBase.h"
#include "entity_view/AttackControl.h"
#include "platform/core/GameObject.h"

namespace aitest {
namespace {

using AIProperties::Comps::AIProperty5014;

class CrowdBossesTest : public BossRunTest {};

// The opening acts are compared one by one, while the later laps are compared as a set, because
// their order is drawn anew. Set equality works both ways: a lap that is not listed fails, and so
// does a listed one that never turns up.
TEST_F(CrowdBossesTest, EachBossRunsItsListInOrder) {
  struct Pattern {
    const char* cls;
    std::vector<std::string> first;
    std::set<std::vector<std::string>> laterLaps;  // empty: not checked
  };
  // Both vectors hold five entries, so with6 comes to seven acts: 1301, five times 1352, then
  // 1303.
  const std::vector<std::string> six(5, Wp(1352)), two(5, Wp(1302));
  std::vector<std::string> with6{Wp(1301)}, with2{Wp(1301)};
  with6.insert(with6.end(), six.begin(), six.end());
  with2.insert(with2.end(), two.begin(), two.end());
  with6.push_back(Wp(1303));
  with2.push_back(Wp(1303));
  const std::string charge = Mv("AIMove1065");
  const Pattern patterns[] = {
      {"AI5014", {Wp(1301)}, {with6, with2}},
      {"AI5016", {Mv("AIMove1063"), Wp(5438), Mv("AIMove1063"), Mv("AIMove1122")}, {}},
      {"AI5018",
       {Mv("AIMove1034"), Mv("AIMove1034"), Mv("AIMove1034"), Mv("AIMove1034"), Wp(5038)},
       {{Mv("AIMove1034"), Mv("AIMove1034"), Mv("AIMove1034"), Mv("AIMove1034"), Wp(5038)}}},
      {"AI5019",
       {Wp(5314), charge, Wp(5315), charge, Wp(5433), charge, Wp(5315)},
       {{Wp(5315), Wp(5314), charge, Wp(5315), Wp(5314), charge},
        {Wp(5315), Wp(5314), charge, Wp(5315), Wp(5433), charge},
        {Wp(5315), Wp(5433), charge, Wp(5315), Wp(5314), charge},
        {Wp(5315), Wp(5433), charge, Wp(5315), Wp(5433), charge}}},
  };
  for (const Pattern& p : patterns) {
    SCOPED_TRACE(p.cls);
    StopAll();
    // RunLaps counts the marks in the whole record. With the previous boss's 12 laps left in, it
    // would return at once and judge the wrong boss.
    Record().clear();
    ASSERT_TRUE(AIBase::Registry::Instance().Contains(p.cls));
    EntityBase* m = MakeEntity(std::stoi(std::string(p.cls).substr(2)), 0, 0);
    // Added before Run so that the component is in place when the AI starts.
    if (std::string(p.cls) == "AI5014") m->gameObject()->AddComponent<AIProperty5014>()->attack1Duration = 100;
    auto ai = Run(p.cls, m);
    MarkLaps(*ai);
    const auto laps = RunLaps(12);
    ASSERT_GE(laps.size(), 12u);
    const std::vector<std::string> acts = Acts();
    ASSERT_GE(acts.size(), p.first.size());
    // Acts keeps the lap marks, so a listed opening has to fit inside the first lap.
    EXPECT_EQ(std::vector<std::string>(acts.begin(), acts.begin() + static_cast<long>(p.first.size())), p.first);
    if (!p.laterLaps.empty()) {
      // The first lap is left out because it may differ: 5019 opens with 5314, but its later laps
      // open with 5315.
      std::set<std::vector<std::string>> seen(laps.begin() + 1, laps.end());
      EXPECT_EQ(seen, p.laterLaps);
    }
    ai->DeInit();
  }
}

TEST_F(CrowdBossesTest, TheSpinVolleyTurns60DegreesAShotAndLengthensWithTheFlag) {
  struct Case {
    bool flag;
    int shots;
  };
  for (const Case c : {Case{false, 5}, Case{true, 7}}) {
    SCOPED_TRACE(c.flag ? "flag set" : "flag clear");
    StopAll();
    Record().clear();
    DDALogic::IsBossAI = c.flag;
    // Without a target nothing turns the boss back between the volleys.
    EntityBase* target = hero;
    hero = nullptr;
    EntityBase* m = MakeEntity(5013);
    hero = target;
    // The flag is already set here, since the builder runs while the boss starts.
    AI5013* ai = Using<AI5013>(m, [](AI5013& b) { return b.SpinVolley(); });
    MarkLaps(*ai);
    std::vector<float> headings;  // at each lap's end
    // The last entry counts the running lap, so shots[k] belongs to the lap that ends at
    // headings[k].
    std::vector<int> shots(1);    // per lap
    size_t seen = 0;
    for (int i = 0; i < 20000 && headings.size() < 4; ++i) {
      Steps(1);
      const auto& r = Record();
      // The cursor outlives the step, so each record entry is handled once, right after the step
      // that wrote it.
      for (; seen < r.size(); ++seen) {
        if (r[seen] == "lap") {
          headings.push_back(ai->Aim()->GetHeroRotate());
          EXPECT_TRUE(ai->Aim()->CanRotate());
          shots.push_back(0);
        }
        // BuiltBoss records a speed change as text with six decimals, and one such entry stands
        // for one shot. The aim has to be locked at that moment and free again at the lap's end.
        if (r[seen] == "speeds 2.000000 2.000000") {
          EXPECT_FALSE(ai->Aim()->CanRotate());
          ++shots.back();
        }
      }
    }
    ASSERT_EQ(headings.size(), 4u);
    for (size_t k = 1; k < headings.size(); ++k) {
      EXPECT_EQ(shots[k], c.shots);
      // Five shots turn 300 degrees; seven turn 420, which wraps to 60. Adding 720 keeps the
      // dividend positive, as fmod keeps its sign: a difference of -60 becomes 660 and then 300.
      EXPECT_NEAR(std::fmod(headings[k] - headings[k - 1] + 720.0f, 360.0f),
                  std::fmod(60.0f * static_cast<float>(c.shots), 360.0f), 0.01f);
    }
    EXPECT_TRUE(ai->Aim()->CanRotate());
  }
}

TEST_F(CrowdBossesTest, TheBagTakesEachPatternOnceInEveryThreePicks) {
  EntityBase* m = MakeEntity(5015);
  auto ai = Run("AI5015", m);
  MarkLaps(*ai);
  RunLaps(6);
  // The weapons in order, cut into picks: 3 x 1312, 4 x 1313 or 1 x 1314.
  const std::map<std::string, int> size = {{Wp(1312), 3}, {Wp(1313), 4}, {Wp(1314), 1}};
  std::vector<std::string> picks;
  std::string run;
  // Attacks still owed by the current pick. Counting them, instead of watching for a change of
  // weapon, separates equal neighbours: eight 1313 in a row are two picks, the end of one bag and
  // the start of the next.
  int left = 0;
  for (const std::string& a : Acts()) {
    if (a.rfind("weapon ", 0) != 0) continue;
    ASSERT_TRUE(size.count(a)) << a;
    if (left == 0) {
      picks.push_back(a);
      run = a;
      left = size.at(a);
    }
    EXPECT_EQ(a, run);
    --left;
  }
  ASSERT_GE(picks.size(), 24u);
  // Groups run on across lap ends, as the bag is not tied to a lap. An incomplete last group is
  // not checked: with 25 picks the last one is ignored.
  for (size_t k = 0; k + 3 <= picks.size(); k += 3) {
    SCOPED_TRACE("picks " + std::to_string(k));
    EXPECT_EQ((std::set<std::string>{picks[k], picks[k + 1], picks[k + 2]}),
              (std::set<std::string>{Wp(1312), Wp(1313), Wp(1314)}));
  }
  ai->DeInit();
}

TEST_F(CrowdBossesTest, TheSummonerCallsFourThenThreeAndAttacksWhileFourAreOut) {
  Summonable({3045});
  EntityBase* m = MakeEntity(5017);
  auto ai = Run("AI5017", m);
  MarkLaps(*ai);
  RunLaps(1);
  // The first wave makes 4; with 4 out the next lap attacks instead.
  ASSERT_EQ(summoned.size(), 4u);
  for (const Summoned& s : summoned) {
    EXPECT_EQ(s.id, 3045);
    EXPECT_EQ(s.spot, engine::Vector3());  // no hero in play: the origin
  }
  const auto lap1 = Laps(Acts()).front();
  EXPECT_EQ(CountOf(lap1, Wp(1320)) + CountOf(lap1, Wp(1321)), 3);
  // The argument is the total since the record began, so this runs one more lap, not two.
  RunLaps(2);
  EXPECT_EQ(summoned.size(), 4u);
  // Two fall: the next check summons a wave of 3.
  int killed = 0;
  for (EntityMonsterBase* e : Made()) {
    if (killed == 2) break;
    static_cast<EntityBase*>(e)->ChangeHP(nullptr, -1000000);
    ++killed;
  }
  RunLaps(3);
  // summoned keeps the fallen too: 4 from the first wave and 3 from the second, of which five
  // still stand.
  EXPECT_EQ(summoned.size(), 7u);
  ai->DeInit();
}

TEST_F(CrowdBossesTest, TheFlagDoublesTheSummonersClosingAttack) {
  Summonable({3045});
  for (bool flag : {false, true}) {
    SCOPED_TRACE(flag ? "flag set" : "flag clear");
    StopAll();
    Record().clear();
    DDALogic::IsBossAI = flag;
    EntityBase* m = MakeEntity(5017);
    auto ai = Run("AI5017", m);
    DDALogic::IsBossAI = !flag;  // read when the list is built only
    MarkLaps(*ai);
    const auto laps = RunLaps(4);
    // The first lap, which also brings the wave, is not counted. As the flag now holds the
    // opposite value, a list that read it while running would give the other number.
    for (size_t k = 1; k < laps.size(); ++k) EXPECT_EQ(CountOf(laps[k], Wp(1323)), flag ? 4 : 2);
    ai->DeInit();
  }
}

TEST_F(CrowdBossesTest, TheLeaperSplitsInTwoWhenItDies) {
  Summonable({3061});
  EntityBase* m = MakeEntity(5018);
  auto ai = Run("AI5018", m);
  Steps(30);
  // The hook is called directly and the boss's HP stays untouched, so the split is tied to this
  // call. The total of two also shows that the 30 steps before it summoned nothing.
  ai->DeadBefore();
  Steps(5);
  ASSERT_EQ(summoned.size(), 2u);
  for (const Summoned& s : summoned) EXPECT_EQ(s.id, 3061);
  ai->DeInit();
}

}  // namespace
}  // namespace aitest
