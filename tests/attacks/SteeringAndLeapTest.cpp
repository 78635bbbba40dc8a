// Boss 5012's steering beam volley and leap, and the split beam pair of
// monster 3037, on weapons made by the factory as an AI attack makes them.
#include <cmath>

#include "AttacksFixture.h"
#include "attacks/weapons/Weapon5309_5313.h"
#include "entities/EntityData.h"

namespace attackstest {
namespace {

using engine::Vector3;
using Zek::Util::Updater;

class SteeringAndLeapTest : public AttacksTest {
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
  static float HeadingTo(Vector3 from, Vector3 to) { return std::atan2(to.x - from.x, to.z - from.z) * 57.29578f; }
};

// A turn never goes past the limit, and takes the short way round.
TEST_F(SteeringAndLeapTest, TheSteerTurnsAtMostTheLimit) {
  struct Case {
    float from, to, limit, turned;
  };
  const Case cases[] = {{0, 10, 30, 10},       {0, 90, 30, 30}, {0, -90, 30, -30}, {170, -170, 30, 190},
                        {-170, 170, 30, -190}, {0, 0, 30, 0},   {0, 179, 90, 90},  {45, 45.5f, 30, 45.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    EXPECT_NEAR(Weapon5310::Steer(c.from, c.to, c.limit), c.turned, 1e-3f);
  }
}

// Six beams from the shooter: the first at where the hero stood when the
// weapon was made; a hero that stands still is hit by every one, and one
// far to the side is followed 30 degrees per beam.
TEST_F(SteeringAndLeapTest, TheVolleyFollowsTheHeroAtMostThirtyDegreesPerBeam) {
  struct Case {
    const char* what;
    Vector3 heroAfter;  // where the hero goes once the weapon is made
  };
  const Case cases[] = {{"still", {0, 0, 20}}, {"to the side", {20, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    // The hero ahead of the shooter when the weapon is made.
    hero->SetPosition({0, 0, 20});
    EntityBase* e = Shooter();
    WeaponBase* w = Arm(e, 5310);
    ASSERT_NE(dynamic_cast<Weapon5310*>(w), nullptr);
    const Vector3 first = hero->position();
    hero->SetPosition(c.heroAfter);
    const float t0 = Updater::AliveTime();
    w->Attack();
    RunFor(2.5f);
    const std::vector<Shot> beams = Fired(5310);
    ASSERT_EQ(beams.size(), 6u);
    EXPECT_NEAR(Wrap(beams[0].yaw - HeadingTo(beams[0].pos, first)), 0, 0.5f);
    EXPECT_LT(beams[0].at - t0, 0.05f);
    EXPECT_GT(beams[5].at - t0, 1.3f);
    EXPECT_LT(beams[5].at - t0, 1.7f);  // the waits, plus a tick per queued step
    for (size_t i = 1; i < beams.size(); ++i) {
      const float toHero = HeadingTo(beams[i].pos, hero->position());
      if (c.heroAfter.x == 0) {
        EXPECT_NEAR(Wrap(beams[i].yaw - toHero), 0, 1) << i;
      } else {
        // Never more than 30 degrees on from the beam before, and never past the hero.
        EXPECT_LE(std::fabs(Wrap(beams[i].yaw - beams[i - 1].yaw)), 30.5f) << i;
        EXPECT_LE(std::fabs(Wrap(beams[i].yaw - toHero)), std::fabs(Wrap(beams[i - 1].yaw - toHero)) + 0.5f) << i;
      }
    }
    if (c.heroAfter.x != 0) {
      EXPECT_GT(std::fabs(Wrap(beams[1].yaw - beams[0].yaw)), 25) << "the second beam turns";
    }
  }
}

// The pair: one beam at the shooter's facing, one 20 to 45 degrees to
// either side, as the second aim line showed.
TEST_F(SteeringAndLeapTest, ThePairSplitsBetweenTwentyAndFortyFiveDegrees) {
  bool left = false, right = false;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    Fresh();
    Zek::link::GameLogic::SetRandomSeed(seed);
    EntityBase* e = Shooter();
    auto* w = dynamic_cast<Weapon5313*>(Arm(e, 5313));
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->mRedLinesCtrl2, nullptr);
    EXPECT_NEAR(w->mRedLinesCtrl2->offsetangle, w->offsetAngle, 1e-4f);
    EXPECT_GE(std::fabs(w->offsetAngle), 20);
    EXPECT_LE(std::fabs(w->offsetAngle), 45);
    (w->offsetAngle > 0 ? right : left) = true;
    w->Attack();
    EXPECT_EQ(w->mRedLinesCtrl1, nullptr);
    EXPECT_EQ(w->mRedLinesCtrl2, nullptr);
    log.Scan();
    const std::vector<Shot> beams = Fired(5313);
    ASSERT_EQ(beams.size(), 2u);
    EXPECT_NEAR(Wrap(beams[1].yaw - beams[0].yaw), w->offsetAngle, 0.5f);
  }
  EXPECT_TRUE(left && right);
}

// The leap lands on a hero standing still and fires once on landing; while
// airborne the boss cannot be hit and flies over stones and water, and an
// uninstall in mid-air puts both back.
TEST_F(SteeringAndLeapTest, TheLeapLandsOnTheHeroAndRestoresTheBoss) {
  for (bool interrupted : {false, true}) {
    SCOPED_TRACE(interrupted ? "uninstalled in mid-air" : "whole leap");
    Fresh();
    hero->SetPosition({3, 0, -4});
    EntityBase* e = Shooter();
    auto* w = dynamic_cast<Weapon5309*>(Arm(e, 5309));
    ASSERT_NE(w, nullptr);
    w->Attack();
    Run(5);
    EXPECT_TRUE(w->Airborne());
    EXPECT_FALSE(e->GetColliderEnable());
    EXPECT_TRUE(e->m_EntityData->IsFlyStone());
    if (interrupted) {
      w->UnInstall();
      Run(60);
      EXPECT_TRUE(Fired(5309).empty());
    } else {
      RunFor(1.2f);
      EXPECT_NEAR(Vector3::Distance(e->position(), hero->position()), 0, 0.05f);
      const std::vector<Shot> shots = Fired(5309);
      ASSERT_EQ(shots.size(), 1u);
    }
    EXPECT_FALSE(w->Airborne());
    EXPECT_TRUE(e->GetColliderEnable());
    EXPECT_FALSE(e->m_EntityData->IsFlyStone());
  }
}

}  // namespace
}  // namespace attackstest
