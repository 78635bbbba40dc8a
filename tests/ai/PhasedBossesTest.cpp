// The bosses 5027 to 5046 in a fixture room: sequences and phases chosen by
// health, the timed hazards of each phase and which of them a phase change
// clears, the weighted branch tables rebuilt every lap with their repeat
// limits, the trail laid only while sprinting, and the leap runs.
#include <map>
#include <set>

#include "BossRun.h"
#include "ai/AIProperties.h"
#include "ai/bosses/AIBosses5027To5028.h"
#include "ai/bosses/AIBosses5029To5036.h"
#include "ai/bosses/AIBosses5037To5046.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityManager.h"
#include "platform/core/GameObject.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace aitest {
namespace {

using AIProperties::Comps::AIProperty5011;
using AIProperties::Comps::AIProperty5028;

// A boss whose rebuilt list ends each lap with a mark.
template <class Boss>
class Lapped : public Boss {
 protected:
  // The boss has to fill its list first: the delegate is then added behind all its actions, so
  // "lap" is recorded once at the end of a pass through the list and never between two acts.
  void OnInit() override {
    Boss::OnInit();
    this->AddActionDelegate([] { Record().push_back("lap"); });
  }
};

// Adds to the boss fixture a way to start a boss with lap marks, and two helpers that reduce laps
// to keys, so that a random draw can be judged over many laps by its longest repeat and by the
// branches seen.
class PhasedBossesTest : public BossRunTest {
 public:
  // Public because the lambdas of a case table call it through a PhasedBossesTest reference; a
  // test body is a derived class and could not reach a protected member that way.
  template <class B>
  AIBase* StartLapped(EntityBase* m) {
    return Start<Lapped<B>>(m);
  }

