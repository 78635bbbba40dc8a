// The drones' bursting darts and their fragments on a real drone beside a
// real hero: the blast and ring of fragments where a dart's flight ends, the
// drone's direct hits held at 0 while a dart flies, nothing left behind by a
// forced return, and the fragments' blast at their range or a wall only.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "WeaponsFixture.h"
#include "entities/EntityAction.h"
#include "entities/EntityBabyBase.h"
#include "entities/EntityHero.h"
#include "platform/physics/BoxCollider.h"
#include "tables/Weapon_weapon.h"
#include "weapons/Bullet9030025.h"
#include "weapons/Bullet9030125.h"
#include "weapons/Bullet9030175.h"
#include "weapons/DroneBullets.h"

namespace weaponstest {
namespace {

float Yaw(const BulletBase* b) {
  float y = std::fmod(b->transform()->eulerAngles().y, 360.0f);
  if (y < -1e-3f) y += 360;
  if (y >= 360 - 1e-3f) y -= 360;
  return y;
}

class DroneBulletsTest : public WeaponsTest {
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
  // The drone's live bullets of a row.
  std::vector<BulletBase*> Live(int32_t id) const {
    std::vector<BulletBase*> out;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->GetEntity() == drone && b->GetInit() && b->m_Data != nullptr && b->m_Data->WeaponID == id)
        out.push_back(b);
    return out;
  }
  int64_t Ceil(double factor) const {
    return static_cast<int64_t>(std::ceil(factor * static_cast<double>(drone->m_EntityData->GetAttackBase())));
  }
  void Percent(const std::string& name, float percent) { hero->m_EntityData->GetTagData(name).percent = percent; }
  // What the drone's hit-modifier chain makes of a damaging hit of the drone.
  int64_t DroneHit(int64_t real) const {
    HitStruct h;
    h.source = drone;
    h.before_hit = real;
    h.real_hit = real;
    return drone->m_EntityAction->OnMakeHitWithData.Run(h, hero).real_hit;
  }
  // Steps until the bullet's life is over (or a limit is reached).
  static void Fly(BulletBase* b, int limit = 240) {
    for (int i = 0; i < limit && b->GetInit(); ++i) Steps(1);
  }

  EntityBase* hero = nullptr;
  EntityBase* drone = nullptr;
};

TEST_F(DroneBulletsTest, ADartHoldsTheDronesHitsAtZeroAndBurstsWithFragmentsWhereItsFlightEnds) {
  Percent("SilverWingBulletDamage", 0.5f);
  Percent("SilverWingBulletPieceDamage", 0.25f);
  struct Case {
    int32_t id;  // 9030006 is the dart on a row with a dead delay
    const char* what;
  };
  for (const Case c : {Case{9030005, "no delay"}, Case{9030006, "dead delay"}}) {
    SCOPED_TRACE(c.what);
    auto* dart = dynamic_cast<Bullet9030005*>(BulletPools::Bullet().CreateBullet(drone, c.id, {0, 0, 0}, 0));
    ASSERT_NE(dart, nullptr) << (errors.empty() ? std::string() : errors.back());
    EXPECT_TRUE(dart->IsSplit);
    // The drone's own damage is held at 0 while the dart is out; healing and
    // other sources pass.
    EXPECT_EQ(DroneHit(-30), 0);
    EXPECT_EQ(DroneHit(12), 12);
    HitStruct other;
    other.source = hero;
    other.real_hit = -30;
    EXPECT_EQ(drone->m_EntityAction->OnMakeHitWithData.Run(other, hero).real_hit, -30);

    const float reach = dart->m_Data->Distance;
    Fly(dart);
    ASSERT_FALSE(dart->GetInit());
    EXPECT_EQ(DroneHit(-30), -30);  // the link went with the dart
    EXPECT_TRUE(drone->m_EntityAction->OnMakeHitWithData.empty());
    const std::vector<BulletBase*> booms = Live(90300801);
    ASSERT_EQ(booms.size(), 1u);
    EXPECT_NEAR(booms[0]->transform()->position().z, reach, 0.3f);
    EXPECT_EQ(booms[0]->mBulletTransmit.GetAttack(), Ceil(1.5));
    const std::vector<BulletBase*> frags = Live(90300051);
    ASSERT_EQ(frags.size(), 6u);
    std::vector<float> yaws;
    for (BulletBase* f : frags) {
      yaws.push_back(std::round(Yaw(f)));
      EXPECT_EQ(f->mBulletTransmit.GetAttack(), Ceil(0.75));
    }
    std::sort(yaws.begin(), yaws.end());
    EXPECT_EQ(yaws, (std::vector<float>{0, 60, 120, 180, 240, 300}));
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>()) b->BulletCache();
  }
}

