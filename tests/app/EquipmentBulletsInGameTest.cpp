// The equipment bows' bullets in a running headless chapter: the hero's
// weapon changed to a near-shot or a homing bow fires that bow's bullet,
// which reads the worn weapon's upgrade values (none on a new player) and
// the content's turn per step; the content's near-shot and homing bows, worn
// before the run, arm the hero with them and give their upgrade values.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <string>
#include <variant>
#include <vector>

#include "entities/EntityHero.h"
#include "entities/EntityParts.h"
#include "maps/BattleDropData.h"
#include "maps/DropManager.h"
#include "platform/core/GameObject.h"
#include "save/LocalSave.h"
#include "save/equip/EquipOne.h"
#include "weapons/BulletBase.h"
#include "weapons/EquipSkillBullets.h"
#include "weapons/SkillWeapons.h"
#include "weapons/Weapon1001.h"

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

// Each bow of the content worn in the weapon slot before the run starts.
class WornBowsInGameTest : public EquipmentBulletsInGameTest {
 protected:
  void SetUp() override {}
  void StartWearing(int32_t equipId) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    LocalSave& save = LocalSave::Instance();
    // The bag is ready once the starter bow is worn.
    StepUntil([&] { return Hero() != nullptr || save.Equip_GetWeapon() != 0; });
    ASSERT_EQ(Hero(), nullptr) << "the bow must be worn before the hero starts";
    LocalSaveParts::EquipOne bow = save.GetNewEquipByID(equipId, 1);
    bow.UniqueID = "worn-bow-" + std::to_string(equipId);
    bow.WearIndex = 0;
    save.UpdateOneEquip(bow);
    ASSERT_EQ(save.Equip_GetWeapon(), equipId);
    ASSERT_NO_FATAL_FAILURE(StepUntilHeroAndMonster());
  }
};

TEST_F(WornBowsInGameTest, TheNearShotBowHitsHarderInTheFirstHalfOfItsRange) {
  ASSERT_NO_FATAL_FAILURE(StartWearing(141410));
  EXPECT_EQ(Hero()->m_Weapon->m_WeaponID, 141410);
  Bullet141410* near = nullptr;
  StepUntil([&] { return (near = FiredByHero<Bullet141410>()) != nullptr; }, 900);
  ASSERT_NE(near, nullptr);
  EXPECT_FLOAT_EQ(near->onePrecent, 150);
  EXPECT_FLOAT_EQ(near->twoPrecent, 200);
  EXPECT_EQ(Problems("141410"), 0);
}

TEST_F(WornBowsInGameTest, TheHomingBowTurnsFurtherAndStrengthensItsDiagonals) {
  ASSERT_NO_FATAL_FAILURE(StartWearing(141610));
  EXPECT_EQ(Hero()->m_Weapon->m_WeaponID, 141610);
  Bullet141610* homing = nullptr;
  StepUntil([&] { return (homing = FiredByHero<Bullet141610>()) != nullptr; }, 900);
  ASSERT_NE(homing, nullptr);
  EXPECT_FLOAT_EQ(homing->curangle, 3 + 3);  // the content's turn and the bow's upgrade
  EXPECT_FLOAT_EQ(homing->radio, 1.5f);
  EXPECT_EQ(Problems("141610"), 0);
}

// The patient bow's arrow hangs 0.7 ahead of the hero for 0.4 s, then flies;
// the dart bow's dart flies straight for 0.6 s and then turns toward the
// nearest enemy. Worn, each arms the hero with its own weapon class.
TEST_F(WornBowsInGameTest, ThePatientAndDartBowsFireTheirOwnShots) {
  ASSERT_NO_FATAL_FAILURE(StartWearing(1010501));
  EXPECT_EQ(Hero()->m_Weapon->m_WeaponID, 1010501);
  EXPECT_NE(dynamic_cast<Weapon1010501*>(Hero()->m_Weapon.get()), nullptr);
  Bullet1010501* patient = nullptr;
  StepUntil([&] { return (patient = FiredByHero<Bullet1010501>()) != nullptr; }, 900);
  ASSERT_NE(patient, nullptr);
  const float hung = patient->CurrentDistance;
  EXPECT_NEAR(hung, 0.7f, 1e-3);
  Step(12);  // 0.2 s: still hanging
  EXPECT_FLOAT_EQ(patient->CurrentDistance, hung);
  Step(24);  // past 0.4 s: it flies
  EXPECT_GT(patient->CurrentDistance, hung);
  EXPECT_EQ(Problems("1010501"), 0);
}

TEST_F(WornBowsInGameTest, TheDartBowTurnsItsDartsAfterTheirStraightStretch) {
  ASSERT_NO_FATAL_FAILURE(StartWearing(1010701));
  EXPECT_EQ(Hero()->m_Weapon->m_WeaponID, 1010701);
  EXPECT_NE(dynamic_cast<Weapon1010701*>(Hero()->m_Weapon.get()), nullptr);
  Bullet1010701* dart = nullptr;
  StepUntil([&] { return (dart = FiredByHero<Bullet1010701>()) != nullptr; }, 900);
  ASSERT_NE(dart, nullptr);
  EXPECT_FLOAT_EQ(dart->perangle, 2);
  EXPECT_EQ(Problems("1010701"), 0);
}

// The bows come from the bosses of the shrine chapter (its ninth room) and
// of the wave chapter (its third) on a first pass; the dart bow from the
// shrine's boss and the patient bow from the vaults' boss (their thirteenth rooms).
TEST_F(EquipmentBulletsInGameTest, TheLaterChaptersBossesDropTheBowsOnAFirstPass) {
  const struct {
    int32_t chapter;
    int32_t room;
    int32_t bow;
  } cases[] = {{3, 9, 141410}, {4, 3, 141610}, {3, 13, 1010701}, {5, 13, 1010501}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bow);
    const auto [special, stage] = DropManager::CheckSpecialDrop(c.chapter, c.room);
    ASSERT_TRUE(special);
    std::vector<BattleDropData> drops;
    DropManager::AddSpecialDrop(drops, stage);
    ASSERT_EQ(drops.size(), 1u);
    const auto* bow = std::get_if<LocalSaveParts::EquipOne>(&drops[0].data);
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(bow->EquipID, c.bow);
  }
}

}  // namespace
