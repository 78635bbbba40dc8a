// The equipment and equipment-skill bullets on real bullets and entities:
// the ice ring's growth, the bullet that never ends by time, the bullet that
// hangs before it flies, the two limited-turn homing bullets and the bow
// bullet whose hits grow near its muzzle.
#include <cmath>
#include <string>
#include <vector>

#include "WeaponsFixture.h"
#include "platform/physics/CapsuleCollider.h"
#include "tables/Weapon_weapon.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Weapon_weaponModel.h"
#include "weapons/EquipSkillBullets.h"

namespace weaponstest {
namespace {

class EquipSkillBulletsTest : public WeaponsTest {
 protected:
  void SetUp() override {
    WeaponsTest::SetUp();
    entities = &release->Entity();
    hero = Hero({0, 0, 0});
  }
  template <class T>
  T* Make(int32_t id, engine::Vector3 at, float yaw) {
    auto* b = dynamic_cast<T*>(BulletPools::Bullet().CreateBullet(hero, id, at, yaw));
    EXPECT_NE(b, nullptr) << (errors.empty() ? std::string() : errors.back());
    return b;
  }
  static float Yaw360(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360 : a;
  }
  EntityBase* hero = nullptr;
};

TEST_F(EquipSkillBulletsTest, TheIceRingGrowsTwoAndAHalfMetresASecondToItsReachPlusTheShootersTag) {
  struct Case {
    int32_t tag;
    float reach;  // the first radius above range + tag
    float seconds;
  };
  for (const Case c : {Case{0, 3, 1.2f}, Case{2, 5, 2.0f}}) {
    SCOPED_TRACE(c.tag);
    hero->m_EntityData->GetTagData("IceMaxRange").value = c.tag;
    auto* ring = Make<Bullet1000180>(1000180, {0, 0, 0}, 0);
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(ring->m_collider, nullptr);
    EXPECT_FLOAT_EQ(ring->m_collider->radius(), 0);
    int frames = 0;
    float last = 0;
    while (frames < 400) {
      Steps(1);
      ++frames;
      const float r = ring->m_collider->radius();
      if (r == last && r > 0) break;  // it stopped growing
      last = r;
    }
    EXPECT_GT(last, c.reach);
    EXPECT_LT(last, c.reach + 0.1f);
    EXPECT_NEAR(frames / 60.0f, c.seconds, 0.05f);
    ring->BulletCache();
  }
}

TEST_F(EquipSkillBulletsTest, ABulletWithoutLifeTimerOutlivesItsRowsTime) {
  auto* b = Make<Bullet1000247>(1000247, {0, 0, 0}, 0);
  ASSERT_NE(b, nullptr);
  // A row that keeps its bullets for a time, which this one outlives.
  ASSERT_TRUE(b->m_Data->bCache());
  ASSERT_GT(b->m_Data->AliveTime, 0);
  Steps(b->m_Data->AliveTime * 60 / 1000 + 60);
  EXPECT_TRUE(b->GetInit());
}

TEST_F(EquipSkillBulletsTest, TheHangingBulletLeavesSevenTenthsAheadAndWaitsFourTenthsBeforeItFlies) {
  auto* b = Make<Bullet1010501>(1010501, {0, 0, 0}, 0);
  ASSERT_NE(b, nullptr);
  EXPECT_NEAR(b->transform()->position().z, 0.7f, 1e-4);
  Steps(23);
  EXPECT_NEAR(b->transform()->position().z, 0.7f, 1e-4);
  Steps(3);
  EXPECT_GT(b->transform()->position().z, 0.75f);
}

TEST_F(EquipSkillBulletsTest, TheLimitedTurnBulletFliesStraightThenTurnsTwoDegreesAStep) {
  // Far off to the side of where it will be at 0.6 s, so that its heading
  // to the target stays near 90 while it turns.
  const TableTool::Weapon_weapon* row = TableTool::LocalModelManager::Instance().Weapon_weapon()->GetBeanById(1010701);
  ASSERT_NE(row, nullptr);
  EntityBase* m = Monster({90, 0, row->Speed * 0.6f * 1.23f});
  auto* b = Make<Bullet1010701>(1010701, {0, 0, 0}, 0);
  ASSERT_NE(b, nullptr);
  Steps(35);  // just short of 0.6 s
  EXPECT_NEAR(Yaw360(b->bulletAngle), 0, 1e-3);
  // Its z travel at its row's speed is stretched by 1.23.
  EXPECT_NEAR(b->transform()->position().z, b->m_Data->Speed * 35 / 60.0f * 1.23f, 0.05f);
  int steps = 0;
  while (Yaw360(b->bulletAngle) < 88 && steps < 100) {
    Steps(1);
    ++steps;
  }
  EXPECT_EQ(b->mTarget.Get(), m);
  EXPECT_NEAR(steps, 45, 3);
}

TEST_F(EquipSkillBulletsTest, TheNearShotHitsHarderByTheBandOfItsRangeItHasFlown) {
  struct Case {
    float at;       // the monster's distance, as a share of the row's range
    double factor;  // of the shot's attack
  };
  const Case cases[] = {{0.19f, 2}, {0.4f, 1.5}, {0.75f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    const TableTool::Weapon_weapon* row = TableTool::LocalModelManager::Instance().Weapon_weapon()->GetBeanById(141410);
    ASSERT_NE(row, nullptr);
    EntityBase* m = Monster({0, 0, c.at * row->Distance});
    auto* b = Make<Bullet141410>(141410, {0, 0, 0}, 0);
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->onePrecent, 100);  // no weapon worn
    b->onePrecent = 150;
    b->twoPrecent = 200;
    const int64_t attack = b->mBulletTransmit.GetAttack();
    for (int i = 0; i < 90 && Values(m).empty(); ++i) Steps(1);
    EXPECT_EQ(Values(m), (std::vector<int64_t>{-static_cast<int64_t>(std::floor(c.factor * attack))}));
    for (BulletBase* o : engine::FindObjectsOfType<BulletBase>()) o->BulletCache();
    entities->Remove(m);
    engine::Destroy(m->gameObject());
    Steps(1);
  }
}

TEST_F(EquipSkillBulletsTest, TheBowHomingBulletSnapsWithinItsTurnAndTurnsByItOtherwise) {
  struct Case {
    float off;  // degrees between its heading and its target
    float after;
  };
  for (const Case c : {Case{3, 3}, Case{20, 5}, Case{-20, -5}}) {
    SCOPED_TRACE(c.off);
    const float rad = c.off * 3.14159265f / 180;
    EntityBase* m = Monster({20 * std::sin(rad), 0, 20 * std::cos(rad)});
    auto* b = Make<Bullet141610>(141610, {0, 0, 0}, 0);
    ASSERT_NE(b, nullptr);
    b->curangle = 5;
    b->target = m;
    Steps(1);
    float turned = b->bulletAngle > 180 ? b->bulletAngle - 360 : b->bulletAngle;
    EXPECT_NEAR(turned, c.after, 0.05f);
    b->BulletCache();
    entities->Remove(m);
    engine::Destroy(m->gameObject());
    Steps(1);
  }
}

}  // namespace
}  // namespace weaponstest
