// Bullet hits through the real collision world and the room's layers: the
// nearer of two enemies, the pierce factors, the multi-hit rhythm, walls and
// their exceptions, and bullet-blocking objects.
#include "WeaponsFixture.h"
#include "entities/EntityParentBase.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

namespace weaponstest {
namespace {

// A bullet of the hero at the origin flying along +z.
BulletBase* Fire(EntityBase* shooter, int32_t id, bool full = false, engine::Vector3 at = {0, 0, 0}) {
  // A null shooter takes the general pool, so only a bullet whose shooter answers IsSelf() comes
  // from the player's pool.
  BulletManager& pool = shooter != nullptr && shooter->IsSelf() ? BulletPools::PlayerBullet() : BulletPools::Bullet();
  return pool.CreateBulletInternal(shooter, id, at, 0, !full, false);
}

TEST_F(WeaponsTest, OnlyTheNearerOfTwoEnemiesInOneStepIsHit) {
  EntityBase* hero = Hero();
  EntityBase* nearer = Monster({0, 0, 0.55f});
  // Only 0.07 m beyond the first enemy, so that one step's travel can reach both and the hit has
  // to be settled by distance.
  EntityBase* farther = Monster({0, 0, 0.62f});
  ASSERT_NE(Fire(hero, 9903), nullptr);
  Steps(3);
  EXPECT_EQ(Values(nearer), (std::vector<int64_t>{-100}));
  EXPECT_TRUE(Values(farther).empty());
}

TEST_F(WeaponsTest, PiercingBulletLosesItsThroughRatioPerEnemyDownToHalf) {
  for (int noReduce = 0; noReduce < 2; ++noReduce) {
    SCOPED_TRACE(noReduce);
    // Each pass has its own lane, x = 0 and then x = 10, because the enemies of the first pass are
    // still in the scene during the second.
    EntityBase* hero = Hero({0, 0, -20 - 5.0f * noReduce});
    hero->m_EntityData->mThroughEnemy = 1;
    // The loss is subtracted from the full attack, not compounded: 100, 80, 60, then 40 is held at
    // the floor of 50. Compounding would give 64 for the third enemy.
    hero->m_EntityData->mThroughRatio = 0.2f;
    hero->m_EntityData->GetTagData("ThroughEnemyHurtNoReduce").value = noReduce;
    const float x = 10.0f * noReduce;
    std::vector<EntityBase*> row;
    for (int i = 1; i <= 5; ++i) row.push_back(Monster({x, 0, 2.0f * i}));
    ASSERT_NE(Fire(hero, 9011, true, {x, 0, 0}), nullptr);
    // At 0.1 m a step the fifth enemy, 10 m away, is reached after about 100 steps.
    Steps(150);
    std::vector<int64_t> got;
    for (EntityBase* m : row) {
      // Exactly one value per enemy: this guards the index below and also shows that a piercing
      // bullet does not hit the same enemy again while passing through.
      ASSERT_EQ(Values(m).size(), 1u);
      got.push_back(Values(m)[0]);
    }
    if (noReduce == 0)
      EXPECT_EQ(got, (std::vector<int64_t>{-100, -80, -60, -50, -50}));
    else
      EXPECT_EQ(got, (std::vector<int64_t>{-100, -100, -100, -100, -100}));
  }
}

TEST_F(WeaponsTest, MultiHitBulletHitsOnEntryAndThenOncePerSecond) {
  EntityBase* hero = Hero();
  EntityBase* m = Monster({0, 0, 0.3f});
  ASSERT_NE(Fire(hero, 9904), nullptr);
  Steps(150);  // 2.5 s of unbroken contact
  // On entry, at 1 s and at 2 s. Ending at 2.5 s keeps the count half a second away from the next
  // hit on either side.
  EXPECT_EQ(Values(m).size(), 3u);
}

TEST_F(WeaponsTest, AWeakHitStillDealsOne) {
  EntityBase* hero = Hero();
  hero->m_EntityData->attribute->AttackValue.InitValueCount(1);
  EntityBase* m = Monster({0, 0, 1});
  BulletBase* b = Fire(hero, 9011);
  ASSERT_NE(b, nullptr);
  // The ratio is set after creation and before the first step. Attack 1 x 0.5 is 0.5, which must
  // come out as 1 damage and not as 0.
  b->currentHitRatio = 0.5f;
  Steps(20);
  EXPECT_EQ(Values(m), (std::vector<int64_t>{-1}));
}

// Attacks above 2^31 reach the target whole, pass-through factors included
// (values a shooter's single-precision attack keeps exactly).
TEST_F(WeaponsTest, WideAttacksArriveWhole) {
  struct Case {
    int64_t attack;
    float hitRatio;
    int64_t expected;
  };
  // 8589935616 is 2^33 + 1024, the next single-precision value above 2^33. Cut to 32 bits it would
  // arrive as 1024, so a narrowing anywhere on the way shows at once.
  const Case cases[] = {
      {5000000000LL, 1.0f, -5000000000LL},
      {5000000000LL, 0.5f, -2500000000LL},
      {8589935616LL, 1.0f, -8589935616LL},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attack);
    EntityBase* hero = Hero({x, 0, -20});
    hero->m_EntityData->attribute->AttackValue.InitValueCount(c.attack);
    EntityBase* m = Monster({x, 0, 1});
    m->m_EntityData->MaxHP = m->m_EntityData->CurrentHP = 1000000000000LL;  // survives the hit
    BulletBase* b = Fire(hero, 9011, false, {x, 0, 0});
    ASSERT_NE(b, nullptr);
    b->currentHitRatio = c.hitRatio;
    Steps(20);
    EXPECT_EQ(Values(m), (std::vector<int64_t>{c.expected}));
    // The target survives its hit and stays in the scene, so the next case moves to a lane 10 m
    // further on.
    x += 10;
  }
}

TEST_F(WeaponsTest, WallsStopBulletsByTheirRules) {
  EntityBase* hero = Hero();
  // Stands away from all the lanes; the bullets start at the lane's own position, not at their
  // shooter's.
  EntityBase* monster = Monster({30, 0, -30});
  struct Case {
    const char* name;
    EntityBase* shooter;
    int32_t id;
    int layer;
    const char* tag;
    bool stops;
  };
  // The last two rows differ only in the shooter: a stone with this tag lets the hero's bullet
  // through and stops a monster's. The inner wall row has the same layer without the tag.
  const Case cases[] = {
      {"outer wall", hero, 9011, LayerManager::MapOutWall(), nullptr, true},
      {"inner wall", monster, 9011, LayerManager::Bullet2Map(), nullptr, true},
      {"wall passer", hero, 9012, LayerManager::MapOutWall(), nullptr, false},
      {"ice stone, hero", hero, 9011, LayerManager::Bullet2Map(), "IceBallStone", false},
      {"ice stone, monster", monster, 9011, LayerManager::Bullet2Map(), "IceBallStone", true},
  };
  float x = -40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    x += 10;
    engine::GameObject* wall = Wall({x, 0, 3}, {2, 1, 0.5f}, c.layer, c.tag);
    BulletBase* b = Fire(c.shooter, c.id, false, {x, 0, 0});
    ASSERT_NE(b, nullptr);
    Steps(60);  // 6 m of flight
    if (c.stops) {
      // bInit is true while a bullet is in flight and false once it has ended. The ended bullet
      // can still be read here, and its position shows on which side of the wall it stopped.
      EXPECT_FALSE(b->bInit);
      EXPECT_LT(b->transform()->position().z, 3.0f);
    } else {
      EXPECT_TRUE(b->bInit);
      EXPECT_GT(b->transform()->position().z, 3.0f);
      // A bullet that passed is still flying and has to be ended by hand before the next case.
      b->BulletDestroyNoEffect();
    }
    engine::Destroy(wall);
    Steps(1);
  }
}