 protected:
  // Turns a whole lap into one key, for example the acts a and b into "a;b;". Two laps then count
  // as the same branch only if all their acts agree in order. An empty lap gives an empty key.
  static std::string Joined(const std::vector<std::string>& acts) {
    std::string s;
    for (const std::string& a : acts) s += a + ";";
    return s;
  }
  // Length of the longest stretch of equal neighbours: a, a, b, a gives 2, since the last a starts
  // a new run. No keys give 0.
  static int LongestRun(const std::vector<std::string>& keys) {
    int longest = 0, run = 0;
    for (size_t k = 0; k < keys.size(); ++k) {
      // The test of k comes first so that the first key never reads the one before it; a changed
      // key restarts the count at 1, not 0, because it is itself the first of its run.
      run = k > 0 && keys[k] == keys[k - 1] ? run + 1 : 1;
      longest = std::max(longest, run);
    }
    return longest;
  }
};

TEST_F(PhasedBossesTest, TheHealthShareChoosesTheSequenceOfEachLap) {
  struct Case {
    int64_t hp;  // of 1000
    std::vector<std::string> opening;
  };
  // Q1 opens with two skill-one shots and then no third, Q2 with three,
  // Q3 with skill four; both tests are strictly above.
  const std::string one = Wp(5405);
  // The cases sit on both sides of each border: 801 is still Q1 while 800 is already Q2, and 501
  // is still Q2 while 500 is already Q3.
  for (const Case& c : {Case{1000, {one, one}}, Case{801, {one, one}}, Case{800, {one, one, one}},
                        Case{501, {one, one, one}}, Case{500, {Wp(5411), Mv("AIMoveRandomMultipleWay"), Wp(5411)}},
                        Case{10, {Wp(5411), Mv("AIMoveRandomMultipleWay"), Wp(5411)}}}) {
    SCOPED_TRACE("hp " + std::to_string(c.hp));
    StopAll();
    Record().clear();
    EntityBase* m = MakeEntity(5027, 0, 0);
    m->m_EntityData->MaxHP = 1000;
    // Health is in place before the AI starts, because the very first lap already chooses its
    // sequence by it.
    m->m_EntityData->CurrentHP = c.hp;
    auto ai = Run("AI5027", m);
    // One act more than the opening is awaited, so that the act after it can be checked too.
    const auto acts = Until(c.opening.size() + 1);
    ASSERT_GT(acts.size(), c.opening.size());
    EXPECT_EQ(std::vector<std::string>(acts.begin(), acts.begin() + static_cast<long>(c.opening.size())), c.opening);
    // The opening of Q1 is also the beginning of Q2's, so two matching shots prove nothing alone;
    // only a different third act tells the two apart.
    if (c.opening.size() == 2) {
      EXPECT_NE(acts[2], one);
    }
    // Q3's opening has three acts as well, so the first act is compared to leave it out. For Q2
    // the fourth act must differ, which fixes the run at exactly three shots.
    if (c.opening.size() == 3 && c.opening[0] == one) {
      EXPECT_NE(acts[3], one);
    }
    ai->DeInit();
  }
}

TEST_F(PhasedBossesTest, SkillTwoAimsAlongTheDirectionToTheTarget) {
  EntityBase* m = MakeEntity(5027, 0, 0);
  // With the boss at the origin this is a 3-4-5 triangle: the target is 5 away, so the unit
  // direction is 3/5 = 0.6 on x and 4/5 = 0.8 on z.
  hero->SetPosition(engine::Vector3(3, 0, 4));
  // The pointer is kept because the boss leaves its aim in this component, where the checks below
  // read it.
  auto* p = m->gameObject()->AddComponent<AIProperties::Comps::AIProperty5027>();
  Using<AI5027>(m, [](AI5027& b) { return b.S2(); });
  const auto acts = Until(2);
  ASSERT_GE(acts.size(), 2u);
  EXPECT_EQ(acts[0], Wp(5407));
  EXPECT_EQ(acts[1], Wp(5408));
  EXPECT_NEAR(p->skillOneDir.x, 0.6f, 1e-4f);
  EXPECT_NEAR(p->skillOneDir.z, 0.8f, 1e-4f);
}

TEST_F(PhasedBossesTest, EveryHitSetsThePhaseByTheHealthBands) {
  struct Case {
    int64_t hp;  // of 1000
    bool testOpen;
    bool blue;
  };
  // Blue alternates by quarters of health: on from 750 up, off from 749 to 501, on from 500 to
  // 251, off from 250 down. The last case has a health that would give blue, so its false can only
  // come from the test switch.
  for (const Case& c : {Case{1000, false, true}, Case{750, false, true}, Case{749, false, false},
                        Case{501, false, false}, Case{500, false, true}, Case{251, false, true},
                        Case{250, false, false}, Case{1, false, false}, Case{900, true, false}}) {
    SCOPED_TRACE("hp " + std::to_string(c.hp) + (c.testOpen ? " test open" : ""));
    StopAll();
    EntityBase* m = MakeEntity(5028, 0, 0);
    auto* p = m->gameObject()->AddComponent<AIProperty5028>();
    p->IsTestOpen = c.testOpen;
    m->m_EntityData->MaxHP = 1000;
    auto ai = Run("AI5028", m);
    EXPECT_TRUE(p->IsBlue);  // before the first hit
    // Lowering the health does not move the phase by itself; the flag is recomputed when the hit
    // event is raised.
    m->m_EntityData->CurrentHP = c.hp;
    m->Event_OnHitted.Invoke();
    EXPECT_EQ(p->IsBlue, c.blue);
    ai->DeInit();
    // Unhooked: a later hit changes nothing.
    p->IsBlue = !c.blue;
    // The flag was just set against the health band, and the health is unchanged. A handler still
    // hooked would therefore turn it back to the band's value and fail the check below.
    m->Event_OnHitted.Invoke();
    EXPECT_EQ(p->IsBlue, !c.blue);
  }
}

TEST_F(PhasedBossesTest, HazardsStayUntilThePhaseChangesAndThenTheOtherPhasesAreCleared) {
  EntityBase* m = MakeEntity(5028, 0, 0);
  auto* p = m->gameObject()->AddComponent<AIProperty5028>();
  auto ai = Run("AI5028", m);
  auto* boss = static_cast<AI5028*>(ai.get());
  // At 60 steps a second this is 13 s, one second past the third hazard and well before the
  // fourth, so the count of three does not hang on the exact step.
  StepsWatching(60 * 13);  // hazards at about 4, 8 and 12 s
  EXPECT_EQ(AI5028::LiveCount(boss->blueList), 3);
  EXPECT_TRUE(boss->redList.empty());
  for (const Fired& f : fired)
    if (f.id == 5424) {
      EXPECT_NEAR(f.from.y, 1.5f, 1e-4f);
    }
  // The bullets are noted now because the phase change empties the list, and with it the way to
  // find them.
  std::vector<BulletBase*> blue;
  for (const auto& h : boss->blueList) blue.push_back(h.bullet.Get());
  p->IsBlue = false;
  // The run goes from 13 s to 17 s, which takes in the next hazard at about 16 s. That one is laid
  // in the new phase and clears the blue list as it comes.
  StepsWatching(60 * 4);
  EXPECT_TRUE(boss->blueList.empty());
  EXPECT_EQ(AI5028::LiveCount(boss->redList), 1);
  // A cleared bullet object may already serve again as something else, so being live is not an
  // error by itself; it must not be live and still carry the blue hazard's id.
  for (BulletBase* b : blue) EXPECT_FALSE(b->GetInit() && b->mBulletTransmit.GetBulletId() == 5424);
  int red = 0;
  for (const Fired& f : fired)
    if (f.id == 5521) {
      ++red;
      const engine::Vector3 d = f.from - hero->position();
      // Distance is measured on the ground only, because the height is checked on its own below.
      // The hazard may land up to 5 from the hero, with 0.01 left for rounding.
      EXPECT_LE(std::sqrt(d.x * d.x + d.z * d.z), 5.01f);
      EXPECT_NEAR(f.from.y, 1.0f, 1e-4f);
    }
  EXPECT_EQ(red, 1);
  ai->DeInit();
}

TEST_F(PhasedBossesTest, AHazardThatEndedByItselfIsNotClearedOnceItsBulletServesAnotherShooter) {
  EntityBase* m = MakeEntity(5028, 0, 0);
  EntityBase* other = MakeEntity(3001, 3, 3);
  m->gameObject()->AddComponent<AIProperty5028>();
  auto ai = Run("AI5028", m);
  auto* boss = static_cast<AI5028*>(ai.get());
  // Called directly, so the test need not wait for the hazard timer and knows that exactly one
  // hazard is out.
  boss->FireHazard();  // blue
  ASSERT_EQ(boss->blueList.size(), 1u);
  BulletBase* laid = boss->blueList.front().bullet.Get();
  ASSERT_NE(laid, nullptr);
  // Ends the bullet behind the boss's back: the boss's list still holds an entry for it when the
  // object goes back to the pool.
  laid->BulletDestroyNoEffect();
  Steps(5);
  // The pool hands the same kind of bullet to another shooter.
  BulletBase* reused = BulletPools::Bullet().CreateBullet(other, 5424, engine::Vector3(2, 0, 2), 0);
  ASSERT_NE(reused, nullptr);
  // The case depends on this: only if the pool returns the very same object does the boss's old
  // entry point at a bullet that now belongs to someone else.
  EXPECT_EQ(reused, laid);
  boss->Property().IsBlue = false;
  boss->FireHazard();  // green: clears the blue list
  EXPECT_TRUE(boss->blueList.empty());
  // A clear that went by the bullet's address alone would end the other shooter's bullet here. It
  // must stay live and keep its new owner.
  EXPECT_TRUE(reused->GetInit());
  EXPECT_EQ(reused->GetEntity(), other);
  ai->DeInit();
}

TEST_F(PhasedBossesTest, RebuiltBossesDrawTheirBranchesWithinTheirRepeatLimits) {
  struct Case {
    const char* name;
    int32_t id;
    std::function<AIBase*(PhasedBossesTest&, EntityBase*)> start;
    // The branch of a lap from its acts.
    std::function<std::string(const std::vector<std::string>&)> branch;
    // Longest run of one branch: 1 means that a branch never follows itself, 2 that it may come
    // twice in a row but not three times.
    int limit;
    size_t branches;
  };
  // Serves as the key where every branch opens with an act of its own; an empty lap gets a key
  // too, so it would show up as an extra branch.
  auto firstAct = [](const std::vector<std::string>& lap) { return lap.empty() ? std::string("none") : lap[0]; };
  // The null pointer passed in only carries the boss's type to the generic lambda and is never
  // followed. The result is a starter for that type that fits the table's function field.
  auto make = [](auto* tag) {
    using B = std::remove_pointer_t<decltype(tag)>;
    return [](PhasedBossesTest& t, EntityBase* m) -> AIBase* { return t.StartLapped<B>(m); };
  };
  // Two branches of this boss can open with either of two shots, so both openers map to one key.
  // An opener outside the map makes at() throw, which fails the test.
  const std::map<std::string, std::string> of5031 = {{Wp(5073), "0"}, {Wp(5074), "0"},         {Wp(5075), "1"},
                                                     {Wp(5076), "1"}, {Mv("AIMove1018"), "2"}, {Mv("AIMove1054"), "3"}};
  const std::vector<Case> cases = {
      {"5029", 5029, make(static_cast<AI5029*>(nullptr)), firstAct, 1, 3},
      {"5031", 5031, make(static_cast<AI5031*>(nullptr)),
       [of5031](const std::vector<std::string>& lap) { return lap.empty() ? "?" : of5031.at(lap[0]); }, 1, 4},
      {"5032", 5032, make(static_cast<AI5032*>(nullptr)), Joined, 1, 4},
      {"5033", 5033, make(static_cast<AI5033*>(nullptr)), firstAct, 2, 4},
      {"5034", 5034, make(static_cast<AI5034*>(nullptr)), firstAct, 2, 4},
      {"5035", 5035, make(static_cast<AI5035*>(nullptr)), firstAct, 1, 3},
      {"5045", 5045, make(static_cast<AI5045*>(nullptr)), firstAct, 1, 2},
      {"5046", 5046, make(static_cast<AI5046*>(nullptr)), firstAct, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StopAll();
    Record().clear();
    EntityBase* m = MakeEntity(c.id, 0, 0);
    c.start(*this, m);
    const auto laps = RunLaps(60, 2000000);
    ASSERT_GE(laps.size(), 60u);
    std::vector<std::string> keys;
    for (const auto& lap : laps) keys.push_back(c.branch(lap));
    // Equality asks for more than a bound: with a limit of 2 some branch must really have come
    // twice in a row. With two branches and a limit of 1, as for 5045, the laps must strictly
    // alternate.
    EXPECT_EQ(LongestRun(keys), c.limit);
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), c.branches);
  }
}