TEST_F(DroneBulletsTest, AForcedReturnDropsTheLinkAndLeavesNoBlastNorFragments) {
  for (int32_t id : {9030005, 9030105}) {
    SCOPED_TRACE(id);
    BulletBase* dart = BulletPools::Bullet().CreateBullet(drone, id, {0, 0, 0}, 0);
    ASSERT_NE(dart, nullptr);
    Steps(2);
    EXPECT_EQ(DroneHit(-5), 0);
    dart->BulletCache();  // as at a room change
    EXPECT_EQ(DroneHit(-5), -5);
    EXPECT_TRUE(Live(90300801).empty());
    EXPECT_TRUE(Live(90300051).empty());
  }
}

TEST_F(DroneBulletsTest, TheAreaDartLeavesAnAreaThatHitsForThreeSecondsAndSplits) {
  Percent("SilverWingBulletDamage", 0.5f);
  BulletBase* dart = BulletPools::Bullet().CreateBullet(drone, 9030105, {0, 0, 0}, 0);
  ASSERT_NE(dart, nullptr);
  const float reach = dart->m_Data->Distance;
  Fly(dart);
  ASSERT_FALSE(dart->GetInit());
  EXPECT_EQ(DroneHit(-5), -5);
  EXPECT_TRUE(Live(90300801).empty());  // no blast of its own
  EXPECT_EQ(Live(90300051).size(), 6u);
  for (BulletBase* b : Live(90300051)) b->BulletCache();
  const std::vector<BulletBase*> areas = Live(151015);
  ASSERT_EQ(areas.size(), 1u);
  auto* area = dynamic_cast<Bullet151015*>(areas[0]);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->mBulletTransmit.GetAttack(), Ceil(1.5));
  EXPECT_NEAR(area->transform()->position().z, reach, 0.3f);
  EntityBase* m = Monster({0, 0, reach});
  const float start = Zek::Util::Updater::AliveTime();
  Steps(30);
  EXPECT_FALSE(Values(m).empty());                            // it hits what it covers
  EXPECT_NEAR(area->transform()->position().z, reach, 0.3f);  // and stays
  while (area->GetInit() && Zek::Util::Updater::AliveTime() - start < 4) Steps(1);
  EXPECT_FALSE(area->GetInit());
  EXPECT_NEAR(Zek::Util::Updater::AliveTime() - start, 3, 0.1f);
  EXPECT_TRUE(drone->m_EntityAction->OnMakeHitWithData.empty());
}

TEST_F(DroneBulletsTest, AFragmentBlastsAtItsRangeOrAWallButNotOnATarget) {
  struct Case {
    const char* what;
    bool wall;
    bool target;
    size_t booms;
  };
  const Case cases[] = {{"range", false, false, 1}, {"wall", true, false, 1}, {"target", false, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<engine::GameObject*> made;
    if (c.wall) made.push_back(Wall({0, 1, 1.5f}, {4, 2, 0.5f}, LayerManager::MapOutWall()));
    EntityBase* m = c.target ? Monster({0, 0, 1.5f}) : nullptr;
    BulletBase* frag = BulletPools::Bullet().CreateBullet(drone, 90300051, {0, 0, 0}, 0);
    ASSERT_NE(frag, nullptr);
    Fly(frag);
    ASSERT_FALSE(frag->GetInit());
    const std::vector<BulletBase*> booms = Live(90300801);
    ASSERT_EQ(booms.size(), c.booms);
    if (!booms.empty()) {
      EXPECT_NEAR(booms[0]->transform()->position().z, c.wall ? 1.2f : 3.0f, 0.35f);
      EXPECT_EQ(booms[0]->mBulletTransmit.GetAttack(), Ceil(0.5));
    }
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>()) b->BulletCache();
    for (engine::GameObject* o : made) engine::Destroy(o);
    if (m != nullptr) {
      entities->Remove(m);
      engine::Destroy(m->gameObject());
    }
    Steps(1);
  }
}

}  // namespace
}  // namespace weaponstest

