// Bullets that skills, other bullets and towers create by id: the thrust
// along its own axis, the sliding hit box, the shot turning toward its end
// point, the one-window strike, the fading sword and the sword's buff
// arguments.
#include "AttacksFixture.h"
#include "attacks/bullets/Bullet3004_4003.h"
#include "platform/render/SpriteRenderer.h"

namespace attackstest {
namespace {

class SkillIdBulletsTest : public AttacksTest {
 protected:
  BulletBase* Make(int32_t id, engine::Vector3 at = {0, 1, 0}, float yaw = 0) {
    return BulletPools::Bullet().CreateBullet(Shooter(), id, at, yaw);
  }
};

TEST_F(SkillIdBulletsTest, TheThrustEndsBelowTheGroundOrAfterAHundred) {
  BulletBase* down = Make(3004, {0, 1, 0});
  down->transform()->SetRotation(engine::Quaternion::Euler(30, 0, 0));
  Steps(6);  // 1 unit along a 30 degree dive: below 0 after 2
  EXPECT_TRUE(down->GetInit());
  Steps(12);
  EXPECT_FALSE(down->GetInit());

  BulletBase* flat = Make(3004, {0, 1, 0});
  Steps(595);  // 99.2 flown
  EXPECT_TRUE(flat->GetInit());
  EXPECT_NEAR(flat->transform()->position().y, 1, 1e-3f);
  Steps(10);
  EXPECT_FALSE(flat->GetInit());
}

TEST_F(SkillIdBulletsTest, TheSlidingBoxRestsAtEightAndEndsAtSixTenths) {
  auto* b = dynamic_cast<Bullet3007*>(Make(3007));
  ASSERT_NE(b, nullptr);
  const engine::Vector3 start = b->transform()->position();
  Steps(15);
  EXPECT_NEAR(b->boxList.front()->center().z, 4, 0.2f);
  Steps(21);  // 0.6 s
  EXPECT_FLOAT_EQ(b->boxList.front()->center().z, 8);
  EXPECT_EQ(b->transform()->position(), start);
  Steps(2);
  EXPECT_FALSE(b->GetInit());
}

TEST_F(SkillIdBulletsTest, TheTurningShotStopsAtItsBudgetOrOnceItFacesItsPoint) {
  // Without an end point it flies straight.
  auto* straight = dynamic_cast<Bullet3011*>(Make(3011));
  Steps(30);
  EXPECT_NEAR(straight->bulletAngle, 0, 1e-4f);
  // An end point behind with an offset of 160: at most 220 degrees of turn.
  auto* b = dynamic_cast<Bullet3011*>(Make(3011));
  ASSERT_NE(b, nullptr);
  b->SetEndPos({0.5f, 1, -10}, 160);
  EXPECT_FLOAT_EQ(b->maxangle, 220);
  Steps(1);
  EXPECT_NEAR(b->bulletAngle, 0, 1e-4f);  // no turn on the first step
  Steps(2);
  EXPECT_NEAR(b->bulletAngle, 3, 1e-3f);  // then 1, then 2 more
  Steps(120);
  // It came to face the point and then stopped turning for good.
  EXPECT_GE(b->currentrotateangle, 2147483648.0f);
  const float settled = b->bulletAngle;
  Steps(30);
  EXPECT_EQ(b->bulletAngle, settled);
  // A budget smaller than the turn needed stops it short of the point.
  auto* tight = dynamic_cast<Bullet3011*>(Make(3011));
  tight->SetEndPos({0, 1, -10}, 0);
  Steps(60);
  EXPECT_GE(tight->currentrotateangle, 60);
  EXPECT_LT(tight->currentrotateangle, 2147483648.0f);
  const float stopped = tight->bulletAngle;
  Steps(10);
  EXPECT_EQ(tight->bulletAngle, stopped);
}

TEST_F(SkillIdBulletsTest, TheLight45StrikeOpensOneHitWindow) {
  BulletBase* b = Make(3013);
  EXPECT_TRUE(b->GetLight45());
  EXPECT_FALSE(b->sphereList.front()->enabled());
  bool opened = false;
  for (int i = 0; i < 10; ++i) {
    Steps(1);
    opened = opened || b->sphereList.front()->enabled();
  }
  EXPECT_TRUE(opened);
  EXPECT_FALSE(b->sphereList.front()->enabled());
}

TEST_F(SkillIdBulletsTest, TheSwordFadesInWhereItWasMadeThenFlies) {
  auto* b = dynamic_cast<Bullet3014*>(Make(3014));
  ASSERT_NE(b, nullptr);
  ASSERT_NE(b->sprite_sword, nullptr);
  const engine::Vector3 start = b->transform()->position();
  Steps(30);
  EXPECT_EQ(b->transform()->position(), start);
  EXPECT_NEAR(b->sprite_sword->color.a, 0.5f, 0.05f);
  Steps(35);
  EXPECT_FLOAT_EQ(b->sprite_sword->color.a, 1);
  EXPECT_GT(b->transform()->position().z, start.z);
}

TEST_F(SkillIdBulletsTest, TheFlyingSwordGrowsInWaitsThenFliesAndItsBuffCarriesOne) {
  BulletBase* b = Make(3018);
  ASSERT_NE(dynamic_cast<BulletFlySwordBase*>(b), nullptr);
  const auto args = b->GetBuffArgs();
  ASSERT_TRUE(args.has_value());
  EXPECT_EQ(*args, std::vector<float>{1});
  const engine::Vector3 start = b->transform()->position();
  EXPECT_FLOAT_EQ(b->transform()->localScale().x, 0);
  Steps(64);  // 0.5 s of growing and 0.6 s of waiting
  EXPECT_EQ(b->transform()->position(), start);
  EXPECT_FLOAT_EQ(b->transform()->localScale().x, 1);
  Steps(10);
  EXPECT_NE(b->transform()->position(), start);
}

}  // namespace
}  // namespace attackstest
