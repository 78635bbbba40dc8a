// Elites 3064's and 3065's attacks on the real engine: the four-way crosses
// along the world axes or the diagonals, each step at its time and each
// shot along its own ray (or back at the elite), the steps a replaced weapon
// drops, and the teleport hidden and out of reach between its events.
#include <cmath>

#include "AttacksFixture.h"
#include "ai/AIProperties.h"
#include "attacks/weapons/Weapon5395_5399.h"

namespace attackstest {
namespace {

using engine::Vector3;
using Zek::Util::Updater;

class CrossBurstsAndTeleportTest : public AttacksTest {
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

// Each cross lays its three steps at their times: its first bullets, the
// second at the points of the attack's start, then its last; point 0 lies
// ahead along +z (or on the first diagonal) and heads along its ray, or
// back at the elite for 5399.
TEST_F(CrossBurstsAndTeleportTest, EachCrossLaysItsStepsAtTheirTimesAlongItsRays) {
  struct Case {
    int32_t weapon;
    Vector3 first;  // point 0 of the first step's bullets
    float yaw0;
    std::vector<std::pair<int32_t, float>> steps;  // bullet id and its time
  };
  const Case cases[] = {
      {5395, {0, 0, 2}, 0, {{5395, 0}, {5395, 3.8f}, {5396, 6.3f}}},
      {5396, {2, 0, 2}, 45, {{5395, 0}, {5395, 3.8f}, {5396, 6.3f}}},
      {5398, {0, 0, 3}, 0, {{5398, 0}, {5399, 2.5f}}},
      {5399, {4, 0, 4}, -135, {{5398, 0}, {5400, 2.5f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    Fresh();
    EntityBase* e = Shooter();
    if (c.weapon < 5398) {
      e->gameObject()->AddComponent<AIProperties::Comps::AIProperty3064>();
    } else {
      e->gameObject()->AddComponent<AIProperties::Comps::AIProperty3065>();
    }
    WeaponBase* w = Arm(e, c.weapon);
    ASSERT_NE(w, nullptr);
    const float t0 = Updater::AliveTime();
    w->Attack();
    RunFor(7);
    size_t from = 0;
    for (const auto& [id, at] : c.steps) {
      std::vector<Shot> four;
      for (size_t k = from; k < log.shots.size() && four.size() < 4; ++k)
        if (log.shots[k].id == id) four.push_back(log.shots[k]);
      ASSERT_EQ(four.size(), 4u) << id;
      from += 4;
      EXPECT_NEAR(four[0].at - t0, at, 0.2f) << id;
      for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(Wrap(four[i].yaw - c.yaw0 - 90.0f * static_cast<float>(i)), 0, 0.05f) << id << " " << i;
      }
    }
    const Shot& first = log.shots.front();
    EXPECT_NEAR((first.pos - c.first).Magnitude(), 0, 1e-3f);
  }
}

// A cross replaced before its last step drops what it had still to lay.
TEST_F(CrossBurstsAndTeleportTest, AReplacedCrossDropsItsLaterSteps) {
  EntityBase* e = Shooter();
  WeaponBase* w = Arm(e, 5395);
  ASSERT_NE(w, nullptr);
  w->Attack();
  RunFor(4.5f);
  EXPECT_EQ(Fired(5395).size(), 8u);
  e->ChangeWeapon(5397);
  RunFor(3);
  EXPECT_TRUE(Fired(5396).empty());
}

// The teleport hides the elite out of reach, moves it within the room and
// shows it again; one cut while hidden shows it at once.
TEST_F(CrossBurstsAndTeleportTest, TheTeleportIsOutOfReachOnlyWhileHidden) {
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut" : "whole");
    Fresh();
    EntityBase* e = Shooter();
    auto* w = dynamic_cast<Weapon5397*>(Arm(e, 5397));
    ASSERT_NE(w, nullptr);
    w->HideBody();
    EXPECT_FALSE(e->GetColliderEnable());
    if (cut) {
      e->ChangeWeapon(5395);
      EXPECT_TRUE(e->GetColliderEnable());
      continue;
    }
    w->Transfer();
    EXPECT_LE(e->position().Magnitude(), 5 + 1e-3f);
    w->ShowBody();
    EXPECT_TRUE(e->GetColliderEnable());
  }
}

}  // namespace
}  // namespace attackstest