namespace weaponstest {
namespace {

// The burning shell beside a hero that may hold the skill that widens it.
class DroneShellTest : public WeaponsTest {};

TEST_F(DroneShellTest, TheShellBurnsTwelveTimesWithinThreeAndAHalfOrEighteenWithinFourWithTheSkill) {
  auto* hero = dynamic_cast<EntityHero*>(EntityCreator::Create("Game/Monster/HeroPlain", 1001).Get());
  ASSERT_NE(hero, nullptr);
  hero->SetEntityType(EntityType::Hero);
  hero->SetPosition({0, 0, -20});
  entities->SetSelf(hero);
  auto* drone = dynamic_cast<EntityBabyBase*>(EntityCreator::Create("Game/Monster/Pet", 1001).Get());
  ASSERT_NE(drone, nullptr);
  drone->SetEntityType(EntityType::Baby);
  drone->SetParent(hero);
  drone->SetPosition({0, 0, 0});
  drone->m_EntityData->attribute->AttackValue.InitValueCount(40);
  const int64_t attack = drone->m_EntityData->GetAttack(0);
  struct Case {
    bool skill;
    float rangeF;
    int64_t times;
    std::vector<bool> burnt;  // bodies 0.4 wide at 3, 4.1 and 4.8 m from the landing point
  };
  // The third life without the skill burns at the plain width again.
  const Case cases[] = {{false, 3.5f, 12, {true, false, false}},
                        {true, 4, 18, {true, true, false}},
                        {false, 3.5f, 12, {true, false, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill ? "with the skill" : "without the skill");
    hero->mHeroSkillList.clear();
    if (c.skill) hero->mHeroSkillList.push_back(1150023);
    EntityBase* target = Monster({0, 0, 6});
    std::vector<EntityBase*> around;
    for (float d : {3.0f, 4.1f, 4.8f}) around.push_back(Monster({d, 0, 6}));
    auto* shell =
        dynamic_cast<Bullet90300810*>(BulletPools::Bullet().CreateBullet(drone, target, 90300810, {0, 0, 0}, 0));
    ASSERT_NE(shell, nullptr) << (errors.empty() ? std::string() : errors.back());
    EXPECT_FLOAT_EQ(shell->rangeF, c.rangeF);
    for (int i = 0; i < 300 && shell->GetInit(); ++i) Steps(1);
    ASSERT_FALSE(shell->GetInit());
    for (size_t i = 0; i < around.size(); ++i) {
      SCOPED_TRACE(i);
      const std::vector<int64_t> v = Values(around[i]);
      const bool burnt = std::find(v.begin(), v.end(), -attack * c.times) != v.end();
      EXPECT_EQ(burnt, c.burnt[i]);
    }
    for (EntityBase* e : around) {
      entities->Remove(e);
      engine::Destroy(e->gameObject());
    }
    entities->Remove(target);
    engine::Destroy(target->gameObject());
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>()) b->BulletCache();
    Steps(1);
  }
}

}  // namespace
}  // namespace weaponstest

