// Rebounds, ejects, splash and tracking with the configured factors (rebound
// damage 0.8, rebound speed 0.6, eject 0.2): what each bounce does to speed
// and damage, the same wall touched twice, ejects between two monsters, the
// half disc of splash behind a hit, a tracking bullet whose target dies, the
// fly-off that fades a bullet back into its pool, and the short hit window.
#include "WeaponsFixture.h"
#include "battle/GameLogic.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "platform/physics/SphereCollider.h"

namespace weaponstest {
namespace {

using Range = EntityAttributeBase::ValueRange;

BulletBase* HeroShot(EntityBase* hero, int32_t id, engine::Vector3 at = {0, 0, 0}, float yaw = 0) {
  return BulletPools::PlayerBullet().CreateBulletInternal(hero, id, at, yaw, true, false);
}

TEST_F(WeaponsTest, TwoReboundsSlowTheFirstTimeAndWeakenEachTimeThenTheThirdWallStops) {
  EntityBase* hero = Hero();
  Wall({0, 0, 3}, {20, 1, 0.5f}, LayerManager::MapOutWall());
  Wall({0, 0, -3}, {20, 1, 0.5f}, LayerManager::MapOutWall());
  BulletBase* b = HeroShot(hero, 9011);
  ASSERT_NE(b, nullptr);
  b->mBulletTransmit.attribute->ReboundWall = Range(1, 2, 2);
  b->UpdateBulletAttribute();
  std::vector<std::pair<float, float>> after;  // (speed, hit ratio) after each rebound
  int32_t left = b->mReboundWallCount;
  for (int i = 0; i < 600 && b->bInit; ++i) {
    Steps(1);
    if (b->mReboundWallCount != left) {
      left = b->mReboundWallCount;
      after.emplace_back(b->mSpeed, b->currentHitRatio);
    }
  }
  ASSERT_EQ(after.size(), 2u);
  EXPECT_NEAR(after[0].first, 3.6f, 1e-4);
  EXPECT_NEAR(after[0].second, 0.8f, 1e-5);
  EXPECT_NEAR(after[1].first, 3.6f, 1e-4);
  EXPECT_NEAR(after[1].second, 0.64f, 1e-5);
  EXPECT_FALSE(b->bInit);  // stopped at the third wall
}

TEST_F(WeaponsTest, TheSameWallTwiceInARowReboundsOnce) {
  EntityBase* hero = Hero();
  engine::GameObject* wall = Wall({0, 0, 3}, {20, 1, 0.5f}, LayerManager::MapOutWall());
  BulletBase* b = HeroShot(hero, 9011);
  ASSERT_NE(b, nullptr);
  b->mBulletTransmit.attribute->ReboundWall = Range(1, 3, 3);
  b->UpdateBulletAttribute();
  auto* c = wall->GetComponent<engine::BoxCollider>();
  b->ExcuteReboundWall(c);
  b->ExcuteReboundWall(c);
  EXPECT_EQ(b->mReboundWallCount, 2);
  EXPECT_TRUE(b->bInit);
}

TEST_F(WeaponsTest, EjectsHopBetweenMonstersWithFallingDamage) {
  EntityBase* hero = Hero();
  hero->m_EntityAction->arrowEjectIndex = 2;  // the next bullet is a third one
  EntityBase* first = Monster({0, 0, 2});
  EntityBase* second = Monster({3, 0, 2});
  BulletBase* b = HeroShot(hero, 9011);
  ASSERT_NE(b, nullptr);
  b->mBulletTransmit.attribute->ArrowEject = Range(1, 3, 3);
  b->UpdateBulletAttribute();
  ASSERT_EQ(b->mArrowEjectCount, 3);
  float speedAfterFirst = 0;
  for (int i = 0; i < 300 && b->bInit; ++i) {
    Steps(1);
    if (speedAfterFirst == 0 && b->mArrowEjectCount == 2) speedAfterFirst = b->mSpeed;
  }
  EXPECT_NEAR(speedAfterFirst, 4.8f, 1e-4);  // only the first eject slows it
  EXPECT_EQ(b->mSpeed, speedAfterFirst);
  EXPECT_NEAR(b->mBulletTransmit.mThunderRatio, 0.5f, 1e-6);
  // 1, then 0.8, 0.6 and 0.5 (the floor) as it comes and goes.
  EXPECT_EQ(Values(first), (std::vector<int64_t>{-100, -60}));
  EXPECT_EQ(Values(second), (std::vector<int64_t>{-80, -50}));

  // The bullets in between get no ejects, whatever the pooled object held.
  BulletBase* next = HeroShot(hero, 9011, {20, 0, 0});
  ASSERT_NE(next, nullptr);
  next->mArrowEjectCount = 5;
  next->UpdateBulletAttribute();
  EXPECT_EQ(next->mArrowEjectCount, 0);
}

TEST_F(WeaponsTest, SplashHitsTheHalfDiscBehindOnce) {
  EntityBase* hero = Hero();
  hero->m_EntityData->attribute->AttackValue.InitValueCount(7);
  EntityBase* hit = Monster({0, 0, 2});
  EntityBase* behind = Monster({1, 0, 4});
  EntityBase* infront = Monster({0, 0, 0.2f - 1.5f});
  EntityBase* far = Monster({0, 0, 6.5f});
  BulletBase* b = HeroShot(hero, 9011, {0, 0, -0.5f});
  ASSERT_NE(b, nullptr);
  b->mBulletTransmit.mHitSputter = 1;
  Steps(30);
  EXPECT_EQ(Values(hit), (std::vector<int64_t>{-7}));
  ASSERT_EQ(Values(behind).size(), 1u);
  EXPECT_EQ(Values(behind)[0], -3);  // ceil(0.5 x -7)
  EXPECT_EQ(probes[behind]->hits[0].sourcetype, HitSourceType::eSkill);
  EXPECT_TRUE(Values(infront).empty());
  EXPECT_TRUE(Values(far).empty());
  EXPECT_EQ(b->mBulletTransmit.mHitSputter, 0);
}

TEST_F(WeaponsTest, TrackingBulletFliesStraightOnWhenItsTargetDies) {
  EntityBase* hero = Hero({0, 0, 0});
  EntityBase* target = Monster({5, 0, 5});
  BulletBase* b = HeroShot(hero, 9902, {0, 0, 1});
  ASSERT_NE(b, nullptr);
  b->mBulletTransmit.attribute->ArrowTrack.InitValueCount(1);
  Steps(2);
  EXPECT_EQ(b->mTrackTarget.Get(), target);
  EXPECT_NEAR(b->bulletAngle, 51.5f, 1);  // turned toward (5, 5) at once
  GameLogic::SendHit_Skill(target, -100000000);
  ASSERT_TRUE(target->GetIsDead());
  const float heading = b->bulletAngle;
  Monster({-5, 0, 5});
  Steps(5);
  EXPECT_EQ(b->bulletAngle, heading);
  EXPECT_EQ(b->mTrackTarget.Get(), target);  // no new target chosen
}

// A fly-off moves the stopped bullet away behind it and fades it; once faded
// the bullet goes back to its pool (before, nothing drove the fly-off and the
// bullet stayed out of its pool for good). Without its fade callback it is
// reported and still goes back.
TEST_F(WeaponsTest, FlyOffFadesTheBulletBackIntoItsPool) {
  for (const bool withFade : {true, false}) {
    SCOPED_TRACE(withFade ? "with fade" : "without fade");
    BulletManager& pool = BulletPools::Bullet();
    BulletBase* b = pool.CreateBullet(nullptr, 9011, {0, 0, 0}, 0);
    ASSERT_NE(b, nullptr);
    const size_t idle = pool.IdleCount(9011);
    std::vector<float> alphas;
    b->meshAlphaAction = nullptr;
    if (withFade) b->meshAlphaAction = [&](float a) { alphas.push_back(a); };
    b->Catapult();
    EXPECT_FALSE(b->bbMoveEnable);
    EXPECT_FALSE(b->sphereList[0]->enabled());
    Steps(30);
    EXPECT_FALSE(b->bInit);
    EXPECT_EQ(pool.IdleCount(9011), idle + 1);
    const engine::Vector3 p = b->transform()->position();
    EXPECT_LT(p.z, 0.0f);  // away behind it (120 to 240 degrees off its heading)
    EXPECT_NEAR(std::sqrt(p.x * p.x + p.z * p.z), 6 * 0.6f / 4, 0.15f);  // 6 m/s until the alpha is below 0.4
    if (withFade) {
      ASSERT_FALSE(alphas.empty());
      EXPECT_LT(alphas.front(), 1.0f);
      EXPECT_EQ(alphas.back(), 0.0f);
    }
    EXPECT_EQ(Errors("BulletBase_Skill.Catapult"), withFade ? 0 : 1);
  }
}

TEST_F(WeaponsTest, HitWindowOpensAfterItsDelayForThreeHundredths) {
  BulletBase* b = BulletPools::Bullet().CreateBullet(nullptr, 9904, {0, 0, 0}, 0);
  ASSERT_NE(b, nullptr);
  engine::SphereCollider* c = b->sphereList.at(0);
  b->SetBoxEnableOnce(0.5f);
  std::vector<int> open;
  for (int step = 1; step <= 45; ++step) {
    Steps(1);
    if (c->enabled()) open.push_back(step);
  }
  // Open from the step that passes 0.5 s until the one that passes 0.53 s.
  ASSERT_FALSE(open.empty());
  EXPECT_NEAR(open.front(), 30, 1);
  EXPECT_LE(open.size(), 3u);
  EXPECT_FALSE(c->enabled());
}

}  // namespace
}  // namespace weaponstest
