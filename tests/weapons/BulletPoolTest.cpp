// The bullet pools: the idle cap, returns of idle objects, trimming by idle
// time with the per-id keep counts, the trim tick after a room clear, the
// explosion window, the fan, and creation requests that must fire nothing
// (each reported once, nothing left in use), and the survivor-style reuse of
// a returned bullet's snapshot for another shooter.
#include "WeaponsFixture.h"
#include "framework/driver/Updater.h"
#include "platform/physics/CapsuleCollider.h"

namespace weaponstest {
namespace {

TEST_F(WeaponsTest, AnIdleQueueHoldsAtMost99) {
  BulletManager& pool = BulletPools::Bullet();
  std::vector<engine::Ref<engine::GameObject>> objects;
  for (int i = 0; i < 100; ++i) objects.emplace_back(pool.Get(9011, true));
  EXPECT_EQ(pool.InUseCount(), 100u);
  for (auto& o : objects) pool.Cache(9011, o.Get());
  pool.Cache(9011, objects[0].Get());  // already idle: nothing changes
  EXPECT_EQ(pool.IdleCount(9011), 99u);
  EXPECT_EQ(pool.InUseCount(), 0u);
  Steps(1);
  EXPECT_EQ(objects[99], nullptr);  // the hundredth was destroyed
  EXPECT_NE(objects[98], nullptr);
}

TEST_F(WeaponsTest, TrimmingKeepsFewerTheLongerAnIdIsIdle) {
  struct Case {
    int32_t type;
    int32_t id;
    float idle;
    size_t left;
  };
  const Case cases[] = {
      {0, 9011, 100, 30},  // not idle long enough
      {0, 9011, 200, 5},  {0, 9011, 900, 3},  {0, 9011, 1440, 0}, {0, 5092, 200, 20},
      {1, 9011, 200, 15}, {1, 5092, 200, 20}, {1, 9011, 900, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.type << " " << c.id << " " << c.idle);
    BulletManager pool(c.type);
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 30; ++i) objects.push_back(pool.Get(c.id, true));
    for (auto* o : objects) pool.Cache(c.id, o);
    const float now = Zek::Util::Updater::AliveTime();
    pool.mTimeList[c.id] = now - c.idle;
    pool.checkTime = now - 4;
    pool.OnUpdate();
    EXPECT_EQ(pool.IdleCount(c.id), c.left);
    pool.Release();
  }
}

TEST_F(WeaponsTest, TrimTickRunsOnAfterARoomClear) {
  BulletManager& pool = BulletPools::Bullet();
  ASSERT_TRUE(pool.TrimTickRunning());
  Steps(250);  // a pass on the third tick (3.9 s)
  const float first = pool.checkTime;
  EXPECT_GT(first, 3.0f);
  pool.ReleaseInBattle();
  EXPECT_TRUE(pool.TrimTickRunning());
  Steps(250);
  EXPECT_GT(pool.checkTime, first);
}

TEST_F(WeaponsTest, ExplosionsAreCappedAtFivePerWindow) {
  EntityBase* hero = Hero();
  BulletManager& pool = BulletPools::Bullet();
  Zek::Util::Updater::bombBulletNum = 0;
  // A request refused by its own frequency still uses one of the five.
  ASSERT_NE(pool.CreateBoomBullet2(hero, {0, 0, 0}, 1.5f, 2.5f, 0, 10, true), nullptr);
  EXPECT_EQ(pool.CreateBoomBullet2(hero, {0, 0, 0}, 1.5f, 2.5f, 0, 10, false), nullptr);
  EXPECT_EQ(Zek::Util::Updater::bombBulletNum, 2);
  for (int i = 0; i < 3; ++i) EXPECT_NE(pool.CreateBoomBullet2(hero, {0, 0, 0}, 1.5f, 2.5f, 0, 10, true), nullptr);
  EXPECT_EQ(pool.CreateBoomBullet2(hero, {0, 0, 0}, 1.5f, 2.5f, 0, 10, true), nullptr);
  // Outside the counter: the third kind.
  BulletBase* boom = pool.CreateBoomBullet3(hero, {0, 0, 0}, 1.5f, 2.5f, 0, 10, true);
  ASSERT_NE(boom, nullptr);
  EXPECT_EQ(boom->mBulletTransmit.GetAttack(), 150);  // ceil(100 x 1.5)
  ASSERT_FALSE(boom->capsuleList.empty());
  EXPECT_EQ(boom->capsuleList[0]->radius(), 2.5f);
}

TEST_F(WeaponsTest, FanIsCentredOnItsDirection) {
  BulletManager& pool = BulletPools::Bullet();
  pool.CreateBulletsInSectorShape(nullptr, {0, 0, 0}, 9011, 30, 0, {1, 0, 0}, 0, nullptr, false);
  EXPECT_EQ(pool.InUseCount(), 0u);
  pool.CreateBulletsInSectorShape(nullptr, {0, 0, 0}, 9011, 30, 1, {1, 0, 0}, 0, nullptr, false);
  pool.CreateBulletsInSectorShape(nullptr, {0, 0, 0}, 9011, 30, 3, {0, 0, 1}, 0, nullptr, false);
  std::vector<float> yaws;
  for (const auto& [key, o] : pool.m_UseList) yaws.push_back(o->GetComponent<BulletBase>()->bulletAngle);
  ASSERT_EQ(yaws.size(), 4u);
  EXPECT_NEAR(yaws[0], 90, 0.01);
  EXPECT_NEAR(yaws[1], 330, 0.01);
  EXPECT_NEAR(yaws[2], 0, 0.01);
  EXPECT_NEAR(yaws[3], 30, 0.01);
  ActionBasic queue;
  pool.CreateBulletsInSectorShape(nullptr, {0, 0, 0}, 9011, 30, 3, {0, 0, 1}, 0.1f, &queue, false);
  EXPECT_EQ(queue.GetActionCount(), 6);
}

TEST_F(WeaponsTest, BadRequestsFireNothingAndLeaveNothingInUse) {
  EntityBase* hero = Hero();
  BulletManager& pool = BulletPools::Bullet();
  const float nan = std::nanf("");
  struct Case {
    const char* name;
    std::function<bool()> fire;
    const char* report;
  };
  const Case cases[] = {
      {"no row",
       [&] {
         return pool.CreateBullet(nullptr, 7777, {0, 0, 0}, 0) != nullptr;
       },
       "Bullet7777"},
      {"no template",
       [&] {
         return pool.CreateBullet(nullptr, 9009, {0, 0, 0}, 0) != nullptr;
       },
       "Bullet9009"},
      {"no bullet component",
       [&] {
         return pool.CreateBullet(nullptr, 9013, {0, 0, 0}, 0) != nullptr;
       },
       "Bullet9013"},
      {"speed 0 with a range",
       [&] {
         return pool.CreateBullet(nullptr, 9008, {0, 0, 0}, 0) != nullptr;
       },
       "Bullet9008"},
      {"yaw not a number",
       [&] {
         return pool.CreateBullet(nullptr, 9903, {0, 0, 0}, nan) != nullptr;
       },
       "Bullet9903"},
      {"zero direction",
       [&] {
         return pool.CreateBullet(nullptr, 9902, {0, 0, 0}, {0, 0, 0}, false) != nullptr;
       },
       "Bullet9902"},
      {"direction not a number",
       [&] {
         return pool.CreateBulletAdvance(nullptr, nullptr, 9901, {0, 0, 0}, {nan, 0, 1}, true) != nullptr;
       },
       "Bullet9901"},
      {"shooter speed not a number",
       [&] {
         hero->m_EntityData->BulletSpeed = nan;
         const bool fired = pool.CreateBullet(hero, 5092, {0, 0, 0}, 0) != nullptr;
         hero->m_EntityData->BulletSpeed = 1;
         return fired;
       },
       "Bullet5092"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.fire());
    EXPECT_FALSE(c.fire());
    EXPECT_EQ(Errors(c.report), 1);
    EXPECT_EQ(pool.InUseCount(), 0u);
    EXPECT_EQ(BulletPools::PlayerBullet().InUseCount(), 0u);
  }
  EXPECT_EQ(pool.IdleCount(9013), 1u);  // taken and given back
}

// In survivor-style runs the next bullet of an id keeps the snapshot object of
// the last one, reset for its new shooter: nothing of the earlier shot
// (another shooter's critical chance, a used-up splash) carries over.
TEST_F(WeaponsTest, AReusedSnapshotBelongsWhollyToItsNewShooter) {
  BulletManager& pool = BulletPools::Bullet();
  pool.isSurvivorMode = true;
  EntityBase* first = Monster({0, 0, 0});
  EntityBase* second = Monster({5, 0, 0});
  first->m_EntityData->attribute->AttackValue.InitValueCount(30);
  second->m_EntityData->attribute->AttackValue.InitValueCount(70);
  BulletBase* b = pool.CreateBullet(first, 9011, {0, 0, 0}, 0);
  ASSERT_NE(b, nullptr);
  b->mBulletTransmit.SetCrit(0.9f);
  b->mBulletTransmit.SetFireStatusPlus(1);
  b->mBulletTransmit.AddAttackRatio(2);
  b->mBulletTransmit.mHitSputter = 0;
  b->BulletDestroyNoEffect();

  BulletBase* again = pool.CreateBullet(second, 9011, {5, 0, 0}, 0);
  ASSERT_EQ(again, b);
  const BulletTransmit& t = again->mBulletTransmit;
  EXPECT_EQ(t.m_Entity.Get(), second);
  EXPECT_EQ(t.GetAttack(), 70);
  EXPECT_EQ(t.CritRate, 0.0f);
  EXPECT_EQ(t.GetFireStatusPlus(), 0.0f);
  EXPECT_EQ(t.attackratio, 1.0f);
  EXPECT_EQ(t.mHitSputter, 0);  // a plain snapshot of a shooter without splash
  EXPECT_EQ(t.GetBulletId(), 9011);
}

}  // namespace
}  // namespace weaponstest