TEST_F(PhasedBossesTest, TheAlternatingRunHoldsFourToEightAttacksAndTheLeapRunThreeOrSix) {
  EntityBase* m = MakeEntity(5031, 0, 0);
  Start<Lapped<AI5031>>(m);
  std::set<size_t> sizes;
  std::set<std::string> starts;
  for (const auto& lap : RunLaps(120, 4000000)) {
    // Only laps of the alternating branch are kept; either of its two shots can open it.
    if (lap.empty() || (lap[0] != Wp(5075) && lap[0] != Wp(5076))) continue;
    sizes.insert(lap.size());
    starts.insert(lap[0]);
    for (size_t k = 1; k < lap.size(); ++k) EXPECT_NE(lap[k], lap[k - 1]);
  }
  // The set is ordered, so its first and last elements are the shortest and longest run. Three
  // different sizes show that the length is drawn and not fixed.
  EXPECT_GE(*sizes.begin(), 4u);
  EXPECT_LE(*sizes.rbegin(), 8u);
  EXPECT_GE(sizes.size(), 3u);
  EXPECT_EQ(starts.size(), 2u);

  StopAll();
  Record().clear();
  EntityBase* leaper = MakeEntity(5046, 0, 0);
  Start<Lapped<AI5046>>(leaper);
  std::set<int> leaps;
  for (const auto& lap : RunLaps(90, 4000000)) {
    const int n = CountOf(lap, Mv("AIMove1019"));
    // Laps without a leap belong to the other branches and would put a 0 into the set.
    if (n > 0) leaps.insert(n);
  }
  EXPECT_EQ(leaps, (std::set<int>{3, 6}));
}

