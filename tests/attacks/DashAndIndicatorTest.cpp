// The wind-up dashes, the leaping dash and the length indicator measured to
// the first wall, on weapons made by the factory as an AI attack makes them.
#include <cmath>

#include "AttacksFixture.h"
#include "attacks/weapons/Weapon1014_1118.h"

namespace attackstest {
namespace {

using engine::Vector3;
using Zek::Util::Updater;

class DashAndIndicatorTest : public AttacksTest {
 protected:
  void Fresh() {
    TearDown();
    SetUp();
  }
  // Runs the weapon's wind-up for `windup` seconds, then its end, and steps
  // on a while; the shooter's ground travel.
  float Dash(EntityBase* e, WeaponBase* w, float windup, float* peak = nullptr) {
    const Vector3 from = e->position();
    EXPECT_TRUE(static_cast<bool>(w->OnAttackStartStartAction));
    if (w->OnAttackStartStartAction) w->OnAttackStartStartAction();
    const float t0 = Updater::AliveTime();
    while (Updater::AliveTime() - t0 < windup) {
      Steps(1);
      if (peak != nullptr) *peak = std::max(*peak, e->position().y);
    }
    if (w->OnAttackStartEndAction) w->OnAttackStartEndAction();
    Steps(30);
    const Vector3 d = e->position() - from;
    return std::sqrt(d.x * d.x + d.z * d.z);
  }
};

TEST_F(DashAndIndicatorTest, DashesCoverTheirDistances) {
  struct Case {
    int32_t id;
    bool elite;
    float distance;
  };
  const Case cases[] = {{1014, false, 2}, {1014, true, 4},  {1015, false, 2}, {1015, true, 4},
                        {1044, false, 4}, {1091, false, 7}, {1082, false, 4}, {1082, true, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << (c.elite ? " elite" : ""));
    Fresh();
    EntityBase* e = Shooter(c.elite);
    WeaponBase* w = Arm(e, c.id);
    ASSERT_NE(w, nullptr);
    float peak = 0;
    EXPECT_NEAR(Dash(e, w, 1.5f, &peak), c.distance, 0.02f);
    if (c.id == 1082) {
      // Lifted on its curve up to 3 high and back on the ground.
      EXPECT_NEAR(peak, 3, 0.3f);
      EXPECT_NEAR(e->position().y, 0, 1e-3f);
    }
  }
}

// A wind-up shorter than the leap's 0.6 s stops the leap where it is.
TEST_F(DashAndIndicatorTest, AShortWindUpCutsTheLeapShort) {
  EntityBase* e = Shooter();
  WeaponBase* w = Arm(e, 1082);
  ASSERT_NE(dynamic_cast<Weapon1082*>(w), nullptr);
  const float d = Dash(e, w, 0.5f);
  EXPECT_GT(d, 0.5f);
  EXPECT_LT(d, 3.5f);
}

// Toward the hero 20 behind, the indicator reaches the first wall, or 20.
TEST_F(DashAndIndicatorTest, TheIndicatorReachesTheFirstWall) {
  for (int32_t id : {1112, 1118}) {
    SCOPED_TRACE(id);
    Fresh();
    auto* w = dynamic_cast<TargetLengthWeapon*>(Arm(Shooter(), id));
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(w->MeasureLength(), 20);
    Wall({0, 0, -6.25f}, {40, 4, 0.5f}, LayerManager::MapOutWall());
    // The wall face is 6 away; the cast starts 0.1 back with radius 0.2.
    EXPECT_NEAR(w->MeasureLength(), 5.8f, 0.02f);
  }
}

// The warned dash: a red line 3 wide from the shooter to a unit past the
// target, then 0.4 s later a dash of 20 at 14 a second toward where the
// target stood when the attack began, with its bullet.
TEST_F(DashAndIndicatorTest, TheWarnedDashShowsItsLineThenDashesAtWhereTheTargetWas) {
  EntityBase* e = Shooter();
  Arm(e, 1323)->Attack();
  Run(1);
  engine::Transform* line = nullptr;
  for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
    if (t->gameObject()->name().find("RedLine") != std::string::npos) line = t;
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->position(), Vector3(0, 0, 0));
  EXPECT_EQ(line->localScale(), Vector3(3, 1, 21));
  EXPECT_NEAR(Wrap(line->localEulerAngles().y - 180), 0, 1e-2f);
  hero->SetPosition({20, 0, -20});  // the dash keeps the first aim
  Run(20);
  EXPECT_EQ(e->position(), Vector3(0, 0, 0));
  Run(120);
  ASSERT_EQ(Fired(1323).size(), 1u);
  EXPECT_NEAR(e->position().x, 0, 1e-3f);
  EXPECT_NEAR(e->position().z, -20, 0.05f);
}

}  // namespace
}  // namespace attackstest
