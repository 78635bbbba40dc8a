// Special shots of the content in a running headless chapter: the frost
// bouncer's shards hang before they fly, and the first weapon-skill drone
// weapon lets the every-third-attack skill swap its bullet.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityExtBabyBase.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "tables/generated/Character_CharModel.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletWaitBase.h"
#include "weapons/WeaponBase.h"

namespace {

class SpecialShotsInGameTest : public InGameFixture {
 protected:
  static std::vector<BulletBase*> Bullets(int32_t weaponId) {
    std::vector<BulletBase*> out;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->gameObject()->activeSelf() && b->m_Data != nullptr && b->m_Data->WeaponID == weaponId) out.push_back(b);
    return out;
  }
};

TEST_F(SpecialShotsInGameTest, TheFrostBouncersShardHangsBeforeItFlies) {
  const auto* bouncer = TableTool::LocalModelManager::Instance().Character_Char()->GetBeanById(3068);
  ASSERT_NE(bouncer, nullptr);
  // The run goes on until a frost bouncer of its rooms fires.
  std::vector<BulletBase*> shards;
  for (int frame = 0; frame < 12000 && shards.empty(); ++frame) {
    Step(1);
    shards = Bullets(bouncer->WeaponID);
  }
  ASSERT_FALSE(shards.empty());
  BulletBase* shard = shards.back();
  ASSERT_NE(dynamic_cast<BulletWaitBase*>(shard), nullptr);
  const engine::Vector3 made = shard->transform()->position();
  Step(20);  // a third of a second: still where it was made
  EXPECT_LT((shard->transform()->position() - made).Magnitude(), 1e-3f);
  Step(25);  // past its half-second wait it is on its way
  EXPECT_GT((shard->transform()->position() - made).Magnitude(), 0.05f);
}

TEST_F(SpecialShotsInGameTest, EveryThirdAttackOfTheFirstDroneWeaponFiresTheSpecialBullet) {
  EntityHero* hero = Hero();
  GameLogic::IsExtBabyAutoAttack = true;
  hero->AddWeaponSkill(9030005);
  ASSERT_FALSE(hero->mSurvivorBabys.empty());
  EntityExtBabyBase* drone = hero->mSurvivorBabys.at(0).Get();
  ASSERT_NE(drone, nullptr);
  drone->ChangeWeapon(9030000);
  drone->AddSkill(1109202);
  auto* weapon = dynamic_cast<WeaponBase*>(drone->m_Weapon.get());
  ASSERT_NE(weapon, nullptr);
  // Before each attack the weapon tells its entity; the skill counts them.
  for (int32_t expected : {9030000, 9030000, 9030003, 9030000}) {
    weapon->Attack();
    EXPECT_EQ(weapon->BulletID, expected);
  }
  // A drone weapon of another kind tells nothing before its attacks: the
  // skill on its drone leaves its bullet alone.
  hero->AddWeaponSkill(9030015);
  ASSERT_GE(hero->mSurvivorBabys.size(), 2u);
  EntityExtBabyBase* other = hero->mSurvivorBabys.at(1).Get();
  ASSERT_NE(other, nullptr);
  other->AddSkill(1109202);
  auto* plain = dynamic_cast<WeaponBase*>(other->m_Weapon.get());
  ASSERT_NE(plain, nullptr);
  const int32_t own = plain->BulletID;
  for (int i = 0; i < 3; ++i) {
    plain->Attack();
    EXPECT_EQ(plain->BulletID, own);
  }
  Step(10);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