TEST_F(PhasedBossesTest, TheDistantHeroTableStartsAtExactlyTen) {
  struct Case {
    float distance;
    bool far;
  };
  // The two sets share no act, so the first act of a lap is enough to tell which table it was
  // drawn from.
  const std::set<std::string> nearActs = {Wp(5100), Wp(5098), Wp(5097)};
  const std::set<std::string> farActs = {Wp(5099), Wp(5096), Mv("AIMove1055")};
  for (const Case& c : {Case{9.9f, false}, Case{10.0f, true}, Case{14.0f, true}}) {
    SCOPED_TRACE(c.distance);
    StopAll();
    Record().clear();
    MakeBattle()->Entity().SetSelf(hero);
    // The boss stands at the origin, so the hero's z is the range itself. 10 is exact as a float,
    // which lets the border be tested without slack.
    hero->SetPosition(engine::Vector3(0, 0, c.distance));
    EntityBase* m = MakeEntity(5036, 0, 0);
    Start<Lapped<AI5036>>(m);
    std::set<std::string> seen;
    for (const auto& lap : RunLaps(30, 2000000))
      if (!lap.empty()) seen.insert(lap[0]);
    // Comparing whole sets means that all three openers of the table must turn up within the laps,
    // and none of the other table.
    EXPECT_EQ(seen, c.far ? farActs : nearActs);
  }
}