namespace weaponstest {
namespace {

// The lightning link and the orbiting blade of the drones beside a hero.
class DroneLinkAndBladeTest : public DroneBulletsTest {
 protected:
  void SetUp() override {
    DroneBulletsTest::SetUp();
    // A hero that knows its attack range: the link asks it for its nearest
    // target.
    auto* h = dynamic_cast<EntityHero*>(EntityCreator::Create("Game/Monster/HeroPlain", 1001).Get());
    ASSERT_NE(h, nullptr);
    h->SetEntityType(EntityType::Hero);
    h->SetPosition({0, 0, -20});
    h->attackRange = 20;
    entities->SetSelf(h);
    static_cast<EntityBabyBase*>(drone)->SetParent(h);
    engine::Destroy(hero->gameObject());
    hero = h;
  }
  void Drop(EntityBase* m) {
    entities->Remove(m);
    engine::Destroy(m->gameObject());
  }
};

TEST_F(DroneLinkAndBladeTest, TheBeamHitsAlongItsSixtyMetresAgainEveryFifthOfASecondForTwoSecondsAndTheTag) {
  struct Case {
    int32_t duration;  // the hero's "EdgeBulletDuration"
    float life;
  };
  for (const Case c : {Case{0, 2}, Case{1, 3}}) {
    SCOPED_TRACE(c.duration);
    hero->m_EntityData->GetTagData("EdgeBulletDuration").value = c.duration;
    EntityBase* m = Monster({0, 0, 40});  // far down the beam
    const float start = Zek::Util::Updater::AliveTime();
    auto* beam = dynamic_cast<Bullet9030025*>(BulletPools::Bullet().CreateBullet(drone, 9030023, {0, 0, 0}, 0));
    ASSERT_NE(beam, nullptr) << (errors.empty() ? std::string() : errors.back());
    ASSERT_FALSE(beam->boxList.empty());
    EXPECT_FLOAT_EQ(beam->boxList.front()->size().z, 60);
    EXPECT_FLOAT_EQ(beam->boxList.front()->center().z, 30);
    Steps(60);
    // Five hits a second on what stays in it.
    EXPECT_NEAR(static_cast<double>(Values(m).size()), 5, 1);
    while (beam->GetInit() && Zek::Util::Updater::AliveTime() - start < 5) Steps(1);
    EXPECT_NEAR(Zek::Util::Updater::AliveTime() - start, c.life, 0.05f);
    entities->Remove(m);
    engine::Destroy(m->gameObject());
    Steps(1);
  }
}

TEST_F(DroneLinkAndBladeTest, TheLinkStrikesTheHerosNearestTargetEveryQuarterSecondForThreeSeconds) {
  EntityBase* near = Monster({0, 0, -17});
  EntityBase* far = Monster({0, 0, -14});
  auto* link = dynamic_cast<Bullet9030125*>(BulletPools::Bullet().CreateBullet(drone, 9030125, {0, 0, 0}, 0));
  ASSERT_NE(link, nullptr) << (errors.empty() ? std::string() : errors.back());
  EXPECT_EQ(link->attackTarget.Get(), near);
  const engine::Vector3 start = link->transform()->position();
  Steps(61);
  // trunc(0.25 x base attack 40) a strike, the far one untouched.
  EXPECT_EQ(Values(near), (std::vector<int64_t>{-10, -10, -10, -10}));
  EXPECT_TRUE(Values(far).empty());
  EXPECT_NEAR(engine::Vector3::Distance(link->transform()->position(), start), 0, 1e-4);  // it does not fly
  // Its target gone, it takes the hero's next nearest one.
  Drop(near);
  Steps(31);
  EXPECT_EQ(link->attackTarget.Get(), far);
  EXPECT_EQ(Values(far).size(), 2u);
  // After three seconds it strikes no more.
  while (Zek::Util::Updater::AliveTime() < 3.1f) Steps(1);
  const size_t struck = Values(far).size();
  EXPECT_NEAR(static_cast<double>(struck), 8, 1);
  Steps(60);
  EXPECT_EQ(Values(far).size(), struck);
}

TEST_F(DroneLinkAndBladeTest, TheLinkWithoutTargetWaitsAndStrikesTheFirstThatComes) {
  auto* link = dynamic_cast<Bullet9030125*>(BulletPools::Bullet().CreateBullet(drone, 9030125, {0, 0, 0}, 0));
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->attackTarget.Get(), nullptr);
  Steps(30);
  EntityBase* m = Monster({0, 0, -17});
  Steps(31);
  EXPECT_EQ(link->attackTarget.Get(), m);
  EXPECT_FALSE(Values(m).empty());
}

TEST_F(DroneLinkAndBladeTest, TheBladeCirclesTheHeroAboutFourHundredDegreesInItsSecondThenStopsHitting) {
  auto* blade = dynamic_cast<Bullet9030175*>(BulletPools::Bullet().CreateBullet(drone, 9030175, {0, 0, 0}, 0));
  ASSERT_NE(blade, nullptr) << (errors.empty() ? std::string() : errors.back());
  const engine::Vector3 h = hero->position();
  auto around = [&] {
    const engine::Vector3 p = blade->transform()->position();
    return std::atan2(p.z - h.z, p.x - h.x) * 180 / std::numbers::pi_v<float>;
  };
  Steps(1);
  float turned = 0;
  float last = around();
  int frames = 0;
  while (blade->bBoxEnable && frames < 120) {
    const engine::Vector3 p = blade->transform()->position();
    EXPECT_NEAR(std::hypot(p.x - h.x, p.z - h.z), 4.5f, 1e-3);
    Steps(1);
    ++frames;
    float d = around() - last;
    if (d < -180) d += 360;
    if (d > 180) d -= 360;
    turned += d;
    last = around();
  }
  EXPECT_NEAR(frames, 59, 2);
  EXPECT_NEAR(turned, 400, 15);
  EXPECT_FALSE(blade->bBoxEnable);
  // A monster on its circle is cut while it turns, not after.
  auto* second = dynamic_cast<Bullet9030175*>(BulletPools::Bullet().CreateBullet(drone, 9030175, {0, 0, 0}, 0));
  ASSERT_NE(second, nullptr);
  EntityBase* m = Monster({h.x, 0, h.z + 4.5f});
  Steps(61);
  EXPECT_FALSE(Values(m).empty());
}

}  // namespace
}  // namespace weaponstest
