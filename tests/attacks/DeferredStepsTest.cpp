// Volleys whose shots come step by step after the attack began: the tuned
// fan sweeps and their way back, the aimed burst, the paired hand shots of a
// sequence and the turning rings; a weapon taken off drops what it had left,
// and a step that comes after its target was freed fires without it.
#include "AttacksFixture.h"
#include "ai/AIProperties.h"
#include "attacks/weapons/Weapon5401_6003.h"

namespace attackstest {
namespace {

namespace Comps = AIProperties::Comps;

class DeferredStepsTest : public AttacksTest {
 protected:
  struct Timed {
    float yaw, at;
  };
  // The shots of the id from the `from`th on, timed from the first of them.
  std::vector<Timed> Of(int32_t id, size_t from = 0) const {
    std::vector<Timed> out;
    const std::vector<Shot> shots = Fired(id);
    for (size_t i = from; i < shots.size(); ++i) out.push_back({shots[i].yaw, shots[i].at - shots[from].at});
    return out;
  }
  // Shot i of a queue whose waits are t each: a wait ends on one of the
  // steps just after it ran out.
  static void ExpectQueued(const std::vector<Timed>& shots, float t) {
    for (size_t i = 1; i < shots.size(); ++i) {
      const float gap = shots[i].at - shots[i - 1].at;
      EXPECT_GE(gap, t - 1e-3f);
      EXPECT_LE(gap, t + 3.0f / 60 + 1e-3f);
    }
  }
};

TEST_F(DeferredStepsTest, TunedFansSweepOneShotAStepAndBackTheOtherWay) {
  struct Case {
    int32_t weapon;
    std::vector<float> yaws;  // in firing order, the target straight behind (180)
  };
  const std::vector<Case> cases = {
      {5401, {135, 165, -165, -135}},
      {5402, {-135, -165, 165, 135}},
      {5407, {135, 165, -165, -135}},
      {5408, {-135, -165, 165, 135}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    const size_t from = Fired(c.weapon < 5407 ? 5401 : 5407).size();
    EntityBase* e = Shooter();
    if (c.weapon < 5407) {
      auto* p = e->gameObject()->AddComponent<Comps::AIProperty3066>();
      p->bulletId1 = 5401;
      p->sk1perAngle = 30;
      p->sk1BulletCount = 4;
      p->sk1perFreq = 0.2f;
      // The way back reads the direction the way out stored.
      if (c.weapon == 5402) p->skillOneDir = {0, 0, -1};
    } else {
      auto* p = e->gameObject()->AddComponent<Comps::AIProperty5027>();
      p->skill2_bullet = 5407;
      p->sk2perAngle = 30;
      p->sk2BulletCount = 4;
      p->sk2perFreq = 0.2f;
      p->skillOneDir = {0, 0, -1};  // stored by the boss's AI
    }
    Arm(e, c.weapon)->Attack();
    Run(60);
    const std::vector<Timed> shots = Of(c.weapon < 5407 ? 5401 : 5407, from);
    ASSERT_EQ(shots.size(), c.yaws.size());
    for (size_t i = 0; i < shots.size(); ++i) EXPECT_NEAR(Wrap(shots[i].yaw - c.yaws[i]), 0, 1e-3f);
    ExpectQueued(shots, 0.2f);
    e->SetPosition({80, 0, 80});
  }
}

TEST_F(DeferredStepsTest, TheAimedBurstFollowsItsTargetShotByShot) {
  EntityBase* e = Shooter();
  Arm(e, 5422)->Attack();
  Run(3);
  hero->SetPosition({20, 0, 0});
  Run(40);
  const std::vector<Timed> shots = Of(5422);
  ASSERT_EQ(shots.size(), 5u);
  EXPECT_NEAR(Wrap(shots.front().yaw - 180), 0, 1e-3f);
  EXPECT_NEAR(shots.back().yaw, 90, 1e-3f);
  ExpectQueued(shots, 0.1f);
}

TEST_F(DeferredStepsTest, TurningRingsComeHalfASecondApart) {
  struct Case {
    int32_t weapon;
    size_t perRing;
    float turn;  // between rings
    int rings;
  };
  for (const Case& c : {Case{5470, 18, 20, 3}, Case{5524, 18, 10, 3}, Case{6003, 12, 10, 4}}) {
    SCOPED_TRACE(c.weapon);
    EntityBase* e = Shooter();
    if (c.weapon == 6003) e->gameObject()->AddComponent<Comps::AIProperty5023>()->skill5_circleNum = c.rings;
    Arm(e, c.weapon)->Attack();
    Run(150);
    const std::vector<Timed> shots = Of(c.weapon);
    ASSERT_EQ(shots.size(), c.perRing * static_cast<size_t>(c.rings));
    const float spacing = 360.0f / static_cast<float>(c.perRing);
    for (int r = 0; r < c.rings; ++r) {
      const Timed& firstOfRing = shots[static_cast<size_t>(r) * c.perRing];
      if (r > 0) {
        const float gap = firstOfRing.at - shots[static_cast<size_t>(r - 1) * c.perRing].at;
        EXPECT_GE(gap, 0.5f - 1e-3f);
        EXPECT_LE(gap, 0.5f + 3.0f / 60 + 1e-3f);
      }
      // The ring's centre is turned (r - 1) steps from the facing.
      const float centre = c.turn * static_cast<float>(r - 1);
      const float first = centre - spacing * static_cast<float>(c.perRing - 1) / 2;
      EXPECT_NEAR(Wrap(firstOfRing.yaw - first), 0, 1e-2f);
    }
    e->SetPosition({80, 0, 80});
  }
}

TEST_F(DeferredStepsTest, HandShotsComeInPairsAndStopWithTheWeapon) {
  EntityBase* e = Shooter();
  auto* w = dynamic_cast<Weapon5461*>(Arm(e, 5461));
  ASSERT_NE(w, nullptr);
  w->Attack();
  Run(40);
  EXPECT_EQ(Fired(5461).size(), 4u);  // two pairs, at 0 and 0.5 s
  e->UnInstallWeapon();
  Run(120);
  EXPECT_EQ(Fired(5461).size(), 4u);
  // A queued sweep is dropped the same way.
  e->gameObject()->AddComponent<Comps::AIProperty3066>()->bulletId1 = 5401;
  Arm(e, 5401)->Attack();
  Run(15);
  e->UnInstallWeapon();
  Run(60);
  EXPECT_EQ(Fired(5401).size(), 2u);
}

TEST_F(DeferredStepsTest, AStepQueuedAtATargetFreedSinceFiresWithoutIt) {
  // 5045 lays its five bullets 0.07 s apart, each aimed at the weapon's
  // target as it leaves; the target goes away after the first ones.
  EntityBase* e = Shooter();
  EntityBase* target = Spawn({0, 0, 10});
  WeaponBase* w = Arm(e, 5045);
  ASSERT_NE(w, nullptr);
  w->SetTarget(target);
  w->Attack();
  Run(1);
  const size_t before = Fired(5045).size();
  ASSERT_GE(before, 1u);
  ASSERT_LT(before, 5u);
  engine::DestroyImmediate(target->gameObject());
  Run(3);  // the destroyed object's memory is freed by now
  EXPECT_EQ(w->Target, nullptr);
  Run(40);
  const std::vector<Shot> shots = Fired(5045);
  ASSERT_EQ(shots.size(), 5u);
  for (size_t i = before; i < shots.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(shots[i].bullet, nullptr);
    EXPECT_EQ(shots[i].bullet->Target, nullptr);
  }
}

}  // namespace
}  // namespace attackstest
