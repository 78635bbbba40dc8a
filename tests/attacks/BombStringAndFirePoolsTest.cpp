// Boss 5019's first skills on the real engine: the string of five bombs that
// keeps the boss turned to its target until the last has left, and the
// spread's bombs, which fly at least 3, warn at their deflected landing
// point, stay harmless in flight and leave a fire pool wherever they end;
// the pool grows and ends after its 4 s.
#include <cmath>

#include "AttacksFixture.h"
#include "attacks/bullets/Bullet5314_5322.h"
#include "attacks/weapons/Weapon5314_5315.h"
#include "entity_view/AttackControl.h"

namespace attackstest {
namespace {

using engine::Vector3;
using Zek::Util::Updater;

class BombStringAndFirePoolsTest : public AttacksTest {
 protected:
  void RunFor(float seconds) {
    const float t0 = Updater::AliveTime();
    while (Updater::AliveTime() - t0 < seconds) Run(1);
  }
  EntityBase* Boss() {
    EntityBase* e = Shooter();
    auto aim = std::make_unique<AttackControl>();
    aim->Init(e);
    aim->SetRotate(0);
    e->m_AttackCtrl = std::move(aim);
    return e;
  }
};

// Five bombs 0.2 s apart (plus a step each) at the target; the boss turns
// with its target until the fifth has left and then holds its facing.
TEST_F(BombStringAndFirePoolsTest, TheStringFiresFiveAndTurnsUntilTheLast) {
  EntityBase* e = Boss();
  auto* w = dynamic_cast<Weapon5314*>(Arm(e, 5314));
  ASSERT_NE(w, nullptr);
  auto* aim = dynamic_cast<AttackControl*>(e->m_AttackCtrl.get());
  Run(2);
  EXPECT_NEAR(Wrap(aim->GetCurrentAngle() - 180), 0, 0.05f) << "turned to the hero behind";
  hero->SetPosition({20, 0, 0});
  Run(2);
  EXPECT_NEAR(Wrap(aim->GetCurrentAngle() - 90), 0, 0.05f) << "and after it";
  w->Attack();
  RunFor(2);
  const std::vector<Shot> bombs = Fired(5314);
  ASSERT_EQ(bombs.size(), 5u);
  for (size_t i = 1; i < bombs.size(); ++i) {
    EXPECT_GE(bombs[i].at - bombs[i - 1].at, 0.2f - 1e-3f);
    EXPECT_LE(bombs[i].at - bombs[i - 1].at, 0.3f);
  }
  EXPECT_TRUE(w->isStop);
  hero->SetPosition({0, 0, 20});
  Run(5);
  EXPECT_NEAR(Wrap(aim->GetCurrentAngle() - 90), 0, 0.05f) << "no longer turning";
}

// A spread bomb flies at least 3, turned 2 to 5 degrees toward larger yaw,
// and marks where it will land; its colliders stay off in flight, and it
// leaves one fire pool where it ends. The pool grows and ends after 4 s.
TEST_F(BombStringAndFirePoolsTest, TheSpreadBombsWarnLandAndLeaveGrowingPools) {
  hero->SetPosition({0, 0, -1});
  hero->gameObject()->GetComponent<engine::SphereCollider>()->SetEnabled(false);
  EntityBase* e = Shooter();
  WeaponBase* w = Arm(e, 5315);
  ASSERT_NE(w, nullptr);
  auto* bomb = dynamic_cast<Bullet5315*>(w->CreateBulletAdvance({0, 0.5f, 0}, hero->position(), true, false));
  ASSERT_NE(bomb, nullptr);
  EXPECT_FLOAT_EQ(bomb->PosFromStart2Target, 3);
  const float turn = Wrap(bomb->bulletAngle - 180);
  EXPECT_TRUE(turn >= 2 - 1e-3f && turn <= 5 + 1e-3f) << turn;
  const Vector3 landing = bomb->v3;
  EXPECT_NEAR(landing.Magnitude(), 3, 0.01f);
  EXPECT_FLOAT_EQ(landing.y, 0);
  Run(2);
  EXPECT_FALSE(bomb->bBoxEnable) << "harmless in flight";
  for (int i = 0; i < 600 && bomb->GetInit(); ++i) Run(1);
  ASSERT_FALSE(bomb->GetInit());
  const std::vector<Shot> pools = Fired(5322);
  ASSERT_EQ(pools.size(), 1u);
  EXPECT_NEAR((pools[0].pos - landing).Magnitude(), 0, 0.3f);
  BulletBase* pool = pools[0].bullet.Get();
  ASSERT_NE(pool, nullptr);
  RunFor(3);
  EXPECT_GT(pool->transform()->localScale().x, 1.2f);
  EXPECT_TRUE(pool->GetInit());
  RunFor(1.2f);
  EXPECT_FALSE(pool->GetInit());
}

}  // namespace
}  // namespace attackstest
