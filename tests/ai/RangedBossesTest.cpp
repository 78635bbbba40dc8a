// The bosses 5007 to 5009 in a fixture room: the range tables of the
// ranged fighter, the warnings and the falling volley of the boss that holds
// the +x side, and the drawn combinations of the rebuilt boss.
#include <cmath>
#include <set>

#include "BossRun.h"
#include "ai/AIProperties.h"
#include "ai/EntityAttackBase.h"
#include "ai/bosses/AIBosses5007To5009.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityManager.h"
#include "entity_view/AttackControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace aitest {
namespace {

using AIProperties::Comps::AIProperty5008;

// Uses the boss fixture unchanged. Where a boss draws at random, many laps are run and the set of
// what was seen is compared with the full expected set, so a pick too many and a pick too few both
// fail.
class RangedBossesTest : public BossRunTest {};

TEST_F(RangedBossesTest, TheRangedFighterPicksItsTableByTheTargetsRange) {
  struct Case {
    const char* name;
    float z;  // the hero stands at z = 5
    std::set<std::string> picks;
  };
  // With the hero at z = 5, z = -1 gives a range of 5 + 1 = 6, which still counts as near, and z =
  // -4 gives 9. Only 5440 is peculiar to the near table and only 5210 to the far one.
  const Case cases[] = {
      {"exactly 6 away: near", -1, {Wp(5207), Wp(5440), Wp(5209)}},
      {"9 away: far", -4, {Wp(5207), Wp(5209), Wp(5210)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StopAll();
    Record().clear();
    EntityBase* m = MakeEntity(5007, 0, c.z);
    auto ai = Run("AI5007", m);
    MarkLaps(*ai);
    const auto laps = RunLaps(40);
    ASSERT_GE(laps.size(), 40u);
    std::set<std::string> picks;
    for (const auto& lap : laps) {
      // A lap is a fixed 5207 followed by one drawn attack. The length is asserted first because
      // the second act is read below.
      ASSERT_EQ(lap.size(), 2u);
      EXPECT_EQ(lap[0], Wp(5207));
      picks.insert(lap[1]);
    }
    EXPECT_EQ(picks, c.picks);
    ai->DeInit();
  }
}

TEST_F(RangedBossesTest, WithoutATargetTheRangedFighterTakesTheFarTable) {
  EntityBase* target = hero;
  // The hero is taken away only while the monster is made, so that it gets no target, and is put
  // back right after for the rest of the test.
  hero = nullptr;
  EntityBase* m = MakeEntity(5007, 0, 4);
  hero = target;
  auto ai = Run("AI5007", m);
  std::set<int32_t> attacks;
  for (int i = 0; i < 6000; ++i) {
    Steps(1);
    // The attack is sampled after every step and can be null between attacks. The set drops the
    // many repeated sightings of one attack.
    if (const EntityAttackBase* a = ai->GetEntityAttack()) attacks.insert(a->AttackID);
  }
  EXPECT_EQ(attacks, (std::set<int32_t>{5207, 5209, 5210}));
  ai->DeInit();
}

TEST_F(RangedBossesTest, TheFallingVolleyWarnsAtTheTargetThenFiresAtWhereItIs) {
  // Zero shots is a case of its own: the warning must still appear once although nothing falls
  // after it.
  for (int32_t count : {0, 3}) {
    SCOPED_TRACE("shots " + std::to_string(count));
    StopAll();
    fired.clear();
    Watch();
    // Watch can pick up bullets left from the case before, so the list is emptied again after it.
    fired.clear();
    EntityBase* m = MakeEntity(5008, 4, 0);
    m->gameObject()->AddComponent<AIProperty5008>()->sk5BulletCount = count;
    AI5008* ai = Using<AI5008>(m, [](AI5008& b) { return b.GetAttack5(); });
    Steps(60);  // past the opening wait of 1 s
    // The effect is counted as a difference, so copies shown before do not matter.
    const int before = Shown("Effect/Test/Fx2000006");
    Steps(10);
    EXPECT_EQ(Shown("Effect/Test/Fx2000006") - before, 1);
    // The hero moves while the warning is up: the warning follows it and
    // the shots land where the hero stands when each is fired.
    hero->SetPosition({2, 0, 6});
    // Ninety steps are 1.5 s, spent with the warning up and the hero already at his new place.
    StepsWatching(90);
    std::vector<Fired> shots;
    for (int i = 0; i < 40; ++i) {
      // The hero moves again a few steps into the volley, after the first shot and before the
      // second. The first must land at (2, 6), the later ones at (-1, 3), which shows that the aim
      // is taken anew for each shot.
      if (i == 8) hero->SetPosition({-1, 0, 3});
      StepsWatching(1);
    }
    for (const Fired& f : fired)
      if (f.id == 5336) shots.push_back(f);
    ASSERT_EQ(shots.size(), static_cast<size_t>(count));
    for (size_t i = 0; i < shots.size(); ++i) {
      const engine::Vector3 at = i == 0 ? engine::Vector3(2, 0, 6) : engine::Vector3(-1, 0, 3);
      EXPECT_NEAR(shots[i].from.x, at.x, 0.01f);
      EXPECT_NEAR(shots[i].from.z, at.z, 0.01f);
      if (i > 0) {
        EXPECT_NEAR(shots[i].at - shots[i - 1].at, 0.2f, 0.06f);  // a tick to move on each side
      }
    }
    // The next case expects the hero at his usual place again.
    hero->SetPosition({0, 0, 5});
    ai->DeInit();
  }
}

TEST_F(RangedBossesTest, TheSideWarningMatchesTheDrawnSideAndEveryWarningIsReturned) {
  EntityBase* m = MakeEntity(5008, 4, 0);
  auto* p = m->gameObject()->AddComponent<AIProperty5008>();
  // Each offset and id differs from the others of its kind, so a position or a weapon found later
  // points to exactly one variant of the skill.
  p->skill2_offsetX = 2;
  p->skill2_offsetZ = 3;
  p->skill3_offsetNear = 4;
  p->skill3_offsetFar = 8;
  p->sk5BulletCount = 0;
  p->skillTwoId_1 = 5341;
  p->skillTwoId_2 = 5342;
  p->skillThreeId_1 = 5351;
  p->skillThreeId_2 = 5352;
  AI5008* ai = Using<AI5008>(m, [](AI5008& b) { return b.GetAttack2_3(); });
  MarkLaps(*ai);
  std::set<bool> sides, ranges;
  for (int lap = 0; lap < 12; ++lap) {
    SCOPED_TRACE("lap " + std::to_string(lap));
    // Up to the second skill: both warnings are out.
    const size_t done = Acts().size();
    // Runs until one more act is recorded; the bound of 3000 steps keeps a stuck boss from hanging
    // the test.
    for (int i = 0; i < 3000 && Acts().size() == done; ++i) Steps(1);

    ASSERT_NE(ai->tip0.Get(), nullptr);
    ASSERT_NE(ai->tip1.Get(), nullptr);
    const engine::Vector3 side = ai->tip0.Get()->transform()->position();
    const engine::Vector3 front = ai->tip1.Get()->transform()->position();
    EXPECT_EQ(Acts().back(), Wp(ai->bAttack02 ? p->skillTwoId_1 : p->skillTwoId_2));
    // The boss stands at x = 4 and looks toward -x, so the offset is subtracted: 4 - 2 = 2. The
    // drawn side decides only the sign of z.
    EXPECT_FLOAT_EQ(side.x, 2);
    EXPECT_FLOAT_EQ(side.z, ai->bAttack02 ? -3.0f : 3.0f);
    // The same reckoning along x: 4 - 4 = 0 for the near variant and 4 - 8 = -4 for the far one.
    EXPECT_FLOAT_EQ(front.x, ai->bAttack03 ? 0.0f : -4.0f);
    sides.insert(ai->bAttack02);
    ranges.insert(ai->bAttack03);
    // Copied now, because the next lap may draw the flag again before the finished lap is
    // compared.
    const bool near = ai->bAttack03;
    const size_t laps = Laps(Acts()).size();
    for (int i = 0; i < 6000 && Laps(Acts()).size() == laps; ++i) Steps(1);
    const auto laps2 = Laps(Acts());
    ASSERT_FALSE(laps2.empty());
    const std::vector<std::string>& last = laps2.back();
    EXPECT_EQ(last.back(), Wp(near ? p->skillThreeId_1 : p->skillThreeId_2));
    // At the end of a lap both warnings must have been given back, or the next lap would add to
    // them.
    EXPECT_EQ(ai->tip0.Get(), nullptr);
    EXPECT_EQ(ai->tip1.Get(), nullptr);
  }
  // Both sides and both ranges have to come up within the twelve laps; otherwise half of the
  // checks above would not have run.
  EXPECT_EQ(sides.size(), 2u);
  EXPECT_EQ(ranges.size(), 2u);
  ai->DeInit();
  EXPECT_EQ(Shown("Effect/Test/Fx2000007"), 0);
}

TEST_F(RangedBossesTest, TheStationaryBossFacesMinusXAndGivesBackItsWarningsWhenItEnds) {
  EntityBase* m = MakeEntity(5008, 4, 0);
  m->gameObject()->AddComponent<AIProperty5008>()->sk5BulletCount = 1;
  auto ai = Run("AI5008", m);
  Steps(5);
  EXPECT_FLOAT_EQ(ai->Aim()->GetHeroRotate(), 270);
  auto* boss = static_cast<AI5008*>(ai.get());
  // Waits for a warning to be up, so that the AI is ended in the middle of a skill, when its own
  // sequence has not yet returned it.
  for (int i = 0; i < 6000 && boss->tip1.Get() == nullptr; ++i) Steps(1);
  ASSERT_NE(boss->tip1.Get(), nullptr);
  ai->DeInit();
  EXPECT_EQ(boss->tip1.Get(), nullptr);
  EXPECT_EQ(boss->tip0.Get(), nullptr);
  EXPECT_EQ(Shown("Effect/Test/Fx2000007"), 0);
}

TEST_F(RangedBossesTest, TheRebuiltBossSkipsItsQuickStrikesNearTheHero) {
  struct Case {
    const char* name;
    float z;
    std::set<int> strikes;  // quick strikes per lap seen
  };
  // The hero is at z = 5, so z = 3 is 2 away and z = -3 is 8 away. Near the hero no lap may hold a
  // quick strike; farther off every count from 0 to 3 must occur.
  const Case cases[] = {{"2 away", 3, {0}}, {"8 away", -3, {0, 1, 2, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StopAll();
    Record().clear();
    MakeBattle()->Entity().SetSelf(hero);
    EntityBase* m = MakeEntity(5009, 0, c.z);
    auto ai = Run("AI5009", m);
    // Every lap starts with its walk.
    for (int i = 0; i < 200000 && CountOf(Acts(), Mv("AIMove1063")) < 41; ++i) Steps(1);
    std::vector<std::vector<std::string>> laps;
    for (const std::string& a : Acts()) {
      // A walk opens a new lap and is not stored itself; acts before the first walk belong to no
      // lap and are dropped.
      if (a == Mv("AIMove1063"))
        laps.emplace_back();
      else if (!laps.empty())
        laps.back().push_back(a);
    }
    // The last walk opened a lap that is still running, and its short list would distort the
    // counts.
    laps.pop_back();
    std::set<int> strikes;
    std::set<std::string> closers;
    for (const auto& lap : laps) {
      ASSERT_FALSE(lap.empty());
      strikes.insert(CountOf(lap, Wp(5206)));
      closers.insert(lap.back());
      // All acts but the last are quick strikes, so a lap is 0 to 3 strikes and then one closer.
      EXPECT_EQ(CountOf(lap, Wp(5206)), static_cast<int>(lap.size()) - 1);
    }
    EXPECT_EQ(strikes, c.strikes);
    EXPECT_EQ(closers, (std::set<std::string>{Wp(5205), Wp(1114)}));
    ai->DeInit();
  }
}

}  // namespace
}  // namespace aitest
