// The survivor drones' weapons on a real drone beside a real hero: the
// shots of an attack, their angles, heights and attacks from the hero's
// tags, the queued bursts on the game clock, the aim at the nearest enemies,
// the once-only shot and bonus, and the tag-driven attack interval.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "WeaponsFixture.h"
#include "entities/BodyMaskBase.h"
#include "entities/EElementType.h"
#include "entities/EntityBabyBase.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/DroneWeapons.h"

namespace weaponstest {
namespace {

// The shot's yaw in [-margin, 360 - margin).
float DroneWeaponsTestYaw(const BulletBase* b, float margin = 1e-3f) {
  float y = std::fmod(b->transform()->eulerAngles().y, 360.0f);
  if (y < -margin) y += 360;
  if (y >= 360 - margin) y -= 360;
  return y;
}

class DroneWeaponsTest : public WeaponsTest {
 protected:
  void SetUp() override {
    WeaponsTest::SetUp();
    // The battle's own entity list, through which the drones find the hero.
    entities = &release->Entity();
    hero = Hero({0, 0, -20});
    // A pet of the hero, fighting on its side.
    auto* pet = dynamic_cast<EntityBabyBase*>(EntityCreator::Create("Game/Monster/Pet", 1001).Get());
    ASSERT_NE(pet, nullptr);
    pet->SetEntityType(EntityType::Baby);
    pet->SetParent(hero);
    pet->SetPosition({0, 0, 0});
    drone = pet;
    drone->m_EntityData->attribute->AttackValue.InitValueCount(40);
  }
  // The weapon made by its class name, as a weapon row reaches it.
  WeaponBase* Arm(int32_t id) {
    drone->ChangeWeapon(id);
    auto* w = dynamic_cast<WeaponBase*>(drone->m_Weapon.get());
    EXPECT_NE(w, nullptr) << id;
    return w;
  }
  std::vector<BulletBase*> Shots() const {
    // The pools' lists, which also hold shots hidden for a while after they
    // are made.
    std::vector<BulletBase*> out;
    for (BulletManager* pool : {&BulletPools::Bullet(), &BulletPools::PlayerBullet()})
      for (const auto& [serial, ref] : pool->m_UseList) {
        engine::GameObject* o = ref.Get();
        BulletBase* b = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
        if (b != nullptr && b->GetEntity() == drone && b->GetInit()) out.push_back(b);
      }
    return out;
  }
  void ClearShots() {
    for (BulletBase* b : Shots()) b->BulletCache();
  }
  int64_t Ceil(double factor) const {
    return static_cast<int64_t>(std::ceil(factor * static_cast<double>(drone->m_EntityData->GetAttackBase())));
  }
  void Tag(const std::string& name, int32_t value, float percent) {
    SkillTagData& tag = hero->m_EntityData->GetTagData(name);
    tag.value = value;
    tag.percent = percent;
  }

