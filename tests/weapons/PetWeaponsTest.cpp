// The pets' weapons on a real pet: the burst each queues on an attack (its
// clip, the waits, the number of shots from the pet's bullet number and
// where they start), the fire effects shown only during the burst, and the
// queued steps dropped when the weapon is removed.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "WeaponsFixture.h"
#include "entities/EntityAction.h"
#include "entities/EntityBabyBase.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/LineRenderer.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletPools.h"
#include "weapons/PetBullets.h"
#include "weapons/PetWeapons.h"

namespace weaponstest {
namespace {

class PetWeaponsTest : public WeaponsTest {
 protected:
  void SetUp() override {
    WeaponsTest::SetUp();
    entities = &release->Entity();
    hero = Hero({0, 0, -20});
    pet = dynamic_cast<EntityBabyBase*>(EntityCreator::Create("Game/Monster/Pet", 1001).Get());
    ASSERT_NE(pet, nullptr);
    pet->SetEntityType(EntityType::Baby);
    pet->SetParent(hero);
    pet->SetPosition({0, 0, 0});
  }
  WeaponBase* Arm(int32_t id) {
    pet->ChangeWeapon(id);
    auto* w = dynamic_cast<WeaponBase*>(pet->m_Weapon.get());
    EXPECT_NE(w, nullptr) << id;
    return w;
  }
  struct Shot {
    float time;
    engine::Vector3 offset;  // from the bullet node
  };
  // Every new bullet of the pet, or only those of the id `only` (not what
  // its shots leave behind), frame by frame, for `frames` frames.
  std::vector<Shot> Watch(int frames, int32_t only = 0) {
    std::vector<Shot> shots;
    std::vector<BulletBase*> seen;
    const float start = Zek::Util::Updater::AliveTime();
    const engine::Vector3 node = pet->GetBulletCreateNode(0)->position();
    for (int f = 0; f < frames; ++f) {
      Steps(1);
      for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
        if (b->GetEntity() == pet && (only == 0 || b->BulletID == only) &&
            std::find(seen.begin(), seen.end(), b) == seen.end()) {
          seen.push_back(b);
          shots.push_back({Zek::Util::Updater::AliveTime() - start, b->StartPosition - node});
        }
    }
    return shots;
  }