// A monster's bullet ends on the hero whichever body the hero has: the
// fixture's trigger sphere, or a solid capsule on a moving body as the
// game's hero template gives it.
TEST_F(WeaponsTest, AMonstersBulletHitsTheHeroInItsPath) {
  for (const bool solidBody : {false, true}) {
    SCOPED_TRACE(solidBody ? "solid capsule" : "trigger sphere");
    EntityBase* hero = Hero({10.0f * solidBody, 0, 3});
    if (solidBody) {
      engine::GameObject* o = hero->gameObject();
      // The fixture's sphere has to go, or the hero could still be hit through it and the capsule
      // would prove nothing.
      engine::Destroy(o->GetComponent<engine::SphereCollider>());
      auto* capsule = o->AddComponent<engine::CapsuleCollider>();
      capsule->SetRadius(0.5f);
      capsule->SetHeight(1.0f);
      o->AddComponent<engine::Rigidbody>();
    }
    EntityBase* monster = Monster({10.0f * solidBody, 0, 0});
    // Differs from the usual 100, so the value found on the hero can only stem from this monster's
    // attack.
    monster->m_EntityData->attribute->AttackValue.InitValueCount(40);
    BulletBase* b = Fire(monster, 9011, false, monster->position());
    ASSERT_NE(b, nullptr);
    Steps(60);
    EXPECT_EQ(Values(hero), (std::vector<int64_t>{-40}));
    EXPECT_FALSE(b->bInit) << "the bullet ends on the hero";
    // The bullet starts at the monster's own position and must not hurt its shooter.
    EXPECT_TRUE(Values(monster).empty());
  }
}