  EntityBase* hero = nullptr;
  EntityBase* drone = nullptr;
};

TEST_F(DroneWeaponsTest, EveryDroneWeaponIdReachesItsClassAndTheBow) {
  for (int32_t id : {9030000, 9030001, 9030015, 9030115, 9030025, 9030044, 9030052, 9030055, 9030075, 9030083, 9030185,
                     9030105, 90300951}) {
    const std::string name = "Weapon" + std::to_string(id);
    ASSERT_TRUE(engine::ClassRegistry<EntityWeapon>::Instance().Contains(name)) << name;
    auto w = engine::ClassRegistry<EntityWeapon>::Instance().Create(name);
    EXPECT_NE(dynamic_cast<Weapon1001*>(w.get()), nullptr) << name;
  }
  auto w = engine::ClassRegistry<EntityWeapon>::Instance().Create("Weapon9030052");
  auto* missiles = dynamic_cast<Weapon9030050*>(w.get());
  ASSERT_NE(missiles, nullptr);
  EXPECT_EQ(missiles->GetBulletNum(), 2);
}

TEST_F(DroneWeaponsTest, RingsAndCrossesFireTheirShotsWithTheHerosTagAttacks) {
  struct Case {
    int32_t id;
    const char* countTag;
    int32_t value;
    const char* percentTag;
    float percent;
    std::vector<float> yaws;
    float height;  // above the node
    double factor;
  };
  const Case cases[] = {
      {9030025,
       "EdgeBulletCount",
       2,
       "EdgeBulletDamage",
       0.5f,
       {0, 45, 90, 135, 180, 225, 270, 315},
       1,
       (1.5 + 0.5) * 0.2},
      {9030025, "EdgeBulletCount", 0, "EdgeBulletDamage", 0, {0, 60, 120, 180, 240, 300}, 1, 1.5 * 0.2},
      {9030035, "none", 0, "FusionBulletDamage", 0.25f, {0, 90, 180, 270}, 0, 1.25},
      {9030065, "none", 0, "none", 0, {0, 45, 90, 135, 180, 225, 270, 315}, 0, -1},
      {9030135, "none", 0, "FusionBulletDamage", 0.5f, {0}, 0, 1.5},
      {9030175, "none", 0, "none", 0, {0}, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.countTag + " " + c.percentTag);
    Tag(c.countTag, c.value, 0);
    Tag(c.percentTag, 0, c.percent);
    WeaponBase* w = Arm(c.id);
    ASSERT_NE(w, nullptr);
    const float node = drone->GetBulletCreateNode(0)->position().y;
    w->SetTarget(nullptr);
    w->Attack();
    std::vector<BulletBase*> shots = Shots();
    ASSERT_EQ(shots.size(), c.yaws.size());
    // Each shot turned by up to its row's random angle.
    const float spread = shots.empty() ? 0 : shots[0]->m_Data->RandomAngle + 1e-2f;
    std::vector<float> yaws;
    for (BulletBase* b : shots) {
      yaws.push_back(DroneWeaponsTestYaw(b, spread));
      EXPECT_NEAR(b->transform()->position().y - node, c.height, 1e-3f);
      if (c.factor > 0) {
        EXPECT_EQ(b->mBulletTransmit.GetAttack(), Ceil(c.factor));
      }
    }
    std::sort(yaws.begin(), yaws.end());
    for (size_t i = 0; i < yaws.size(); ++i) EXPECT_NEAR(yaws[i], c.yaws[i], spread) << i;
    if (c.id == 9030175) {
      EXPECT_EQ(shots[0]->mBulletTransmit.trailType, EElementType::eFire);
    }
    Tag(c.countTag, 0, 0);
    Tag(c.percentTag, 0, 0);
    ClearShots();
  }
}

TEST_F(DroneWeaponsTest, TheUltrasoundFiresOnceInItsWeaponsLife) {
  Tag("UltrasoundBulletDamage", 0, 0.4f);
  WeaponBase* w = Arm(9030045);
  for (int i = 0; i < 3; ++i) w->Attack();
  ASSERT_EQ(Shots().size(), 1u);
  EXPECT_EQ(Shots()[0]->mBulletTransmit.GetAttack(), Ceil(0.4 + 0.8));
  ClearShots();
  // A new weapon object fires again.
  drone->UnInstallWeapon();
  Arm(9030045)->Attack();
  EXPECT_EQ(Shots().size(), 1u);
}

TEST_F(DroneWeaponsTest, GaleShotsScatterAroundTheNodeAndTheSpeedBonusComesOnce) {
  for (bool max : {false, true}) {
    SCOPED_TRACE(max ? "max" : "plain");
    Tag("GaleBulletAngle", max ? 1 : 0, 0);
    Tag("GaleBulletFireSpeed", 0, 0.3f);
    Tag("GaleBulletDamage", 0, 0.2f);
    const int64_t before = drone->m_EntityData->attribute->AttackSpeed.ValuePercent();
    WeaponBase* w = Arm(9030015);
    const int64_t bonus = drone->m_EntityData->attribute->AttackSpeed.ValuePercent();
    EXPECT_GT(bonus, before);
    // Installing the same object again adds nothing.
    w->UnInstall();
    w->Init(*drone, 9030015);
    EXPECT_EQ(drone->m_EntityData->attribute->AttackSpeed.ValuePercent(), bonus);
    const engine::Vector3 node = drone->GetBulletCreateNode(0)->position();
    for (int a = 0; a < 20; ++a) w->Attack();
    std::vector<BulletBase*> shots = Shots();
    ASSERT_EQ(shots.size(), max ? 40u : 20u);
    const float side = max ? 0.5f : 0.4f;
    const float up = max ? 0.3f : 0.2f;
    float widest = 0;
    for (BulletBase* b : shots) {
      const engine::Vector3 d = b->transform()->position() - node;
      EXPECT_LE(std::fabs(d.x), side + 1e-4f);
      EXPECT_LE(std::fabs(d.y), up + 1e-4f);
      widest = std::max(widest, std::fabs(d.x));
      EXPECT_EQ(b->mBulletTransmit.GetAttack(), Ceil(0.8 + 0.2));
    }
    EXPECT_GT(widest, side * 0.6f);  // spread, not stacked
    ClearShots();
    drone->UnInstallWeapon();
  }
}

TEST_F(DroneWeaponsTest, MissilesAndBlastsAimAtTheNearestEnemiesOnTheGameClock) {
  struct Case {
    int32_t id;
    int enemies;
    size_t shots;
    float gap;  // seconds between shots
    std::vector<float> yaws;
  };
  const Case cases[] = {
      {9030053, 1, 3, 0.04f, {-22.5f, -45, -67.5f}},
      {9030053, 0, 3, 0.04f, {-22.5f, -45, -67.5f}},
      {9030053, 3, 3, 0.04f, {-22.5f, -45, -67.5f}},
      {9030085, 2, 3, 0.1f, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " with " + std::to_string(c.enemies));
    std::vector<EntityBase*> near;
    for (int i = 0; i < c.enemies; ++i) {
      near.push_back(Monster({0, 0, 3.0f + 2.0f * static_cast<float>(i)}));
      ASSERT_NE(near.back()->m_Body, nullptr);
      near.back()->m_Body->bVisible = true;  // on screen
    }
    EntityBase* far = Monster({0, 0, 120});  // the weapon's own target, beyond the 99 m search
    WeaponBase* w = Arm(c.id);
    w->SetTarget(far);
    w->Attack();
    std::vector<BulletBase*> fired;
    const float start = Zek::Util::Updater::AliveTime();
    std::vector<float> times, firedYaws;
    for (int frame = 0; frame < 120 && fired.size() < c.shots; ++frame) {
      for (BulletBase* b : Shots())
        if (b->BulletID == c.id && std::find(fired.begin(), fired.end(), b) == fired.end()) {
          fired.push_back(b);
          times.push_back(Zek::Util::Updater::AliveTime() - start);
          firedYaws.push_back(b->bulletAngle);  // as it left, before it turns to its target
        }
      Steps(1);
    }
    ASSERT_EQ(fired.size(), c.shots);
    // The queue's steps run on whole frames: a wait ends on the frame after it is over.
    for (size_t i = 1; i < times.size(); ++i) {
      EXPECT_GE(times[i] - times[i - 1], c.gap - 1e-3f) << i;
      EXPECT_LE(times[i] - times[i - 1], c.gap + 3.5f / 60) << i;
    }
    for (size_t i = 0; i < fired.size(); ++i) {
      // The list's entry i, the last one past its end, the weapon's target with none.
      EntityBase* expected = c.enemies == 0 ? far : near[std::min(i, near.size() - 1)];
      EXPECT_EQ(fired[i]->Target.Get(), expected) << i;
      if (c.id == 9030085) {
        EXPECT_EQ(fired[i]->mBulletTransmit.GetAttack(), Ceil(1.5));
      }
    }
    // Fanned to one side of the aim by the width over n + 1, each turned by
    // up to the row's random angle.
    const float spread = fired.empty() ? 0 : fired[0]->m_Data->RandomAngle + 1e-2f;
    for (size_t i = 0; i < firedYaws.size(); ++i)
      EXPECT_NEAR(std::remainder(firedYaws[i] - c.yaws[i], 360.0f), 0, spread) << i;
    ClearShots();
    drone->UnInstallWeapon();
    for (EntityBase* e : near) e->SetPosition({0, 0, 500});
    far->SetPosition({0, 0, 500});
  }
}

TEST_F(DroneWeaponsTest, TheEdgeTagSetsTheAttackIntervalToThreeSeconds) {
  WeaponBase* w = Arm(9030125);
  // Its row's interval without the tag.
  ASSERT_NE(w->m_Data->AttackSpeed, 3);
  EXPECT_FLOAT_EQ(w->GetWeaponAttackSpeed(), w->m_Data->AttackSpeed);
  Tag("EdgeNormalNoCD", 1, 0);
  EXPECT_FLOAT_EQ(w->GetWeaponAttackSpeed(), 3);
}

}  // namespace
}  // namespace weaponstest