TEST_F(PhasedBossesTest, TheTrailIsLaidOnlyWhileSprintingAndKeepsItsProgress) {
  EntityBase* m = MakeEntity(5042, 0, 0);
  auto ai = Run("AI5042", m);
  auto* boss = static_cast<AI5042*>(ai.get());
  boss->isCreateMucus = false;
  // Twenty steps of 0.02 s are 0.4 s, far more than one interval of the trail, so the flag alone
  // keeps it from being laid.
  for (int i = 0; i < 20; ++i) boss->TrailStep(0.02f);
  EXPECT_EQ(Shots(5525), 0);
  boss->isCreateMucus = true;
  for (int i = 0; i < 5; ++i) boss->TrailStep(0.02f);  // 0.1 s gathered
  boss->isCreateMucus = false;
  for (int i = 0; i < 20; ++i) boss->TrailStep(0.02f);
  EXPECT_EQ(Shots(5525), 0);
  boss->isCreateMucus = true;
  // The 0.1 s from before the pause still counts: 0.1 + 0.06 reaches the interval. Had the pause
  // reset it, 0.06 s would lay nothing; had the pause counted, a shot would have come earlier.
  for (int i = 0; i < 3; ++i) boss->TrailStep(0.02f);  // 0.16 s
  EXPECT_EQ(Shots(5525), 1);
  // The physics steps drive it while the AI lives, and no longer after.
  boss->isCreateMucus = true;
  Steps(60);
  const int during = Shots(5525);
  EXPECT_GE(during, 5);
  ai->DeInit();
  boss = nullptr;
  Steps(60);
  EXPECT_EQ(Shots(5525), during);
}

TEST_F(PhasedBossesTest, TheTunedCasterFiresThreeTimesWithAStepAwayAfterEach) {
  EntityBase* m = MakeEntity(5037, 0, 0);
  auto* p = m->gameObject()->AddComponent<AIProperty5011>();
  // An id set on the component: finding it among the acts shows that the weapon is taken from
  // there. It is set before the AI is started with A1.
  p->skillId1 = 5555;
  Using<AI5037>(m, [](AI5037& b) { return b.A1(); });
  const auto acts = Until(6);
  ASSERT_GE(acts.size(), 6u);
  // Even places hold the shots and odd places the steps away, so the six acts are three pairs in
  // strict order.
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(acts[2 * k], Wp(5555));
    EXPECT_EQ(acts[2 * k + 1], Mv("AIMoveKeepAway"));
  }
}

TEST_F(PhasedBossesTest, TheRepeatedBossesAreTheirEarlierBosses) {
  auto a = AIBase::Registry::Instance().Create("AI5043");
  auto b = AIBase::Registry::Instance().Create("AI5044");
  // The cast succeeds both for the earlier class itself and for a class derived from it, so either
  // way of reusing the boss under the new name passes.
  EXPECT_NE(dynamic_cast<AI5009*>(a.get()), nullptr);
  EXPECT_NE(dynamic_cast<AI5001*>(b.get()), nullptr);
}

}  // namespace
}  // namespace aitest
