// The bullets of the drones' called-in weapons on a real drone beside a real
// hero: the ring that grows round the hero, the flame ring that burns only
// between its two radii, the missile that turns onto its target and blasts
// with its own attack, the piercing shot whose passes leave shock bursts,
// and the fusion shot that blasts where its flight ends.
#include <cmath>
#include <string>
#include <vector>

#include "WeaponsFixture.h"
#include "entities/EntityAction.h"
#include "entities/EntityBabyBase.h"
#include "platform/physics/CapsuleCollider.h"
#include "tables/Weapon_weapon.h"
#include "weapons/DroneTimedBullets.h"

namespace weaponstest {
namespace {

// Fires the drone's bullets through the bullet pool and steps the game, reading radii, hits and
// follow-up bullets against expected values. SetUp puts the hero at z -20 and the drone at the
// origin, so a bullet's distance from one is never mistaken for its distance from the other. Make
// creates a bullet as its concrete class, and Live then finds what the drone still has flying or
// burning under a given row id. Skill tags sit on the hero and are set before the bullet that they
// alter is made.
class DroneTimedBulletsTest : public WeaponsTest {
 protected:
  void SetUp() override {
    WeaponsTest::SetUp();
    entities = &release->Entity();
    hero = Hero({0, 0, -20});
    auto* pet = dynamic_cast<EntityBabyBase*>(EntityCreator::Create("Game/Monster/Pet", 1001).Get());
    ASSERT_NE(pet, nullptr);
    pet->SetEntityType(EntityType::Baby);
    pet->SetParent(hero);
    pet->SetPosition({0, 0, 0});
    drone = pet;
    drone->m_EntityData->attribute->AttackValue.InitValueCount(40);
  }
  // Counts only bullets of this drone whose life is still running, so a finished one does not show
  // up. The row pointer is tested before its id is read.
  std::vector<BulletBase*> Live(int32_t id) const {
    std::vector<BulletBase*> out;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->GetEntity() == drone && b->GetInit() && b->m_Data != nullptr && b->m_Data->WeaponID == id)
        out.push_back(b);
    return out;
  }
  // Rounds up, so a factor of 2 on the base attack of 40 gives 80.
  int64_t Ceil(double factor) const {
    return static_cast<int64_t>(std::ceil(factor * static_cast<double>(drone->m_EntityData->GetAttackBase())));
  }
  void Drop(EntityBase* m) {
    entities->Remove(m);
    engine::Destroy(m->gameObject());
  }
  // Gives null both when creation fails and when the bullet is of another class. The check here
  // only records the failure and carries on, so callers assert on the result before using it.
  template <class T>
  T* Make(int32_t id, engine::Vector3 at = {0, 0, 0}, float yaw = 0) {
    auto* b = dynamic_cast<T*>(BulletPools::Bullet().CreateBullet(drone, id, at, yaw));
    EXPECT_NE(b, nullptr) << (errors.empty() ? std::string() : errors.back());
    return b;
  }
  EntityBase* hero = nullptr;
  EntityBase* drone = nullptr;
};

TEST_F(DroneTimedBulletsTest, TheRingGrowsRoundTheHeroToItsFirstRadiusAboveThreeInAboutHalfASecond) {
  auto* ring = Make<Bullet9030040>(9030040);
  ASSERT_NE(ring, nullptr);
  ASSERT_NE(ring->ring.collider, nullptr);
  int frames = 0;
  // No radius is negative, so the first sample cannot end the loop.
  float last = -1;
  while (frames < 120) {
    Steps(1);
    ++frames;
    const float r = ring->ring.collider->radius();
    if (r == last) break;
    last = r;
  }
  EXPECT_GT(last, 3);
  EXPECT_LT(last, 3.2f);
  // The last frame only showed that the radius had stopped changing, so it is not counted. At 60
  // frames a second the tolerance admits 25 to 29 frames of growth.
  EXPECT_NEAR((frames - 1) / 60.0f, 0.45f, 0.04f);
  const engine::Vector3 p = ring->transform()->position();
  EXPECT_NEAR(p.x, 0, 1e-4);
  EXPECT_NEAR(p.z, -20, 1e-4);  // on the hero's ground point
}

TEST_F(DroneTimedBulletsTest, TheFlameRingBurnsOnlyBetweenItsRadiiEveryFifthOfASecond) {
  struct Case {
    float distance;
    bool burnt;
  };
  // The body at 3.6 burns although inRadius reads 4, so the inner limit is not a plain comparison
  // of that value with the distance between centres.
  const Case cases[] = {{3.0f, false}, {3.6f, true}, {4.8f, true}, {5.5f, false}};
  std::vector<EntityBase*> made;
  for (const Case& c : cases) made.push_back(Monster({c.distance, 0, 0}));
  auto* flame = Make<Bullet9030075>(9030075);
  ASSERT_NE(flame, nullptr);
  EXPECT_FLOAT_EQ(flame->inRadius, 4);
  Steps(13);  // 0.2 s and a little
  for (size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(cases[i].distance);
    // trunc(1.5 / 5 x the drone's attack 40), as fire.
    if (cases[i].burnt) {
      // Exactly one hit: 13 steps are about 0.217 s, past the first fifth of a second but well
      // short of the second.
      ASSERT_EQ(probes[made[i]]->hits.size(), 1u);
      EXPECT_EQ(probes[made[i]]->hits[0].before_hit, -12);
      EXPECT_EQ(probes[made[i]]->hits[0].element, EElementType::eFire);
    } else {
      EXPECT_TRUE(probes[made[i]]->hits.empty());
    }
  }
  // A wider flame reaches nearer; a following flame burns round the hero.
  flame->BulletCache();
  hero->m_EntityData->GetTagData("FlameBulletWidth").value = 1;
  hero->m_EntityData->GetTagData("FlameFollowHero").value = 1;
  // 4 from the hero but 16 from where the bullet is made, so a hit here shows that the ring is
  // measured round the hero.
  EntityBase* byHero = Monster({0, 0, -16});
  auto* follow = Make<Bullet9030075>(9030075);
  ASSERT_NE(follow, nullptr);
  EXPECT_TRUE(follow->isFollowHero);
  EXPECT_EQ(follow->mCondition, nullptr);  // no life timer
  Steps(13);
  EXPECT_EQ(probes[byHero]->hits.size(), 1u);
  EXPECT_TRUE(probes[made[0]]->hits.empty());  // 3 from the bullet, 20 from the hero
}

TEST_F(DroneTimedBulletsTest, TheMissileTurnsOntoItsTargetAndBlastsWithItsOwnAttack) {
  // The missile leaves along z, so a target at 45 degrees is reached only by turning.
  EntityBase* m = Monster({4, 0, 4});
  auto* missile = Make<Bullet9030050>(9030050);
  ASSERT_NE(missile, nullptr);
  missile->SetTarget(m, 1);
  // Read before the flight, because the missile's life may be over by the time the blast is
  // compared with it.
  const int64_t attack = missile->mBulletTransmit.GetAttack();
  for (int i = 0; i < 120 && missile->GetInit(); ++i) Steps(1);
  EXPECT_FALSE(Values(m).empty());
  const std::vector<BulletBase*> blasts = Live(90300801);
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_EQ(blasts[0]->mBulletTransmit.GetAttack(), attack);
  EXPECT_NEAR(blasts[0]->transform()->position().x, 4, 0.6f);
}

TEST_F(DroneTimedBulletsTest, APiercingPassLeavesAShockBurstThatHitsAfterFourTenths) {
  EntityBase* m = Monster({0, 0, 3});
  auto* shot = Make<Bullet9030095>(9030095);
  ASSERT_NE(shot, nullptr);
  shot->mBulletTransmit.mThroughEnemy = 1;  // as the piercing skill gives
  // Stops on the first frame that shows the burst, so the steps below count from about its
  // creation.
  for (int i = 0; i < 30 && Live(90300951).empty(); ++i) Steps(1);
  const std::vector<BulletBase*> bursts = Live(90300951);
  ASSERT_EQ(bursts.size(), 1u);
  auto* burst = dynamic_cast<Bullet90300951*>(bursts[0]);
  ASSERT_NE(burst, nullptr);
  EXPECT_NEAR(burst->transform()->position().z, 3, 1e-3);
  EXPECT_FALSE(burst->bBoxEnable);
  ASSERT_NE(burst->collider, nullptr);
  EXPECT_FLOAT_EQ(burst->collider->radius(), 1.5f);
  // The shot itself may already have hit the monster, so the burst is judged by growth in the
  // count.
  const size_t before = Values(m).size();
  // 20 steps are 0.33 s, before the burst's collider opens; 10 more make 0.5 s, after it has.
  Steps(20);
  EXPECT_FALSE(burst->bBoxEnable);
  Steps(10);
  EXPECT_TRUE(burst->bBoxEnable);
  EXPECT_GT(Values(m).size(), before);
  // The link goes with the shot.
  for (int i = 0; i < 120 && shot->GetInit(); ++i) Steps(1);
  EXPECT_TRUE(drone->m_EntityAction->OnMakeHitWithData.empty());
}

TEST_F(DroneTimedBulletsTest, TheFusionShotBlastsWhereItsFlightEndsOnlyWithTheTag) {
  struct Case {
    int32_t infinite, radius;
    size_t blasts;
    float collider;
  };
  // With both tags at 0 the collider keeps radius 1 and no blast follows; with both at 1 it widens
  // to 2 and one blast is left.
  for (const Case c : {Case{0, 0, 0, 1}, Case{1, 1, 1, 2}}) {
    SCOPED_TRACE(c.infinite);
    hero->m_EntityData->GetTagData("FusionBulletInfinite").value = c.infinite;
    hero->m_EntityData->GetTagData("FusionBulletRadius").value = c.radius;
    auto* shot = Make<Bullet9030030>(9030030);
    ASSERT_NE(shot, nullptr);
    ASSERT_NE(shot->m_collider, nullptr);
    EXPECT_FLOAT_EQ(shot->m_collider->radius(), c.collider);
    for (int i = 0; i < 120 && shot->GetInit(); ++i) Steps(1);
    const std::vector<BulletBase*> blasts = Live(90300801);
    ASSERT_EQ(blasts.size(), c.blasts);
    if (!blasts.empty()) {
      EXPECT_EQ(blasts[0]->mBulletTransmit.GetAttack(), Ceil(2));
    }
    // Clears the first shot's blast, which would otherwise still be live and fail the empty check
    // at the end of the pass.
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>()) b->BulletCache();
    // A forced return leaves no blast.
    auto* again = Make<Bullet9030030>(9030030);
    ASSERT_NE(again, nullptr);
    // Lets the shot get under way, so the return interrupts a flight. The check matters most in
    // the tagged case, where a flight that ends by itself does blast.
    Steps(2);
    again->BulletCache();
    EXPECT_TRUE(Live(90300801).empty());
  }
}

}  // namespace
}  // namespace weaponstest
