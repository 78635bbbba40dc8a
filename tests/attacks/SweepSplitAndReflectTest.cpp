// Later weapons of bosses 5020, 5023 and 5024 on the real engine: the beam
// swept across the hero and ended with its sweep, the spray of shots that
// rebound off one wall and split when their time is up, the short lobs that
// leave an explosion where they land, and the laser path the outer walls
// reflect.
#include <algorithm>
#include <cmath>

#include "AttacksFixture.h"
#include "ai/AIProperties.h"
#include "attacks/bullets/Bullet5481_6001.h"
#include "attacks/weapons/Weapon5481_6001.h"

namespace attackstest {
namespace {

using AIProperties::Comps::AIProperty5020;
using AIProperties::Comps::AIProperty5023;
using AIProperties::Comps::AIProperty5024;
using engine::Vector3;
using Zek::Util::Updater;

class SweepSplitAndReflectTest : public AttacksTest {
 protected:
  void Fresh() {
    TearDown();
    SetUp();
    log = ShotLog();
  }
  void RunFor(float seconds) {
    const float t0 = Updater::AliveTime();
    while (Updater::AliveTime() - t0 < seconds) Run(1);
  }
};

// The sweep turns 90 / sk6_freq degrees a second from 45 before the hero's
// heading, and its beam ends once sk6_freq has passed, or when the weapon
// goes first.
TEST_F(SweepSplitAndReflectTest, TheSweepTurnsNinetyDegreesAndEndsItsBeam) {
  for (const bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "removed mid-sweep" : "whole sweep");
    Fresh();
    EntityBase* e = Shooter();
    e->gameObject()->AddComponent<AIProperty5020>()->sk6_freq = 2.5f;
    auto* w = dynamic_cast<Weapon5523*>(Arm(e, 5523));
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(w->rotateSpeed, 36);
    w->Attack();
    EXPECT_NEAR(Wrap(w->startAngle), 135, 1e-3f) << "45 before the hero behind";
    BulletBase* beam = w->mBullet.Get();
    ASSERT_NE(beam, nullptr);
    if (removed) {
      RunFor(1);
      e->ChangeWeapon(5489);
      EXPECT_FALSE(beam->GetInit());
      continue;
    }
    RunFor(1);
    EXPECT_NEAR(Wrap(w->startAngle), 171, 1.0f);
    EXPECT_TRUE(beam->GetInit());
    RunFor(1.6f);
    EXPECT_FALSE(w->isRotating);
    EXPECT_FALSE(beam->GetInit());
    EXPECT_NEAR(Wrap(w->startAngle), -135, 1.0f);
  }
}

// The splitting shot rebounds off one wall more than its shooter gives it
// and splits at 2 s: into four at 0, 90, 180 and 270 when the boss asks for
// none, into two at 0 and 180 or 0 and 270; one ended sooner does not split.
TEST_F(SweepSplitAndReflectTest, TheSplittingShotReboundsOnceAndSplitsAtItsTime) {
  struct Case {
    const char* name;
    int32_t divideNum;
    bool early;
  };
  const Case cases[] = {{"none asked", 0, false}, {"two", 2, false}, {"ended early", 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    EntityBase* e = Shooter();
    e->gameObject()->AddComponent<AIProperty5023>()->skill4_divideNum = c.divideNum;
    WeaponBase* w = Arm(e, 6001);
    ASSERT_NE(w, nullptr);
    auto* b = dynamic_cast<GameAI::AIBullets::Bullet6001*>(w->CreateBulletOverride(0));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->mReboundWallMaxCount, 1);
    if (c.early) {
      Run(30);
      b->BulletDestroy();
      RunFor(3);
      EXPECT_TRUE(Fired(6002).empty());
      continue;
    }
    RunFor(1.9f);
    EXPECT_TRUE(Fired(6002).empty());
    RunFor(0.2f);
    std::vector<float> yaws;
    for (const Shot& s : Fired(6002)) yaws.push_back(std::fmod(s.yaw + 360.0f, 360.0f));
    std::sort(yaws.begin(), yaws.end());
    if (c.divideNum == 2) {
      ASSERT_EQ(yaws.size(), 2u);
      const float turn = 0.05f + Spread(6001);
      EXPECT_TRUE(yaws[0] < turn || yaws[0] > 360 - turn) << yaws[0];
      EXPECT_TRUE(std::fabs(yaws[1] - 180) < turn || std::fabs(yaws[1] - 270) < turn) << yaws[1];
    } else {
      ASSERT_EQ(yaws.size(), 4u);
      for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(yaws[i], 90.0f * static_cast<float>(i), 0.05f + Spread(6001));
      }
    }
  }
}

