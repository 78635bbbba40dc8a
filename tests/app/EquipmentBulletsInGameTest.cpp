// The equipment bows' bullets in a running headless chapter: the hero's
// weapon changed to a near-shot or a homing bow fires that bow's bullet,
// which reads the worn weapon's upgrade values (none on a new player) and
// the content's turn per step.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <vector>

#include "entities/EntityHero.h"
#include "entities/EntityParts.h"
#include "platform/core/GameObject.h"
#include "weapons/BulletBase.h"
#include "weapons/EquipSkillBullets.h"

namespace {

class EquipmentBulletsInGameTest : public InGameFixture {
 protected:
  template <class T>
  static T* FiredByHero() {
    for (T* b : engine::FindObjectsOfType<T>())
      if (b->GetInit() && b->GetEntity() == Hero()) return b;
    return nullptr;
  }
};

TEST_F(EquipmentBulletsInGameTest, TheNearShotAndHomingBowsFireTheirOwnBullets) {
  EntityHero* hero = Hero();
  hero->ChangeWeapon(141410);
  ASSERT_NE(hero->m_Weapon, nullptr);
  EXPECT_EQ(hero->m_Weapon->m_WeaponID, 141410);
  Bullet141410* near = nullptr;
  StepUntil([&] { return (near = FiredByHero<Bullet141410>()) != nullptr; }, 900);
  ASSERT_NE(near, nullptr);
  EXPECT_FLOAT_EQ(near->onePrecent, 100);  // no upgrade on the new player's weapon
  EXPECT_FLOAT_EQ(near->twoPrecent, 100);

  hero->ChangeWeapon(141610);
  EXPECT_EQ(hero->m_Weapon->m_WeaponID, 141610);
  Bullet141610* homing = nullptr;
  StepUntil([&] { return (homing = FiredByHero<Bullet141610>()) != nullptr; }, 900);
  ASSERT_NE(homing, nullptr);
  EXPECT_FLOAT_EQ(homing->curangle, 3);  // the content's turn per step
  EXPECT_EQ(Problems("141410"), 0);
  EXPECT_EQ(Problems("141610"), 0);
}

}  // namespace
