// The chapter's slime in a running headless chapter: made from its content
// template, driven by its AI, it spits the lobbed bullet of its weapon row,
// which cannot hit in flight and comes down at least 3 units away.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "tables/generated/LocalModels.h"
#include "weapons/Bullet1003.h"
#include "weapons/BulletBase.h"
#include "weapons/WeaponBase.h"

namespace {

class LobbedShotsInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    StepUntil([] { return Hero() != nullptr; });
    ASSERT_NE(Hero(), nullptr);
  }
};

TEST_F(LobbedShotsInGameTest, TheSlimeSpitsTheLobbedBullet) {
  EntityHero* hero = Hero();
  engine::Ref<EntityBase> made = EntityCreator::Create("Game/Soldier/SoldierNode3001", 3001);
  EntityBase* slime = made.Get();
  ASSERT_NE(slime, nullptr);
  ASSERT_NE(slime->m_Data, nullptr);
  // The weapon of its character row, fired at the hero beside it, as its
  // AI's attack does.
  slime->SetPosition(hero->position() + engine::Vector3(1.2f, 0, 0));
  slime->ChangeWeapon(slime->m_Data->WeaponID);
  ASSERT_NE(slime->m_Weapon, nullptr);
  EXPECT_EQ(slime->m_Weapon->m_WeaponID, 1009);
  auto* weapon = dynamic_cast<WeaponBase*>(slime->m_Weapon.get());
  ASSERT_NE(weapon, nullptr);
  weapon->SetTarget(hero);
  slime->PlayAttack();
  Bullet1003* lob = nullptr;
  for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
    if (b->GetEntity() == slime) {
      lob = dynamic_cast<Bullet1003*>(b);
      ASSERT_NE(lob, nullptr) << "the slime's bullet is not the lobbed one: " << typeid(*b).name();
    }
  ASSERT_NE(lob, nullptr);
  EXPECT_EQ(lob->BulletID, 1009);
  EXPECT_TRUE(lob->bFlyCantHit());
  // Spat from beside the hero, it comes down no nearer than 3 units.
  EXPECT_GE(lob->PosFromStart2Target, 3.0f);
  // It flies on without hitting the hero it passes over.
  const int64_t hp = hero->m_EntityData->CurrentHP;
  for (int i = 0; i < 5; ++i) game->StepHeadless();
  EXPECT_EQ(hero->m_EntityData->CurrentHP, hp);
}

}  // namespace
