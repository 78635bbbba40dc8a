// Bombs lobbed at the hero and what they leave: the landing distance rules,
// the area made where a bomb ends and how long it stays, the marked lobs'
// longer minimum, the elite's five marked lobs, and the hit windows that can
// hurt only inside their time.
#include "AttacksFixture.h"
#include "attacks/bullets/Bullet1203_1331.h"
#include "framework/driver/Updater.h"

namespace attackstest {
namespace {

class LobbedBombsTest : public AttacksTest {
 protected:
  void Fresh() {
    TearDown();
    SetUp();
    log = ShotLog();
  }
};

// A bomb thrown at a hero close by flies its minimum distance along its
// flight and leaves its area where it comes down; the area ends after its
// run time and comes back to scale 1.
TEST_F(LobbedBombsTest, BombsLandBeyondTheirMinimumAndLeaveTheirArea) {
  struct Case {
    int32_t weapon;
    float minimum;
    int32_t area;  // 0: leaves none
    float runTime;
  };
  const Case cases[] = {{1203, 3, 1204, 4}, {1205, 3, 1204, 4}, {1225, 3, 1204, 4}, {1330, 3, 1331, 3},
                        {1207, 0, 0, 0},    {1226, 8, 0, 0},    {1227, 8, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    Fresh();
    EntityBase* e = Shooter();
    hero->SetPosition({0, 0, 1});
    WeaponBase* w = Arm(e, c.weapon);
    ASSERT_NE(w, nullptr);
    w->Attack();
    log.Scan();
    Run(1);
    std::vector<Shot> bombs = Fired(c.weapon);
    ASSERT_FALSE(bombs.empty());
    BulletBase* bomb = bombs[0].bullet.Get();
    ASSERT_NE(bomb, nullptr);
    if (c.minimum > 0) {
      EXPECT_NEAR(bomb->PosFromStart2Target, c.minimum, 1e-3f);
    }
    if (auto* lob = dynamic_cast<BulletLobbedBomb*>(bomb)) {
      EXPECT_TRUE(lob->bFlyCantHit());
      EXPECT_NEAR(lob->v3.z, bombs[0].pos.z + c.minimum, 1e-3f);
    }
    if (c.area == 0) continue;
    for (int i = 0; i < 240 && Fired(c.area).empty(); ++i) Run(1);
    const std::vector<Shot> areas = Fired(c.area);
    ASSERT_EQ(areas.size(), 1u);
    auto* area = dynamic_cast<BulletGroundArea*>(areas[0].bullet.Get());
    ASSERT_NE(area, nullptr);
    EXPECT_NEAR(areas[0].pos.z, bombs[0].pos.z + c.minimum, 0.3f);
    EXPECT_FLOAT_EQ(area->runTime, c.runTime);
    EXPECT_TRUE(area->gameObject()->activeSelf());
    const float made = areas[0].at;
    while (area->gameObject()->activeSelf() && Zek::Util::Updater::AliveTime() - made < 10) Run(1);
    EXPECT_NEAR(Zek::Util::Updater::AliveTime() - made, c.runTime, 3.0f / 60);
    EXPECT_NEAR(area->transform()->localScale().x, 1, 1e-4f);
  }
}

// The wind-up hand shows at the start of the attack and hides after its
// wait; an elite's 1227 fires five marked lobs 0.1 to 0.2 s apart.
TEST_F(LobbedBombsTest, HandsWindUpAndTheEliteThrowsFive) {
  for (bool elite : {false, true}) {
    SCOPED_TRACE(elite);
    Fresh();
    EntityBase* e = Shooter(elite);
    WeaponBase* w = Arm(e, 1227);
    ASSERT_TRUE(w->OnAttackStartStartAction);
    w->Attack();
    Run(120);
    const std::vector<Shot> lobs = Fired(1227);
    ASSERT_EQ(lobs.size(), elite ? 5u : 3u);
    for (size_t i = 1; i < lobs.size(); ++i) {
      EXPECT_GE(lobs[i].at - lobs[i - 1].at, 0.1f - 1e-4f);
      EXPECT_LE(lobs[i].at - lobs[i - 1].at, 0.2f + 3.0f / 60);
    }
  }
  // 1205 aims at the target's own spot; 1226 keeps the free-cell search.
  Fresh();
  EntityBase* e = Shooter();
  EXPECT_EQ(Arm(e, 1205)->ParabolaSize, 0);
  EXPECT_EQ(Arm(e, 1207)->ParabolaSize, 0);
  EXPECT_EQ(Arm(e, 1226)->ParabolaSize, 1);
}

// 1229 and 1230 can hit only inside their windows after creation.
TEST_F(LobbedBombsTest, HitWindowsOpenOnlyForTheirTime) {
  struct Case {
    int32_t id;
    float open, close;
  };
  for (const Case& c : {Case{1229, 1.5f, 1.7f}, Case{1230, 1.1f, 1.3f}}) {
    SCOPED_TRACE(c.id);
    Fresh();
    EntityBase* e = Shooter();
    BulletBase* b = BulletPools::Bullet().CreateBullet(e, c.id, {0, 0, 5}, 0);
    ASSERT_NE(b, nullptr);
    const float made = Zek::Util::Updater::AliveTime();
    bool openedEarly = false, opened = false, closedLate = true;
    while (Zek::Util::Updater::AliveTime() - made < 2.2f) {
      Steps(1);
      const float t = Zek::Util::Updater::AliveTime() - made;
      if (t < c.open - 0.05f && b->bBoxEnable) openedEarly = true;
      if (t > c.open + 0.05f && t < c.close - 0.05f && b->bBoxEnable) opened = true;
      if (t > c.close + 0.05f && b->bBoxEnable) closedLate = false;
    }
    EXPECT_FALSE(openedEarly);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(closedLate);
  }
}

}  // namespace
}  // namespace attackstest
