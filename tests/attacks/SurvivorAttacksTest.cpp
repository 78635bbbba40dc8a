// The survivor enemies' attacks: the fan of sweeping beams and the beams
// they call back, the out-and-back shots, the markers that burst together
// on their shooter's signal, the waves of fans the boss's tuning sizes and
// the dash that fires to both sides.
#include "AttacksFixture.h"
#include "ai/AIProperties.h"
#include "attacks/bullets/Bullet5443_5462.h"
#include "attacks/weapons/Weapon5443_5466.h"
#include "entities/EntityAction.h"

namespace attackstest {
namespace {

class SurvivorAttacksTest : public AttacksTest {};

TEST_F(SurvivorAttacksTest, TheBeamFanCallsEachBeamBack45AheadUnlessItEndedFirst) {
  EntityBase* e = Shooter();
  Arm(e, 5443)->Attack();
  Run(1);
  const std::vector<Shot> beams = Fired(5443);
  ASSERT_EQ(beams.size(), 5u);
  const float fan[] = {-60, -30, 0, 30, 60};
  for (size_t i = 0; i < beams.size(); ++i) EXPECT_NEAR(beams[i].yaw, fan[i], 1e-3f);
  // The box sweeps 11.8 ahead in 0.25 s, then the beam stops hitting.
  auto* first = dynamic_cast<Bullet5443*>(beams[2].bullet.Get());
  ASSERT_NE(first, nullptr);
  Run(15);
  EXPECT_NEAR(first->boxList.front()->center().z, 11.8f, 1e-3f);
  EXPECT_FALSE(first->bBoxEnable);
  // One beam ends early: it calls nothing back.
  beams[0].bullet.Get()->BulletDestroy();
  Run(112);  // past 2.1 s
  const std::vector<Shot> back = Fired(5444);
  ASSERT_EQ(back.size(), 4u);
  for (const Shot& s : back) {
    // Each faces back along the line of the beam that called it.
    const float along = s.yaw - 180;
    EXPECT_NEAR(s.pos.Magnitude(), 45, 0.01f);
    EXPECT_NEAR(Wrap(along), Wrap(std::atan2(s.pos.x, s.pos.z) * 180 / 3.14159265f), 0.05f);
  }
}

TEST_F(SurvivorAttacksTest, OutAndBackShotsReturnToWhereTheyStarted) {
  struct Case {
    int32_t id;
    float yaw;            // the heading it is made with
    engine::Vector3 out;  // where it is after 1 s
    float backYaw;        // its heading on the way back
  };
  // The hero stands at (0, 0, -20): 5449 flies at it whatever its heading,
  // 5450 along its own heading, turning round to come back.
  for (const Case& c : {Case{5449, 90, {0, 0, -10}, 90}, Case{5450, 90, {10, 0, 0}, -90}}) {
    SCOPED_TRACE(c.id);
    BulletBase* b = BulletPools::Bullet().CreateBullet(Shooter(false, {0, 0, 30}), c.id, {0, 0, 0}, c.yaw);
    ASSERT_NE(b, nullptr);
    const float start = Zek::Util::Updater::AliveTime();
    Steps(30);
    EXPECT_GT(b->transform()->position().Magnitude(), 7);  // an easing-out flight covers most of its way early
    // Its farthest point is 10 out, a second after its start.
    engine::Vector3 farthest;
    float when = 0;
    for (int f = 0; f < 90; ++f) {
      Steps(1);
      if (b->transform()->position().Magnitude() > farthest.Magnitude()) {
        farthest = b->transform()->position();
        when = Zek::Util::Updater::AliveTime();
      }
    }
    EXPECT_NEAR((farthest - c.out).Magnitude(), 0, 0.05f);
    EXPECT_NEAR(when - start, 1, 0.05f);
    EXPECT_NEAR(Wrap(b->bulletAngle), c.backYaw, 0.5f);
    Steps(60);
    EXPECT_NEAR(b->transform()->position().Magnitude(), 0, 0.05f);
    b->BulletDestroy();
  }
}

TEST_F(SurvivorAttacksTest, MarkersOfOneShooterBurstTogetherOnItsSignal) {
  EntityBase* e = Shooter();
  std::vector<BulletBase*> early;
  const std::vector<engine::Vector3> at = {{-4, 0, 5}, {0, 0, 5}, {4, 0, 5}};
  for (const engine::Vector3& p : at) early.push_back(BulletPools::Bullet().CreateBullet(e, 5462, p, 0));
  Run(5);
  e->m_EntityAction->MonsterCustomAction1.Invoke();
  for (BulletBase* b : early) EXPECT_FALSE(b->GetInit());
  BulletBase* late = BulletPools::Bullet().CreateBullet(e, 5462, {8, 0, 5}, 0);
  Run(1);
  const std::vector<Shot> bursts = Fired(5463);
  ASSERT_EQ(bursts.size(), 3u);
  for (size_t i = 0; i < bursts.size(); ++i) {
    EXPECT_EQ(bursts[i].pos, at[i]);
    EXPECT_FLOAT_EQ(bursts[i].yaw, 0);
  }
  // The marker made after the signal waits for the next one.
  EXPECT_TRUE(late->GetInit());
  e->m_EntityAction->MonsterCustomAction1.Invoke();
  Run(1);
  EXPECT_EQ(Fired(5463).size(), 4u);
  EXPECT_FALSE(late->GetInit());
}

TEST_F(SurvivorAttacksTest, TheWavesOfFansFollowTheBossesTuning) {
  struct Case {
    int bullets, waves;
    bool tuned;
    std::vector<float> yaws;  // of one wave
  };
  const std::vector<Case> cases = {
      {5, 3, false, {-40, -20, 0, 20, 40}},  // no tuning: 5 a wave, 3 waves
      {3, 4, true, {-20, 0, 20}},
      {1, 2, true, {0}},  // one bullet flies straight ahead
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bullets);
    const size_t from = Fired(5466).size();
    EntityBase* e = Shooter();
    if (c.tuned) {
      auto* p = e->gameObject()->AddComponent<AIProperties::Comps::AIProperty5016>();
      p->skill5BulletNum = c.bullets;
      p->skill5WaveNum = c.waves;
    }
    Arm(e, 5466)->Attack();
    Run(60);
    std::vector<Shot> shots = Fired(5466);
    shots.erase(shots.begin(), shots.begin() + static_cast<std::ptrdiff_t>(from));
    ASSERT_EQ(shots.size(), static_cast<size_t>(c.bullets * c.waves));
    for (int w = 0; w < c.waves; ++w) {
      for (int i = 0; i < c.bullets; ++i) {
        const Shot& s = shots[static_cast<size_t>(w * c.bullets + i)];
        EXPECT_NEAR(s.yaw, c.yaws[static_cast<size_t>(i)], Spread(5466));
        // 0.2 s apart, each wait ending on one of the steps just after it ran out.
        const float at = s.at - shots[0].at;
        EXPECT_GE(at, 0.2f * static_cast<float>(w) - 1e-3f);
        EXPECT_LE(at, (0.2f + 3.0f / 60) * static_cast<float>(w) + 1e-3f);
      }
    }
    e->SetPosition({80, 0, 80});
  }
}

TEST_F(SurvivorAttacksTest, TheSideFiringDashShootsBothWaysWhileItRuns) {
  EntityBase* e = Shooter();
  hero->SetPosition({20, 0, 0});
  e->SetHatredTarget(hero);
  auto* w = dynamic_cast<Weapon5464*>(Arm(e, 5464));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->randomPoint, engine::Vector3(20, 0, 0));
  w->Attack();
  EXPECT_TRUE(w->isStartAttack);
  Run(60);
  EXPECT_FALSE(w->isStartAttack);  // 10 at 14 a second
  EXPECT_NEAR(e->position().x, 10, 0.1f);
  const std::vector<Shot> shots = Fired(5464);
  ASSERT_GE(shots.size(), 2u);
  EXPECT_EQ(shots.size() % 2, 0u);
  for (size_t i = 0; i + 1 < shots.size(); i += 2)
    EXPECT_NEAR(std::fabs(Wrap(shots[i].yaw - shots[i + 1].yaw)), 180, 1);
}

}  // namespace
}  // namespace attackstest