TEST_F(WeaponsTest, BulletBlockersEndOtherShootersBullets) {
  EntityBase* hero = Hero();
  EntityBase* monster = Monster({30, 0, -30});
  for (EntityBase* shooter : {monster, hero}) {
    engine::GameObject* shield = Wall({0, 0, 2}, {2, 1, 0.5f}, LayerManager::BulletResist());
    // This ties the shield to the hero, which makes the same kind of object a foreign blocker for
    // the monster's bullet and an own one for the hero's.
    shield->AddComponent<EntityParentBase>()->SetEntityParent(hero);
    BulletBase* b = Fire(shooter, 9011);
    ASSERT_NE(b, nullptr);
    Steps(30);
    EXPECT_EQ(b->bInit, shooter == hero) << (shooter == hero ? "owner" : "enemy");
    if (b->bInit) b->BulletDestroyNoEffect();
    engine::Destroy(shield);
    // Both shooters use the same spot, so the old shield must be gone before the next one is
    // placed.
    Steps(1);
  }
}

}  // namespace
}  // namespace weaponstest

namespace weaponstest {
namespace {

TEST_F(WeaponsTest, CloseRangeBoostCountsOnceAtTheHit) {
  EntityBase* hero = Hero();
  hero->m_EntityData->mBulletScaleCount = 1;
  EntityBase* m = Monster({0, 0, 2.9f});
  BulletBase* b = BulletPools::PlayerBullet().CreateBullet(hero, 9011, {0, 0, 0}, 0);
  ASSERT_NE(b, nullptr);
  Steps(1);
  EXPECT_NEAR(b->transform()->localScale().x, 1.5f, 0.01f);  // drawn larger at 0 m
  Steps(40);
  // About 2.4 m flown: 1 + 0.5 x 2.6 / 5, once; a product over the steps
  // spent within 5 m would be many times that.
  ASSERT_EQ(Values(m).size(), 1u);
  // The bounds follow from 1 + 0.5 x (5 - d) / 5 on an attack of 100: 130 at d = 2 m and 120 at d
  // = 3 m.
  EXPECT_GE(Values(m)[0], -130);
  EXPECT_LE(Values(m)[0], -120);
  // The boost belongs to the hit alone; the bullet's stored attack ratio must stay untouched, or
  // the boost would build up.
  EXPECT_FLOAT_EQ(b->mBulletTransmit.attackratio, 1.0f);
}

TEST_F(WeaponsTest, PersistingBulletIsReportedAtAWallAndFliesOn) {
  EntityBase* hero = Hero();
  Wall({0, 0, 3}, {4, 1, 0.5f}, LayerManager::MapOutWall());
  BulletBase* b = BulletPools::PlayerBullet().CreateBullet(hero, 9014, {0, 0, 0}, 0);
  ASSERT_NE(b, nullptr);
  Steps(90);
  EXPECT_TRUE(b->bInit);
  EXPECT_GT(b->transform()->position().z, 4.0f);
  // At least one report is required; how often the wall is reported is left open.
  EXPECT_GE(Errors("9014"), 1);
}

TEST_F(WeaponsTest, BulletLeavingTheRoomSquareEndsWhileTheRoomRuns) {
  // Yaw 90 flies along +x. Three steps of 0.1 m carry the bullet from 99.95 to about 100.25, so it
  // is already outside when the room starts and the very next step must end it.
  BulletBase* b = BulletPools::Bullet().CreateBullet(nullptr, 9011, {99.95f, 0, 0}, 90);
  ASSERT_NE(b, nullptr);
  Steps(3);
  EXPECT_TRUE(b->bInit);  // the room is not running yet
  release->Game().SetRunning();
  Steps(1);
  EXPECT_FALSE(b->bInit);
}

}  // namespace
}  // namespace weaponstest