// The spray fires skill4_bulletNum shots 0.12 s apart, six without the
// component; the burst fires twenty short lobs, each landing 5 to 10 ahead,
// which stop there with their colliders off and leave an explosion.
TEST_F(SweepSplitAndReflectTest, TheSprayAndTheBurstFireTheirCounts) {
  for (const bool tuned : {true, false}) {
    SCOPED_TRACE(tuned ? "tuned" : "plain");
    Fresh();
    EntityBase* e = Shooter();
    if (tuned) e->gameObject()->AddComponent<AIProperty5023>()->skill4_bulletNum = 4;
    WeaponBase* w = Arm(e, 6001);
    ASSERT_NE(w, nullptr);
    w->Attack();
    RunFor(1.5f);
    const std::vector<Shot> shots = Fired(6001);
    ASSERT_EQ(shots.size(), tuned ? 4u : 6u);
    EXPECT_GE(shots[1].at - shots[0].at, 0.12f - 0.02f);
  }

  Fresh();
  hero->gameObject()->GetComponent<engine::SphereCollider>()->SetEnabled(false);
  EntityBase* e = Shooter();
  WeaponBase* w = Arm(e, 5481);
  ASSERT_NE(w, nullptr);
  w->Attack();
  RunFor(2);
  const std::vector<Shot> lobs = Fired(5481);
  ASSERT_EQ(lobs.size(), 20u);
  for (const Shot& s : lobs) {
    const BulletBase* b = s.bullet.Get();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->PosFromStart2Target >= 5 && b->PosFromStart2Target <= 10) << b->PosFromStart2Target;
  }
  RunFor(3);
  EXPECT_EQ(Fired(5356).size(), 20u);
  for (const Shot& s : lobs) {
    if (BulletBase* b = s.bullet.Get(); b != nullptr && b->GetInit()) {
      EXPECT_FALSE(b->bBoxEnable);
    }
  }
}

// The laser's path: the weapon node, then the outer wall's hit along the aim
// at height 0.8 and a point 3 back off it, turned 10 to 20 degrees, for each
// reflection; refractionNum is held to 13 beams.
TEST_F(SweepSplitAndReflectTest, TheLaserPathReflectsOffTheOuterWall) {
  struct Case {
    int32_t refractions;
    int32_t beams;
  };
  for (const Case& c : {Case{2, 2}, Case{20, 13}, Case{1, 1}}) {
    SCOPED_TRACE(c.refractions);
    Fresh();
    Wall({0, 0, 10}, {40, 4, 1}, LayerManager::MapOutWall());
    EntityBase* e = Shooter();
    e->gameObject()->AddComponent<AIProperty5024>()->refractionNum = c.refractions;
    auto* w = dynamic_cast<Weapon5482*>(Arm(e, 5482));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Beams(), c.beams);
    const Vector3 start{0, 0.5f, 0}, aim{0, 0.5f, 5};
    w->LayPath(start, aim, std::min(c.beams, 2));
    EXPECT_FLOAT_EQ(w->linePos[0].z, 0);
    if (c.beams == 1) {
      EXPECT_FLOAT_EQ(w->linePos[1].z, 5) << "no reflection";
      continue;
    }
    const Vector3 hit = w->linePos[1];
    EXPECT_NEAR(hit.z, 9.5f, 0.01f);
    EXPECT_FLOAT_EQ(hit.y, 0.8f);
    const Vector3 back = w->linePos[2] - hit;
    EXPECT_NEAR(back.Magnitude(), 3, 1e-3f);
    const float turn = std::acos(std::clamp(-back.z / 3, -1.0f, 1.0f)) * 57.29578f;
    EXPECT_TRUE(turn >= 10 - 0.01f && turn <= 20 + 0.01f) << turn;
  }
}

// The attack fires one beam a refraction: the first from the boss at the
// hero, the second from where it met the wall behind the hero, turned back
// 10 to 20 degrees off its way in, the third from the wall across the room
// (the ray leaving a wall does not meet that wall where it starts), each
// 0.3 s after the one before. Two beams without the component, at most 13.
TEST_F(SweepSplitAndReflectTest, TheReflectedLaserFiresOneBeamPerRefractionFromEachWallBack) {
  struct Case {
    int refractionNum;  // 0: the boss has no tuning
    size_t beams;
  };
  // The outer walls behind the hero and behind the boss.
  Wall({0, 0, -30.5f}, {200, 4, 1}, LayerManager::MapOutWall());
  Wall({0, 0, 30.5f}, {200, 4, 1}, LayerManager::MapOutWall());
  for (const Case& c : {Case{0, 2}, Case{1, 1}, Case{4, 4}, Case{20, 13}}) {
    SCOPED_TRACE(c.refractionNum);
    const size_t before = Fired(5482).size();
    EntityBase* e = Shooter();
    if (c.refractionNum > 0) e->gameObject()->AddComponent<AIProperty5024>()->refractionNum = c.refractionNum;
    Arm(e, 5482)->Attack();
    Run(300);
    std::vector<Shot> beams = Fired(5482);
    beams.erase(beams.begin(), beams.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_EQ(beams.size(), c.beams);
    EXPECT_NEAR(beams[0].pos.x, 0, 1e-3f);
    EXPECT_NEAR(beams[0].pos.z, 0, 0.05f);
    EXPECT_NEAR(Wrap(beams[0].yaw - 180), 0, 1e-2f + Spread(5482));
    if (c.beams > 1) {
      EXPECT_NEAR(beams[1].pos.z, -30, 0.05f);
      EXPECT_GE(std::abs(Wrap(beams[1].yaw)), 10 - 1e-2f);
      EXPECT_LE(std::abs(Wrap(beams[1].yaw)), 20 + 1e-2f);
    }
    if (c.beams > 2) {
      EXPECT_NEAR(beams[2].pos.z, 30, 0.05f);
    }
    for (size_t i = 1; i < beams.size(); ++i) {
      const float gap = beams[i].at - beams[i - 1].at;
      EXPECT_GE(gap, 0.3f - 1e-3f);
      EXPECT_LE(gap, 0.3f + 3.0f / 60 + 1e-3f);
    }
    e->UnInstallWeapon();
    e->SetPosition({80, 0, 80});
  }
}

}  // namespace
}  // namespace attackstest