  EntityBase* hero = nullptr;
  EntityBabyBase* pet = nullptr;
};

TEST_F(PetWeaponsTest, EachPetBurstFiresItsShotsAfterItsDelayAndOnlyThen) {
  struct Case {
    int32_t id;
    int32_t bulletNum;
    float delay;           // seconds before the first shot
    float gap;             // seconds between shots (groups)
    std::vector<float> x;  // sideways start of each shot
  };
  const Case cases[] = {
      {9001, 3, 0.3f, 0.02f, {0, 1.4f, 0}},
      {9001, 0, 0.3f, 0.02f, {0}},  // at least one shot
      {9004, 2, 0.2f, 0.08f, {0, 0}},
      {9003, 4, 0.1f, 0, {0}},  // one shot whatever the number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " x" + std::to_string(c.bulletNum));
    pet->m_BabyAddData.BulletNum = c.bulletNum;
    WeaponBase* w = Arm(c.id);
    w->SetTarget(nullptr);
    w->Attack();
    // The number is read when the burst is queued.
    pet->m_BabyAddData.BulletNum = 9;
    const std::vector<Shot> shots = Watch(90, c.id);
    ASSERT_EQ(shots.size(), c.x.size());
    EXPECT_GE(shots[0].time, c.delay - 1e-3f);
    EXPECT_LE(shots[0].time, c.delay + 5.5f / 60);  // the queue runs one step a frame
    for (size_t i = 0; i < shots.size(); ++i) {
      EXPECT_NEAR(shots[i].offset.x, c.x[i], 1e-3f) << i;
      if (i > 0) {
        EXPECT_GE(shots[i].time - shots[i - 1].time, c.gap - 1e-3f) << i;
        EXPECT_LE(shots[i].time - shots[i - 1].time, c.gap + 3.5f / 60) << i;
      }
    }
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>()) b->BulletCache();
    pet->UnInstallWeapon();
  }
}

TEST_F(PetWeaponsTest, Pet9002FiresPairsFromBothNodes) {
  pet->m_BabyAddData.BulletNum = 2;
  WeaponBase* w = Arm(9002);
  w->Attack();
  const std::vector<Shot> shots = Watch(120, 9002);
  ASSERT_EQ(shots.size(), 4u);
  EXPECT_GE(shots[0].time, 0.6f - 1e-3f);
  // Two at once, then two more 0.3 s later.
  EXPECT_FLOAT_EQ(shots[0].time, shots[1].time);
  EXPECT_FLOAT_EQ(shots[2].time, shots[3].time);
  EXPECT_GE(shots[2].time - shots[0].time, 0.3f - 1e-3f);
  EXPECT_LE(shots[2].time - shots[0].time, 0.3f + 3.5f / 60);
}

// The enemy a burst was aimed at dies and is freed before its shots leave:
// the burst still fires all of them, and the weapon lets go of the freed
// enemy instead of aiming the shots at it.
TEST_F(PetWeaponsTest, ABurstWhoseTargetIsFreedFiresOnWithoutIt) {
  struct Case {
    int32_t id;
    size_t shots;
  };
  const Case cases[] = {{9001, 2}, {9002, 4}, {9003, 1}, {9004, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    pet->m_BabyAddData.BulletNum = 2;
    WeaponBase* w = Arm(c.id);
    EntityBase* enemy = Monster({0, 0, 5});
    w->SetTarget(enemy);
    w->Attack();
    entities->Remove(enemy);
    engine::DestroyImmediate(enemy->gameObject());
    EXPECT_EQ(Watch(90, c.id).size(), c.shots);
    EXPECT_EQ(w->Target, nullptr);
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>()) b->BulletCache();
    pet->UnInstallWeapon();
  }
}

TEST_F(PetWeaponsTest, RemovingTheWeaponDropsTheQueuedBurst) {
  pet->m_BabyAddData.BulletNum = 3;
  WeaponBase* w = Arm(9001);
  w->Attack();
  Steps(6);  // 0.1 s: still waiting
  pet->UnInstallWeapon();
  EXPECT_TRUE(Watch(60).empty());
}

TEST_F(PetWeaponsTest, PetBulletsTakeTheLookOfThePetsElementWhileInFlight) {
  struct Case {
    EElementType head, trail;
    const char* model;  // after the row's model name
    int32_t effect;     // the hit effect 50 shown for the pet's hits
  };
  const Case cases[] = {
      {EElementType::eFire, EElementType::eNone, "_Fire", 5001},
      {EElementType::eThunder, EElementType::eIce, "_Thunder", 5003},
      {EElementType::eNone, EElementType::eIce, "_Ice", 5002},
      {EElementType::ePoison, EElementType::eNone, "_Poison", 5004},
      {EElementType::eThunderFire, EElementType::eNone, "", 50},  // no look of its own
      {EElementType::eNone, EElementType::eNone, "", 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    pet->m_EntityData->ArrowHeadType = c.head;
    pet->m_EntityData->ArrowTrailType = c.trail;
    const int eject = pet->m_EntityAction->arrowEjectIndex;
    auto* b = dynamic_cast<Bullet9002*>(BulletPools::Bullet().CreateBullet(pet, 9002, {}, 0));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->HandleBulletModel(), b->m_Data->ModelID + c.model);
    // The content draws every look a pet's shot can take.
    EXPECT_TRUE(engine::Resources::Exists<engine::ObjectTemplate>("Game/BulletModels/" + b->HandleBulletModel()));
    EXPECT_EQ(pet->OnShowHittedEffectAction.Call(50, 50), c.effect);
    // Its snapshot leaves the pet's eject counter alone.
    EXPECT_EQ(pet->m_EntityAction->arrowEjectIndex, eject);
    // Put away, the pet's hits show their own effect again.
    b->BulletCache();
    EXPECT_EQ(pet->OnShowHittedEffectAction.Call(50, 50), 50);
    EXPECT_TRUE(pet->OnShowHittedEffectAction.empty());
  }
  // The explosion of the lob maps its end effect the same way.
  pet->m_EntityData->ArrowHeadType = EElementType::eIce;
  auto* boom = dynamic_cast<Bullet900401*>(BulletPools::Bullet().CreateBullet(pet, 900401, {}, 0));
  ASSERT_NE(boom, nullptr);
  EXPECT_EQ(boom->HandleBulletModel(7), 702);
}

TEST_F(PetWeaponsTest, ThePetLaserReachesTheFirstWallWidensHoldsAndNarrowsOverItsLife) {
  const int outer = LayerManager::MapOutWall();
  ASSERT_GE(outer, 0);
  Wall({0, 1, 10.5f}, {4, 2, 1}, outer);
  auto* b = dynamic_cast<Bullet9003*>(BulletPools::Bullet().CreateBullet(pet, 9003, {0, 0, 0}, 0));
  ASSERT_NE(b, nullptr) << (errors.empty() ? std::string() : errors.back());
  ASSERT_NE(b->line, nullptr);
  ASSERT_NE(b->linebg, nullptr);
  EXPECT_NEAR(b->length, 10, 1e-3f);
  ASSERT_EQ(b->line->positionCount(), 2);
  EXPECT_NEAR(b->line->GetPosition(1).z, 10, 1e-3f);
  ASSERT_NE(b->mEnd, nullptr);
  EXPECT_NEAR(b->mEnd->position().z, 10, 1e-3f);
  // Width over the row's 1 s life, sampled by the game clock.
  struct Sample {
    float at, width;
  };
  const Sample samples[] = {{0.1f, 0.7f}, {0.2f, 1.4f}, {0.5f, 1.4f}, {0.79f, 1.4f}, {0.9f, 0.7f}};
  const float start = Zek::Util::Updater::AliveTime();
  for (const Sample& s : samples) {
    while (Zek::Util::Updater::AliveTime() - start < s.at - 1e-4f) Steps(1);
    EXPECT_NEAR(b->line->widthMultiplier, s.width, 0.12f) << s.at;
    EXPECT_FLOAT_EQ(b->linebg->widthMultiplier, b->line->widthMultiplier) << s.at;
  }
  // A beam that meets nothing is 50 m long.
  auto* open = dynamic_cast<Bullet9003*>(BulletPools::Bullet().CreateBullet(pet, 9003, {0, 0, 0}, 180));
  ASSERT_NE(open, nullptr);
  EXPECT_NEAR(open->length, 50, 1e-3f);
}

TEST_F(PetWeaponsTest, ThePetLobEndsInAnExplosionAsWideAsThePetsRange) {
  EntityBase* target = Monster({0, 0, 4});
  pet->m_BabyAddData.AttackRange = 2;  // range x 3
  pet->m_EntityData->ArrowHeadType = EElementType::eFire;
  auto* lob = dynamic_cast<Bullet9004*>(BulletPools::Bullet().CreateBullet(pet, target, 9004, {0, 0, 0}, 0));
  ASSERT_NE(lob, nullptr);
  EXPECT_TRUE(lob->bFlyCantHit());
  EXPECT_EQ(pet->OnShowHittedEffectAction.Call(50, 50), 5001);
  Bullet900401* boom = nullptr;
  for (int i = 0; i < 240 && boom == nullptr; ++i) {
    Steps(1);
    for (Bullet900401* b : engine::FindObjectsOfType<Bullet900401>())
      if (b->GetEntity() == pet && b->bInit) boom = b;
  }
  ASSERT_NE(boom, nullptr);
  EXPECT_NEAR(boom->transform()->position().z, 4, 0.3f);
  auto* sphere = boom->gameObject()->GetComponent<engine::SphereCollider>();
  ASSERT_NE(sphere, nullptr);
  EXPECT_FLOAT_EQ(sphere->radius(), pet->GetAttackRange());
  EXPECT_EQ(boom->HandleBulletModel(7), 701);
  Steps(30);
  EXPECT_FALSE(lob->bInit);
  EXPECT_TRUE(pet->OnShowHittedEffectAction.empty());  // the lob's mapping went with it
}

TEST_F(PetWeaponsTest, EveryPetWeaponIdReachesItsClass) {
  for (int32_t id : {9001, 9002, 9003, 9004, 900401}) {
    const std::string name = "Weapon" + std::to_string(id);
    EXPECT_TRUE(engine::ClassRegistry<EntityWeapon>::Instance().Contains(name)) << name;
  }
  auto w = engine::ClassRegistry<EntityWeapon>::Instance().Create("Weapon9004");
  auto* pet9004 = dynamic_cast<Weapon9001*>(w.get());
  ASSERT_NE(pet9004, nullptr);
}

}  // namespace
}  // namespace weaponstest
