// A pet item worn before a run in the headless chapter: the run's hero
// brings the item's pet into the room through the item's pet skill, the pet
// is driven by its AI, shoots the room's monsters, carries the item's pet
// attributes, keeps its share of the hero's attack and follows the hero
// into the next room.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <cmath>
#include <string>

#include "ai/AIBase.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBabyBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "platform/core/GameObject.h"
#include "save/LocalSave.h"
#include "save/equip/EquipData.h"
#include "save/equip/EquipOne.h"
#include "weapons/BulletBase.h"

namespace {

constexpr int32_t kPetItemInGameSprout = 191010;

class PetItemInGameTest : public InGameFixture {
 protected:
  // The sprout worn in the first pet slot before the hero is made.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    // The game fills the save's wear slots before it makes the run's hero.
    StepUntil([] { return Hero() != nullptr || LocalSave::Instance().mEquip->wears.size() >= 6; });
    ASSERT_EQ(Hero(), nullptr) << "the hero came before the save's wear slots";
    LocalSave::EquipOne item;
    item.UniqueID = "pet-sprout";
    item.RowID = 9001;
    item.EquipID = kPetItemInGameSprout;
    LocalSave::Instance().mEquip->AddEquipInternal(item);
    const LocalSave::EquipOne* owned = LocalSave::Instance().mEquip->GetEquipByUniqueID("pet-sprout");
    ASSERT_NE(owned, nullptr);
    LocalSave::Instance().EquipWear(*owned, 4);
    ASSERT_NO_FATAL_FAILURE(StepUntilHeroAndMonster());
  }
  static EntityBabyBase* Pet() {
    EntityHero* hero = Hero();
    if (hero == nullptr || hero->m_EntityData->GetBabyCount() != 1) return nullptr;
    return dynamic_cast<EntityBabyBase*>(hero->m_EntityData->GetBabyEntities().front());
  }
  static int BulletsOf(const EntityBase* shooter) {
    int n = 0;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->GetEntity() == shooter && b->gameObject()->activeInHierarchy()) ++n;
    return n;
  }
};

TEST_F(PetItemInGameTest, TheWornPetStandsBesideTheHeroWithItsAIAndFights) {
  EntityHero* hero = Hero();
  EntityBabyBase* pet = Pet();
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->m_Type, EntityType::Baby);
  EXPECT_EQ(pet->GetParent(), hero);
  EXPECT_EQ(pet->ClassID, 2001);
  ASSERT_NE(pet->GetAI(), nullptr);
  EXPECT_EQ(pet->GetAI()->mTypeName, "AI2001");
  // It stands by the hero in the room.
  const engine::Vector3 gap = pet->position() - hero->position();
  EXPECT_LT(std::hypot(gap.x, gap.z), 8.0f);
  bool listed = false;
  for (const auto& b : GameLogic::Release()->Entity().Babies()) listed = listed || b.Get() == pet;
  EXPECT_TRUE(listed);
  // The item's pet attribute is the pet's own, not the hero's.
  const auto& petAttrs = *pet->m_EntityData->attribute;
  const auto& heroAttrs = *hero->m_EntityData->attribute;
  EntityBabyBase* bare = hero->CreateExtBaby(2001);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(petAttrs.CritRate.ValuePercent() - bare->m_EntityData->attribute->CritRate.ValuePercent(), 500);
  EXPECT_EQ(heroAttrs.BabyCountAttack.ValueLong(), 500);
  // Its attack is 30 % of the hero's, and follows it.
  EXPECT_EQ(petAttrs.AttackValue.ValueCount(), heroAttrs.AttackValue.ValueLong() * 3000 / 10000);
  hero->m_EntityData->ExcuteAttributes("Attack%", 2000);
  EXPECT_EQ(petAttrs.AttackValue.ValueCount(), heroAttrs.AttackValue.ValueLong() * 3000 / 10000);
  // It hunts the room's monsters with its own shots, moving as it goes.
  const engine::Vector3 start = pet->position();
  int fired = 0;
  for (int i = 0; i < 900 && fired == 0; ++i) {
    Step(1);
    fired = BulletsOf(pet);
  }
  EXPECT_GT(fired, 0);
  EXPECT_NE(pet->m_HatredTarget(), nullptr);
  const engine::Vector3 moved = pet->position() - start;
  EXPECT_GT(std::hypot(moved.x, moved.z), 0.1f);
  EXPECT_EQ(Problems("SkillAlone"), 0);
}

TEST_F(PetItemInGameTest, ThePetGoesIntoTheNextRoomBesideTheHero) {
  EntityBabyBase* pet = Pet();
  ASSERT_NE(pet, nullptr);
  ReleaseModeManager& mode = GameLogic::Release()->Mode();
  int rooms = 0;
  const int32_t token = mode.SubscribeGotoNextRoom([&rooms](const RoomGenerateBase::Room&) { ++rooms; });
  ASSERT_TRUE(StepUntil([&rooms] { return rooms > 0; }, 4000)) << "the auto-pilot left no room";
  mode.UnsubscribeGotoNextRoom(token);
  Step(1);
  // The same pet, still the hero's, stands by it in the new room.
  ASSERT_EQ(Pet(), pet);
  const engine::Vector3 gap = pet->position() - Hero()->position();
  EXPECT_LT(std::hypot(gap.x, gap.z), 3.0f);
  ASSERT_NE(pet->GetAI(), nullptr);
  EXPECT_EQ(pet->GetAI()->mTypeName, "AI2001");
}

}  // namespace
