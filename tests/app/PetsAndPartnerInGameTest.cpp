// Pets, drones, the hero-shaped enemy and the partner hero in a running
// headless chapter: each is made from its content template through the
// game's own entry points (the hero's drone and pet creation, the entity
// creator, the run's partner call), is driven by its AI, and shows its
// numbers, placement and lifecycle on the live objects.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ai/AIBase.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBabyBase.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "entities/EntityExtBabyBase.h"
#include "entities/EntityHero.h"
#include "entities/EntityHeroAI.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "entities/EntityPartner.h"
#include "entities/HittedData.h"
#include "entities/LabTalentBase.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/startup/LuaClient.h"
#include "framework/visual/MarkerHelpers.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/script/LuaState.h"
#include "tables/generated/LocalModels.h"
#include "weapons/Bullet9030025.h"
#include "weapons/Bullet9030125.h"
#include "weapons/Bullet9030175.h"
#include "weapons/BulletBase.h"
#include "weapons/DroneBullets.h"
#include "weapons/DroneTimedBullets.h"
#include "weapons/PetWeapons.h"

namespace {

// Each test begins in a running room with the hero made and a living monster present. The drone
// switch in GameLogic is static and outlives a test, so SetUp reads it and TearDown puts it back,
// whatever a test has set it to in between.
class PetsAndPartnerInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    // The result of the wait is not looked at here. The two assertions after it tell which of the
    // pair is missing when the steps run out.
    StepUntil([] { return Hero() != nullptr && Monster() != nullptr; });
    ASSERT_NE(Hero(), nullptr);
    ASSERT_NE(Monster(), nullptr);
    autoAttack = GameLogic::IsExtBabyAutoAttack;
  }
  void TearDown() override {
    // Written back before the base class takes the game down. gtest calls TearDown even when SetUp
    // stopped at a failed assertion, and then the field's initial value is what gets written.
    GameLogic::IsExtBabyAutoAttack = autoAttack;
    InGameFixture::TearDown();
  }

  // Hides the base fixture's Monster() for the tests of this class. It leaves out 3123, the id
  // under which the hero-shaped enemy is created further down, and returns the first living one
  // found, or null. The answer can change between calls as monsters die, so a test that needs one
  // particular monster keeps the pointer.
  static EntityMonsterBase* Monster() {
    for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
      if (m->IsAlive() && m->ClassID != 3123) return m;
    return nullptr;
  }
  // Counts the bullets that exist at this moment, not the shots fired so far: a bullet that came
  // and went between two calls is missed. The loops below therefore ask after each single step.
  static int BulletsOf(const EntityBase* shooter) {
    int n = 0;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->GetEntity() == shooter) ++n;
    return n;
  }

  // The value TearDown writes if SetUp ended before reading the real one.
  bool autoAttack = true;
};

TEST_F(PetsAndPartnerInGameTest, APetFromItsTemplateIsDrivenByItsAIAndNeverHit) {
  EntityHero* hero = Hero();
  EntityBabyBase* pet = hero->CreateExtBaby(2001);
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->m_Type, EntityType::Baby);
  EXPECT_EQ(pet->GetParent(), hero);
  ASSERT_NE(pet->GetAI(), nullptr);
  EXPECT_EQ(pet->GetAI()->mTypeName, "AI2001");
  ASSERT_NE(pet->m_BabyData, nullptr);
  EXPECT_EQ(pet->GetAttackNum(), 3);  // its row
  bool listed = false;
  // The pet has to be in the run's own list of babies as well, not only known to the hero, and the
  // list must hold this very object, since pointers are compared.
  for (const auto& b : GameLogic::Release()->Entity().Babies()) listed = listed || b.Get() == pet;
  EXPECT_TRUE(listed);
  // No hit reaches it.
  HittedData hit;
  EXPECT_FALSE(pet->SetHitted(hit));
  // It hunts the room's monsters with its own weapon.
  int fired = 0;
  // Stops at the first bullet seen. The 900 steps are an upper bound for a pet that has yet to
  // find its target, not a firing interval.
  for (int i = 0; i < 900 && fired == 0; ++i) {
    Step(1);
    fired = BulletsOf(pet);
  }
  EXPECT_GT(fired, 0);
}

TEST_F(PetsAndPartnerInGameTest, APetFiresTheBurstOfItsRowsPetWeapon) {
  EntityBabyBase* pet = Hero()->CreateExtBaby(2001);
  ASSERT_NE(pet, nullptr);
  pet->m_BabyAddData.BulletNum = 2;  // two shots a burst
  int before = 0;
  // Waits for the burst to begin before the weapon is checked, and leaves the count of the step in
  // which its first bullet appeared. The search for the following shots starts from that count.
  for (int i = 0; i < 900 && before == 0; ++i) {
    Step(1);
    before = BulletsOf(pet);
  }
  ASSERT_GT(before, 0);
  ASSERT_NE(pet->m_Weapon, nullptr);
  EXPECT_EQ(pet->m_Weapon->m_WeaponID, 9001);
  EXPECT_NE(dynamic_cast<Weapon9001*>(pet->m_Weapon.get()), nullptr);
  // The burst's second shot follows a few frames after the first.
  int most = before;
  // The highest count is kept rather than the last, because an early bullet may be gone again by
  // the sixth step. Two bullets of the pet must be in the room at the same time at some point.
  for (int i = 0; i < 6; ++i) {
    Step(1);
    most = std::max(most, BulletsOf(pet));
  }
  EXPECT_GE(most, 2);
}

TEST_F(PetsAndPartnerInGameTest, PetAttackNumbersFollowTheRowAndTheAdditions) {
  EntityBabyBase* pet = Hero()->CreateExtBaby(2001);  // row: 3 attacks, 1 bullet, 1.5 s
  ASSERT_NE(pet, nullptr);
  struct Case {
    BabyAddData add;
    int32_t attacks, bullets;
    float interval, range;
  };
  // The additions stand in the order attack number, attack time in percent, range, bullet number.
  // For {0, 250, 2, 4} the row's 1 bullet becomes 1 + 4 = 5, the range 1 + 2 = 3, and the time 250
  // / 100 = 2 in whole numbers, so 1500 + 2 * 1500 = 4500 ms. By the same division -50 gives 0 and
  // changes nothing, while -100 gives -1 and takes the interval to 0. Counts and range stop at 1:
  // 3 - 10 still attacks once.
  const Case cases[] = {
      {{0, 0, 0, 0}, 3, 1, 1500, 1},   {{-3, 0, 0, -1}, 1, 1, 1500, 1},  // never below one
      {{2, -50, 0, 0}, 5, 1, 1500, 1}, {{0, -100, 0, 0}, 3, 1, 0, 1},    // quotient 0, then -1
      {{0, 250, 2, 4}, 3, 5, 4500, 3}, {{-10, 0, 0, -9}, 1, 1, 1500, 1},
  };
  for (const Case& c : cases) {
    pet->m_BabyAddData = c.add;
    EXPECT_EQ(pet->GetAttackNum(), c.attacks) << c.add.AttackNum;
    EXPECT_EQ(pet->GetBulletNum(), c.bullets) << c.add.BulletNum;
    EXPECT_FLOAT_EQ(pet->GetAttackTime(), c.interval) << c.add.AttackTime;
    EXPECT_FLOAT_EQ(pet->GetAttackRange(), c.range) << c.add.AttackRange;
  }
  // The attribute "AttackNum" given to pets reaches the additions.
  pet->m_BabyAddData = {};
  // The last case left -10 attacks on the pet, so the additions are reset, and the hero's list for
  // pets is emptied so that nothing but the string below can move the number: 3 from the row + 2 =
  // 5. The pet is handed to the hero's data before the string is added.
  Hero()->m_EntityData->mBabyAttributes.clear();
  Hero()->m_EntityData->AddBaby(pet);
  Hero()->m_EntityData->AddBabyAttribute("AttackNum + 2");
  EXPECT_EQ(pet->GetAttackNum(), 5);
}

TEST_F(PetsAndPartnerInGameTest, OwnerAttributesAreCopiedOnceAndUndoneWhateverTheirSign) {
  EntityHero* hero = Hero();
  EntityBabyBase* pet = hero->CreateExtBaby(2001);
  ASSERT_NE(pet, nullptr);
  hero->m_EntityData->AddBaby(pet);
  // Read after AddBaby, so whatever joining the hero's data does to the pet's attack is already
  // part of the base.
  const int64_t base = pet->m_EntityData->attribute->AttackValue.ValueLong();
  struct Case {
    const char* text;
    int64_t change;
  };
  // Each string is removed again before the next is added, so both start from the same base. The
  // negative one shows that removal turns the sign round: -20 must come back as +20, not be taken
  // off a second time.
  for (const Case& c : {Case{"Attack + 50", 50}, Case{"Attack - 20", -20}}) {
    hero->m_EntityData->AddBabyAttribute(c.text);
    EXPECT_EQ(pet->m_EntityData->attribute->AttackValue.ValueLong(), base + c.change) << c.text;
    // Refreshing again and again leaves the copy as after one refresh.
    pet->UpdateAttributes();
    // A refresh that added without first undoing would show here: after these two calls +50 would
    // have grown to +150. The pet's list of copied strings must likewise hold the text once.
    pet->UpdateAttributes();
    EXPECT_EQ(pet->m_EntityData->attribute->AttackValue.ValueLong(), base + c.change) << c.text;
    EXPECT_EQ(pet->m_EntityData->mSelfAttributes, std::vector<std::string>{c.text});
    // Taking the string from the owner must reach the pet at once, with no refresh called by the
    // test, and clear its record of copied strings too.
    hero->m_EntityData->RemoveBabyAttribute(c.text);
    EXPECT_EQ(pet->m_EntityData->attribute->AttackValue.ValueLong(), base) << c.text;
    EXPECT_TRUE(pet->m_EntityData->mSelfAttributes.empty());
  }
}

TEST_F(PetsAndPartnerInGameTest, LearnedDroneSkillsFillSlotsUpToSixAndTheDronesFire) {
  EntityHero* hero = Hero();
  GameLogic::IsExtBabyAutoAttack = false;
  // With the switch off the skill makes no drone, and the refused call must leave no trace that
  // blocks a later one: the same id is learned again below and then takes slot 0.
  hero->AddWeaponSkill(9030005);
  EXPECT_TRUE(hero->mSurvivorBabys.empty());  // drones are off
  GameLogic::IsExtBabyAutoAttack = true;
  hero->AddWeaponSkill(9030005);
  hero->AddWeaponSkill(9030015);
  // The drones are keyed by slot, counted from 0 in the order in which they were learned, and each
  // drone's m_WeaponIndex agrees with its key.
  ASSERT_EQ(hero->mSurvivorBabys.size(), 2u);
  EntityExtBabyBase* first = hero->mSurvivorBabys.at(0).Get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->bIsExtBaby);
  EXPECT_TRUE(first->IsForeverActive());
  // The skill id 9030005 gives the family 9030000 and the permanent weapon 9030105. The edge and
  // flame drones further down follow the same step of 100: 9030025 carries 9030125 and 9030075
  // carries 9030175.
  EXPECT_EQ(first->BaseSkillId(), 9030000);
  EXPECT_EQ(first->m_Weapon->m_WeaponID, 9030105);
  EXPECT_EQ(hero->mSurvivorBabys.at(1)->m_WeaponIndex, 1);
  ASSERT_NE(first->GetAI(), nullptr);
  EXPECT_EQ(first->GetAI()->mTypeName, "AI2030");
  for (int32_t skill : {9030025, 9030035, 9030045, 9030055}) hero->AddWeaponSkill(skill);
  ASSERT_EQ(hero->mSurvivorBabys.size(), 6u);
  // Taken as a difference, so that reports made earlier in the run do not count. Both calls below
  // must report: once six slots are full, a family that already has a drone is turned away like a
  // new one.
  const int refusedBefore = Problems("已经拥有6个外置武器");
  hero->AddWeaponSkill(9030065);  // a seventh family
  hero->AddWeaponSkill(9030005);  // and one that has a drone
  EXPECT_EQ(Problems("已经拥有6个外置武器") - refusedBefore, 2);
  EXPECT_EQ(hero->mSurvivorBabys.size(), 6u);
  // The list of slot ids is kept beside the map of drones and must stay the same length, also
  // after a refused skill.
  EXPECT_EQ(hero->mSurvivorWeaponSlotIds.size(), 6u);
  // The scripts see the same drones by slot.
  engine::LuaState* lua = LuaClient::GetMainState();
  ASSERT_NE(lua, nullptr);
  // Lua's pairs gives no fixed order, so the entries are sorted as text before they are joined.
  // That matches the order of the expected string while the slots have one digit; from slot 10 on,
  // text order and number order would part.
  auto seen = lua->DoString(
      "local h = EntityManager.Current().Self; local n, ids = 0, {}\n"
      "for slot, d in pairs(h.mSurvivorBabys) do n = n + 1; ids[#ids + 1] = slot .. '=' .. d:gameObject():name() end\n"
      "table.sort(ids); droneAnswer = n .. ':' .. table.concat(ids, ',')");
  ASSERT_TRUE(seen.ok()) << seen.error;
  std::string expected = "6:";
  for (const auto& [slot, drone] : hero->mSurvivorBabys)
    expected += (slot == hero->mSurvivorBabys.begin()->first ? "" : ",") + std::to_string(slot) + "=" +
                drone->gameObject()->name();
  // lua_getglobal leaves the value on the stack. The text is copied into a std::string while it
  // still lies there, and the pop afterwards puts the stack back as it was.
  lua_getglobal(lua->L(), "droneAnswer");
  EXPECT_EQ(std::string(lua_tostring(lua->L(), -1)), expected);
  lua_pop(lua->L(), 1);
  // The drones take their slots behind the hero and fire with its attack.
  int fired = 0;
  for (int i = 0; i < 900 && fired == 0; ++i) {
    Step(1);
    // Bullets of all six drones are added up, so one drone that fires is enough to end the wait.
    for (auto& [slot, drone] : hero->mSurvivorBabys) fired += BulletsOf(drone.Get());
  }
  EXPECT_GT(fired, 0);
  const engine::Vector3 h = hero->position();
  const engine::Vector3 p = first->position();
  EXPECT_NEAR(p.y, EntityExtBabyBase::kHeight, 1e-4);
  // Horizontal distance only, since the height is checked apart. A drone circles the hero at 1.5,
  // whatever its slot.
  EXPECT_NEAR(std::hypot(p.x - h.x, p.z - h.z), 1.5f, 1e-3);
  // A drone fights with the hero's full attack, unlike a pet worn as an item, which gets a share
  // of it.
  EXPECT_EQ(first->m_EntityData->attribute->AttackValue.ValueLong(),
            hero->m_EntityData->attribute->AttackValue.ValueLong());
}

TEST_F(PetsAndPartnerInGameTest, DroneEnergyStopsAtTheCapAndNeverFallsBelowZero) {
  EntityHero* hero = Hero();
  struct Energy {
    int32_t cap, before, change, after;
    bool dirty;
  };
  // The dirty flag tells whether the stored number moved, not whether a change was asked for. 95 +
  // 10 = 105 is cut to 100 and still counts as a move from 95; 100 + 5 is cut to 100 and does not.
  // 10 - 15 = -5 is raised to 0.
  const Energy energies[] = {
      {100, 95, 10, 100, true},   // a gain stops at the cap
      {100, 100, 5, 100, false},  // nothing left to gain
      {100, 10, -15, 0, true},    // never below 0
      {100, 40, 0, 40, false},
  };
  for (const Energy& e : energies) {
    hero->mTotalPetEnergy = e.cap;
    hero->CurPetEnergy = e.before;
    // Cleared for each case, because the flag set by an earlier one would otherwise still stand
    // and hide a case that should leave it alone.
    hero->isPetEnergyDirty = false;
    hero->UpdateCurPetEnergy(e.change);
    EXPECT_EQ(hero->CurPetEnergy, e.after) << e.before << " + " << e.change;
    EXPECT_EQ(hero->isPetEnergyDirty, e.dirty) << e.before << " + " << e.change;
  }
  // With no drone weapon skill installed there is no next level to offer.
  EXPECT_EQ(hero->GetLearnWeaponSkill(), 0);
  EXPECT_EQ(hero->GetLearnWeaponSkillInfo(), "0");
}

TEST_F(PetsAndPartnerInGameTest, TheFirstDroneFiresItsDartWhichLeavesItsArea) {
  EntityHero* hero = Hero();
  GameLogic::IsExtBabyAutoAttack = true;
  hero->AddWeaponSkill(9030005);
  ASSERT_EQ(hero->mSurvivorBabys.size(), 1u);
  EntityExtBabyBase* drone = hero->mSurvivorBabys.begin()->second.Get();
  ASSERT_NE(drone, nullptr);
  ASSERT_EQ(drone->m_Weapon->m_WeaponID, 9030105);
  bool darted = false;
  Bullet151015* area = nullptr;
  int fragments = 0;
  // Ends with the step in which the area is first seen. What came before it is remembered in
  // darted, since the dart itself may no longer exist by then.
  for (int i = 0; i < 1800 && area == nullptr; ++i) {
    Step(1);
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>()) {
      // Bullets of other shooters and those not yet initialised are passed over; the hero's own
      // shots are in the same list.
      if (b->GetEntity() != drone || !b->GetInit()) continue;
      darted = darted || dynamic_cast<Bullet9030105*>(b) != nullptr;
      if (auto* a = dynamic_cast<Bullet151015*>(b)) area = a;
      // The sum runs over all steps of the search, not just the last. Six therefore holds only
      // while the fragments and the area turn up in the same step; fragments already seen one step
      // earlier would be counted twice.
      if (dynamic_cast<Bullet90300051*>(b) != nullptr) ++fragments;
    }
  }
  EXPECT_TRUE(darted);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(fragments, 6);  // the dart splits where it ends
  // The area takes its damage from the drone that fired the dart, so it is compared with the
  // drone's base attack.
  EXPECT_EQ(area->mBulletTransmit.GetAttack(), drone->m_EntityData->GetAttackBase());
  EXPECT_EQ(Problems("Bullet151015"), 0);
  EXPECT_EQ(Problems("Bullet9030105"), 0);
}

TEST_F(PetsAndPartnerInGameTest, TheEdgeAndFlameDronesLinkTheirTargetAndSendABladeRoundTheHero) {
  EntityHero* hero = Hero();
  GameLogic::IsExtBabyAutoAttack = true;
  hero->mExtBabyAutoAttack = true;  // the player's drone option
  // The skills go in through OnLearnSkill here, not AddWeaponSkill as in the other drone tests,
  // and must end in the same slots 0 and 1 with their permanent weapons.
  hero->OnLearnSkill(9030025);
  hero->OnLearnSkill(9030075);
  ASSERT_EQ(hero->mSurvivorBabys.size(), 2u);
  EntityExtBabyBase* edge = hero->mSurvivorBabys.at(0).Get();
  EntityExtBabyBase* flame = hero->mSurvivorBabys.at(1).Get();
  ASSERT_NE(edge, nullptr);
  ASSERT_NE(flame, nullptr);
  EXPECT_EQ(edge->m_Weapon->m_WeaponID, 9030125);
  EXPECT_EQ(flame->m_Weapon->m_WeaponID, 9030175);
  Bullet9030125* link = nullptr;
  Bullet9030175* blade = nullptr;
  // A link can exist before it has a target, so the loop goes on until the target is set as well,
  // and until the blade has been seen.
  for (int i = 0; i < 1800 && (link == nullptr || link->attackTarget == nullptr || blade == nullptr); ++i) {
    Step(1);
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>()) {
      if (!b->GetInit()) continue;
      if (auto* l = dynamic_cast<Bullet9030125*>(b); l != nullptr && b->GetEntity() == edge) link = l;
      if (auto* o = dynamic_cast<Bullet9030175*>(b); o != nullptr && b->GetEntity() == flame) blade = o;
    }
  }
  ASSERT_NE(link, nullptr);
  ASSERT_NE(blade, nullptr);
  ASSERT_NE(link->attackTarget.Get(), nullptr);
  // The link draws its line from the drone to its target; the blade keeps
  // 4.5 m from the hero while it turns.
  Step(1);
  ASSERT_FALSE(link->lines.empty());
  EXPECT_EQ(link->lines[0]->positionCount(), 2);
  const engine::Vector3 h = hero->position();
  const engine::Vector3 p = blade->transform()->position();
  // Measured on the ground plane, from the hero and not from the drone that sent the blade.
  EXPECT_NEAR(std::hypot(p.x - h.x, p.z - h.z), 4.5f, 0.05f);
  EXPECT_EQ(Problems("Bullet9030125"), 0);
  EXPECT_EQ(Problems("Bullet9030175"), 0);
}

TEST_F(PetsAndPartnerInGameTest, ACalledInEdgeDroneSendsItsBeamsRoundTheHeroADegreeAStep) {
  EntityHero* hero = Hero();
  GameLogic::IsExtBabyAutoAttack = true;
  hero->AddWeaponSkill(9030025);
  ASSERT_EQ(hero->mSurvivorBabys.size(), 1u);
  EntityExtBabyBase* drone = hero->mSurvivorBabys.begin()->second.Get();
  ASSERT_NE(drone, nullptr);
  // As the called-in equipment does: the timed weapon for its time.
  drone->IsSkillMode = true;
  drone->LifeTime = 20;
  drone->ChangeWeapon(9030025);
  ASSERT_EQ(drone->m_Weapon->m_WeaponID, 9030025);
  std::vector<Bullet9030025*> beams;
  StepUntil(
      [&] {
        // Emptied at each poll, so the list never keeps a beam from an earlier step that may have
        // ended since. After the wait it holds beams of the last step alone.
        beams.clear();
        for (Bullet9030025* b : engine::FindObjectsOfType<Bullet9030025>())
          if (b->GetInit() && b->GetEntity() == drone && b->gameObject()->activeSelf()) beams.push_back(b);
        return beams.size() >= 6;
      },
      1800);
  ASSERT_GE(beams.size(), 6u);
  Bullet9030025* beam = beams.front();
  ASSERT_FALSE(beam->lines.empty());  // the model's line
  // The angle is read, exactly one step is run, and the same beam is read again: the difference of
  // 1 is the turn per step in degrees. The position is then checked against the hero's place after
  // that step, at radius 2 and 1 above it.
  const float before = beam->bulletAngle;
  Step(1);
  const engine::Vector3 h = hero->position();
  const engine::Vector3 p = beam->transform()->position();
  EXPECT_NEAR(beam->bulletAngle - before, 1, 1e-3);
  EXPECT_NEAR(std::hypot(p.x - h.x, p.z - h.z), 2, 0.05f);
  EXPECT_NEAR(p.y - h.y, 1, 0.05f);
  EXPECT_EQ(beam->lines[0]->positionCount(), 2);
  EXPECT_EQ(Problems("Bullet9030025"), 0);
}

TEST_F(PetsAndPartnerInGameTest, EachCalledInDroneWeaponFiresItsOwnBullet) {
  EntityHero* hero = Hero();
  // A monster that outlives the test keeps the drones' targets.
  EntityMonsterBase* target = Monster();
  target->m_EntityData->ExcuteAttributes("HPMax", 100000000);
  target->m_EntityData->Reborn();
  GameLogic::IsExtBabyAutoAttack = true;
  hero->AddWeaponSkill(9030005);
  ASSERT_EQ(hero->mSurvivorBabys.size(), 1u);
  EntityExtBabyBase* drone = hero->mSurvivorBabys.begin()->second.Get();
  ASSERT_NE(drone, nullptr);
  struct Case {
    int32_t weapon;
    std::function<bool(BulletBase*)> isIts;
  };
  // Makes a type test from a class. The argument is a null pointer that is never followed; it only
  // lets the compiler deduce T. The returned lambda captures nothing, and its dynamic_cast also
  // accepts classes derived from T.
  auto is = []<class T>(T*) { return [](BulletBase* b) { return dynamic_cast<T*>(b) != nullptr; }; };
  // The class is written out for each weapon because its number does not always follow from the
  // weapon's: 9030081 fires a Bullet90300810, and 9030023 shares Bullet9030025.
  const Case cases[] = {
      {9030030, is(static_cast<Bullet9030030*>(nullptr))}, {9030040, is(static_cast<Bullet9030040*>(nullptr))},
      {9030045, is(static_cast<Bullet9030045*>(nullptr))}, {9030050, is(static_cast<Bullet9030050*>(nullptr))},
      {9030073, is(static_cast<Bullet9030073*>(nullptr))}, {9030075, is(static_cast<Bullet9030075*>(nullptr))},
      {9030080, is(static_cast<Bullet9030080*>(nullptr))}, {9030081, is(static_cast<Bullet90300810*>(nullptr))},
      {9030090, is(static_cast<Bullet9030090*>(nullptr))}, {9030095, is(static_cast<Bullet9030095*>(nullptr))},
      {9030023, is(static_cast<Bullet9030025*>(nullptr))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    drone->IsSkillMode = true;
    // Renewed for each case, since a search may take up to 900 steps. When the time runs out the
    // drone goes back to its permanent weapon, and its bullets would no longer carry the id looked
    // for.
    drone->LifeTime = 30;
    drone->ChangeWeapon(c.weapon);
    ASSERT_EQ(drone->m_Weapon->m_WeaponID, c.weapon);
    const bool fired = StepUntil(
        [&] {
          // The id is compared as well as the type, because bullets of the previous case may still
          // be flying when the next weapon is taken up.
          for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
            if (b->GetInit() && b->GetEntity() == drone && b->BulletID == c.weapon && c.isIts(b)) return true;
          return false;
        },
        900);
    EXPECT_TRUE(fired);
    EXPECT_EQ(Problems(std::to_string(c.weapon)), 0);
  }
}

TEST_F(PetsAndPartnerInGameTest, DroneSlotsSitBehindTheHeroOnTheSideAwayFromItsFacing) {
  EntityHero* hero = Hero();
  GameLogic::IsExtBabyAutoAttack = true;
  hero->AddWeaponSkill(9030005);
  hero->AddWeaponSkill(9030015);
  ASSERT_EQ(hero->mSurvivorBabys.size(), 2u);
  struct Case {
    int32_t index;
    float yaw, slot;
  };
  // For a yaw from 0 up to but not including 180 the slots are 225 and 315, from 180 on they are
  // 45 and 135; 179 and 180 stand on both sides of that border. Index 3 shares its slot with index
  // 1. An angle a lies at (sin a, cos a): a hero facing +x at yaw 90 has both drones at x = -0.71
  // of the radius, behind it.
  const Case cases[] = {{0, 90, 225}, {1, 90, 315},  {0, 0, 225},  {1, 179, 315},
                        {0, 270, 45}, {1, 270, 135}, {0, 180, 45}, {3, 300, 135}};
  EntityExtBabyBase* drone = hero->mSurvivorBabys.at(0).Get();
  for (const Case& c : cases) {
    drone->m_WeaponIndex = c.index;
    hero->child->transform()->SetLocalEulerAngles(engine::Vector3(0, c.yaw, 0));
    drone->followHeroPos();
    EXPECT_NEAR(drone->endAngle, c.slot, 1e-3) << c.index << " " << c.yaw;
    EXPECT_NEAR(drone->previousYRotation, c.yaw, 1e-3);
  }
  // Its next step moves the drone part of the way along plain degrees: from
  // just past 0 toward a slot at 315 or 135 it turns to higher angles, the
  // long way round across the seam in the first case.
  drone->m_WeaponIndex = 1;
  const engine::Vector3 h = hero->position();
  // Puts the drone on the circle of 1.5 at 0.1 rad, about 5.7 degrees.
  drone->SetPosition(
      engine::Vector3(h.x + 1.5f * std::sin(0.1f), EntityExtBabyBase::kHeight, h.z + 1.5f * std::cos(0.1f)));
  drone->b_speed = 2.5f;
  // A marker below any angle on the circle. The loop ends as soon as the drone's own step has
  // written a real start angle over it.
  drone->startAngle = -1;  // the drone's own step is not run every frame
  for (int i = 0; i < 10 && drone->startAngle < 0; ++i) Step(1);
  // Index 1 allows either slot, depending on which way the hero happens to face in the running
  // room.
  EXPECT_TRUE(drone->endAngle == 315 || drone->endAngle == 135) << drone->endAngle;
  // Strictly between start and end, so the step moved the drone and did not finish the way. Toward
  // 315 it climbs from 5.7 through some 309 degrees, where going back across 0 would be about 51.
  EXPECT_GT(drone->currentAngle, drone->startAngle);
  EXPECT_LT(drone->currentAngle, drone->endAngle);
}

TEST_F(PetsAndPartnerInGameTest, ATimedDroneReturnsToItsPermanentWeaponOrVanishes) {
  EntityHero* hero = Hero();
  GameLogic::IsExtBabyAutoAttack = true;
  hero->AddWeaponSkill(9030005);
  hero->AddWeaponSkill(9030015);
  EntityExtBabyBase* forever = hero->mSurvivorBabys.at(0).Get();
  EntityExtBabyBase* timed = hero->mSurvivorBabys.at(1).Get();
  // The only difference between the two drones: both get the same mode, time and weapon below, so
  // what happens at the end of the time depends on this flag alone.
  timed->m_IsForeverActive = false;
  for (EntityExtBabyBase* d : {forever, timed}) {
    d->IsSkillMode = true;
    d->LifeTime = 0.2f;
    d->ChangeWeapon(9030005);
  }
  Step(30);
  EXPECT_FALSE(forever->isDead);
  EXPECT_FALSE(forever->IsSkillMode);
  EXPECT_EQ(forever->m_Weapon->m_WeaponID, 9030105);
  EXPECT_TRUE(timed->isDead);
  EXPECT_FALSE(timed->gameObject()->activeSelf());
  // Given a weapon again, it lives again.
  hero->AddWeaponSkill(9030015);
  EXPECT_FALSE(timed->isDead);
  EXPECT_TRUE(timed->gameObject()->activeSelf());
}

TEST_F(PetsAndPartnerInGameTest, AnIdWithoutTemplateOrPetComponentIsToldOnceAndMakesNothing) {
  EntityHero* hero = Hero();
  // Counted before the attempts, so that a half-made pet left behind by a failed creation would
  // show in the total afterwards.
  const size_t before = engine::FindObjectsOfType<EntityBabyBase>().size();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(hero->CreateExtBaby(2999), nullptr);  // no template
    EXPECT_EQ(hero->CreateExtBaby(1001), nullptr);  // no such template path either
  }
  // Each id was tried twice, yet one report is expected for each.
  EXPECT_EQ(Problems("BabyNode2999"), 1);
  EXPECT_EQ(Problems("BabyNode1001"), 1);
  EXPECT_EQ(engine::FindObjectsOfType<EntityBabyBase>().size(), before);
  Step(10);  // the run goes on
  EXPECT_NE(Hero(), nullptr);
}

TEST_F(PetsAndPartnerInGameTest, TheHeroShapedEnemyWalksBackIntoTheRoomFromEdgesAndCorners) {
  engine::Ref<EntityBase> made = EntityCreator::Create("Game/Soldier/SoldierNode3123", 3123);
  auto* enemy = dynamic_cast<EntityHeroAI*>(made.Get());
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->m_Type, EntityType::Soldier);
  ASSERT_NE(enemy->GetAI(), nullptr);
  EXPECT_EQ(enemy->GetAI()->mTypeName, "AIHero");
  EXPECT_EQ(EntityHeroAI::mHeroAI, enemy);
  MapCreator& map = GameLogic::Release()->MapCreatorCtrl();
  const int w = enemy->width;
  const int h = enemy->height;
  // The enemy's width is the highest column, not the number of columns, so the cells run from 0 to
  // w. Positions at w and h below are the last ones inside the map.
  ASSERT_EQ(w, map.width - 1);
  struct Case {
    int x, y;
    float lo, hi;
  };
  // Heading 90 leads to larger x and 180 to larger y. An edge allows the half circle that points
  // inward, and a corner the part its two edges share: (0, 0) has 0 to 180 from the side and 90 to
  // 270 from the row, which leaves 90 to 180. The range at row h is written -90 to 90, so that it
  // stays one unbroken interval across 0.
  const Case cases[] = {{0, 0, 90, 180},     {0, h, 0, 90},       {w, 0, 180, 270},
                        {w, h, 270, 360},    {0, h / 2, 0, 180},  {w, h / 2, 180, 360},
                        {w / 2, 0, 90, 270}, {w / 2, h, -90, 90}, {w / 2, h / 2, 0, 360}};
  for (const Case& c : cases) {
    enemy->SetPosition(map.GetWorldPosition(c.x, c.y));
    // The heading is random, so each place is drawn twenty times to give a value outside its range
    // a chance to show.
    for (int draw = 0; draw < 20; ++draw) {
      enemy->RandomMove();
      EXPECT_GE(enemy->mMoveStartAngle, c.lo) << c.x << "," << c.y;
      EXPECT_LE(enemy->mMoveStartAngle, c.hi) << c.x << "," << c.y;
    }
  }
  // Along an edge without leaving it the heading stays; arriving on it, it
  // is drawn again.
  enemy->SetPosition(map.GetWorldPosition(0, h / 2));
  // Lets the enemy take note that it stands on the edge, so the next call on the same edge is no
  // arrival.
  enemy->CheckJoyMove();
  // No draw can give 777, since the ranges above end at 360. As long as it stands, the heading has
  // not been drawn again.
  enemy->mMoveStartAngle = 777;
  enemy->SetPosition(map.GetWorldPosition(0, h / 2 + 1));
  enemy->CheckJoyMove();
  EXPECT_EQ(enemy->mMoveStartAngle, 777);
  // One cell inside the room, with a check there, ends the stay on the edge. Without this call in
  // between, the return to column 0 would look like standing still on it.
  enemy->SetPosition(map.GetWorldPosition(1, h / 2));
  enemy->CheckJoyMove();
  enemy->SetPosition(map.GetWorldPosition(0, h / 2));
  enemy->CheckJoyMove();
  EXPECT_NE(enemy->mMoveStartAngle, 777);
  // Standing to attack, nothing happens until the wind-up ends.
  enemy->bAttack = true;
  // Even with the time for the next move already below zero, UpdateMove must keep the heading
  // while bAttack is set. OnAttackStartEnd is what releases it.
  enemy->mNextMoveMaxTime = -1;
  const float heading = enemy->mMoveStartAngle;
  enemy->UpdateMove();
  EXPECT_EQ(enemy->mMoveStartAngle, heading);
  enemy->OnAttackStartEnd();
  EXPECT_FALSE(enemy->bAttack);
}

TEST_F(PetsAndPartnerInGameTest, ThePartnerFightsBesideTheHeroUnhurtAndFollowsItIntoRooms) {
  ReleaseModeManager& mode = GameLogic::Release()->Mode();
  mode.CreatePartner();
  EntityPartner* partner = nullptr;
  for (EntityPartner* p : engine::FindObjectsOfType<EntityPartner>()) partner = p;
  ASSERT_NE(partner, nullptr);
  EXPECT_TRUE(partner->IsPartner);
  EXPECT_EQ(partner->m_Type, EntityType::Hero);
  // The partner has the hero's entity type too, so making it must not put it in the place of the
  // run's own hero.
  EXPECT_EQ(GameLogic::Self(), Hero()->gameObject());  // still the player's hero
  ASSERT_NE(partner->roleInfo, nullptr);
  EXPECT_EQ(partner->m_Weapon->m_WeaponID, partner->roleInfo->Weapon);
  ASSERT_NE(partner->PartnerAI(), nullptr);
  EXPECT_EQ(partner->PartnerAI()->mTypeName, "AIHeroPartner");
  // Unhurt by hits and HP changes.
  const int64_t hp = partner->m_EntityData->CurrentHP;
  HittedData hit;
  EXPECT_FALSE(partner->SetHitted(hit));
  partner->ChangeHP(Monster(), -500);
  // Both ways of changing HP are tried, because each has to be stopped by itself.
  partner->ChangeHPMust(Monster(), -500);
  EXPECT_EQ(partner->m_EntityData->CurrentHP, hp);
  // Its AI stops and starts; a second stop does nothing.
  partner->setAIEnable(false);
  partner->setAIEnable(false);
  EXPECT_EQ(partner->PartnerAI(), nullptr);
  partner->setAIEnable(true);
  EXPECT_NE(partner->PartnerAI(), nullptr);
  // A room change sets it down at the hero.
  partner->SetPosition(Hero()->position() + engine::Vector3(5, 0, 5));
  // The handler is called directly, without a real change of room. The partner was set about 7.1
  // away just before, so a distance of 0 can only come from this call.
  partner->Action_OngotoNextRoom();
  EXPECT_NEAR((partner->position() - Hero()->position()).Magnitude(), 0, 1e-3);
  Step(60);
  EXPECT_EQ(partner->m_EntityData->CurrentHP, hp);
}

TEST_F(PetsAndPartnerInGameTest, ALabTalentOnTheHeroReLevelsItsStringsAndLeavesNothingBehind) {
  EntityHero* hero = Hero();
  auto* talents = TableTool::LocalModelManager::Instance().Lab_talent();
  const auto* attack = talents->GetBeanById(101);    // Attack + 10, growth 5
  const auto* critical = talents->GetBeanById(201);  // CritRate% + 2, growth 1, skill 1001
  ASSERT_NE(attack, nullptr);
  ASSERT_NE(critical, nullptr);
  const int64_t base = hero->m_EntityData->attribute->AttackValue.ValueLong();
  LabTalentBase talent;
  struct Case {
    int32_t level;
    std::vector<std::string> strings;
    int64_t attack;
  };
  // The first string is the row's fixed part, the second its growth times level - 1. For growth 5,
  // level 1 gives 5 * 0 = 0, level 3 gives 10 and level 2 gives 5, so the totals are 10, 20 and
  // 15. Going down from 3 to 2 must take the old strings off before the new ones are put on.
  const Case cases[] = {{1, {"Attack + 10", "Attack + 0"}, 10},
                        {3, {"Attack + 10", "Attack + 10"}, 20},
                        {3, {"Attack + 10", "Attack + 10"}, 20},  // the same level changes nothing
                        {2, {"Attack + 10", "Attack + 5"}, 15}};
  // Installed at the first case's level, so the first UpdateLevel of the loop already asks for the
  // level that is there and must not add the strings again.
  talent.Install(hero, attack, cases[0].level);
  for (const Case& c : cases) {
    talent.UpdateLevel(c.level);
    EXPECT_EQ(talent.m_Attributes, c.strings) << c.level;
    EXPECT_EQ(hero->m_EntityData->attribute->AttackValue.ValueLong(), base + c.attack) << c.level;
  }
  talent.Uninstall();
  EXPECT_EQ(hero->m_EntityData->attribute->AttackValue.ValueLong(), base);
  EXPECT_TRUE(talent.m_Attributes.empty());
  // Its skills are installed once each and go with it.
  LabTalentBase skilled;
  const int64_t critRate = hero->m_EntityData->attribute->CritRate.ValuePercent();
  // Level 4 with growth 1 gives 1 * 3 = 3 beside the fixed 2.
  skilled.Install(hero, critical, 4);
  EXPECT_EQ(skilled.m_Attributes, (std::vector<std::string>{"CritRate% + 2", "CritRate% + 3"}));
  EXPECT_GT(hero->m_EntityData->attribute->CritRate.ValuePercent(), critRate);
  skilled.InstallSkills();
  skilled.InstallSkills();
  EXPECT_EQ(skilled.skillsList.size(), 1u);
  skilled.AddSkill(424242);  // no row: ignored
  EXPECT_EQ(skilled.skillsList.size(), 1u);
  skilled.Uninstall();
  EXPECT_TRUE(skilled.skillsList.empty());
  EXPECT_EQ(hero->m_EntityData->attribute->CritRate.ValuePercent(), critRate);
}

TEST_F(PetsAndPartnerInGameTest, TheHerosLabTalentOperationsInstallReLevelAndRemove) {
  EntityHero* hero = Hero();
  const int64_t base = hero->m_EntityData->attribute->AttackValue.ValueLong();
  // Inside this test the name hides the fixture's Step(), so no frames can be run here by that
  // name.
  struct Step {
    const char* what;
    std::function<void()> act;
    int32_t level;
    int64_t attack;
  };
  // The steps build on one another and must keep this order. Row 101 gives 10 + 5 * (level - 1):
  // 20 at level 3 and 30 at level 5, where the new value replaces the old one. The level passed to
  // RemoveTalent does not matter: 9 removes a talent that stands at 5.
  const Step steps[] = {
      {"install at 3", [&] { hero->AddLabTalentTest(101, 3); }, 3, 20},
      {"re-level to 5", [&] { hero->AddLabTalentTest(101, 5); }, 5, 30},
      {"remove", [&] { hero->RemoveTalent(101, 9); }, 0, 0},
      {"remove again", [&] { hero->RemoveTalent(101, 1); }, 0, 0},
      {"an id without a row", [&] { hero->AddLabTalentTest(999, 2); }, 0, 0},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(hero->GetCurLabTalent(101), s.level) << s.what;
    EXPECT_EQ(hero->m_EntityData->attribute->AttackValue.ValueLong(), base + s.attack) << s.what;
  }
  EXPECT_EQ(hero->GetCurLabTalent(999), 0);
  // A second try with the missing row, after the one in the table. The report must still be there
  // just once.
  hero->AddLabTalentTest(999, 2);
  EXPECT_EQ(Problems("lab talent row 999"), 1);
}

// At each level-up of the hero within the run a pet draws a skill of the
// drone skill table that it qualifies for, and learns it. A row taken into
// its pool leaves the pool at the next check and a learned skill is not
// drawn again; chapter 1 holds only the first row (the second opens from
// stage 2, after the first).
TEST_F(PetsAndPartnerInGameTest, APetLearnsTheSkillItDrawsAtTheHerosLevelUp) {
  EntityHero* hero = Hero();
  EntityBabyBase* pet = hero->CreateExtBaby(2001);
  ASSERT_NE(pet, nullptr);
  // Gives experience in portions of 5 and stops as soon as the level changes. The bound of 1000
  // portions keeps a hero that cannot rise from looping forever; the result is then false.
  auto levelUp = [hero] {
    const int32_t level = hero->m_EntityData->Level;
    for (int i = 0; i < 1000 && hero->m_EntityData->Level == level; ++i) hero->m_EntityData->AddExp(5);
    return hero->m_EntityData->Level > level;
  };
  auto learned = [pet](int32_t id) {
    return static_cast<int>(std::count(pet->skillidList.begin(), pet->skillidList.end(), id));
  };
  const int64_t attack = pet->m_EntityData->attribute->AttackValue.ValuePercent();
  EXPECT_EQ(learned(1101), 0);
  ASSERT_TRUE(levelUp());
  EXPECT_EQ(learned(1101), 1);
  EXPECT_EQ(learned(1102), 0);
  // The percent part is kept in hundredths of a percent, so 10 % reads as 1000.
  EXPECT_EQ(pet->m_EntityData->attribute->AttackValue.ValuePercent(), attack + 1000);  // its "Attack% + 10"
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(levelUp());
  EXPECT_EQ(learned(1101), 1);
  EXPECT_EQ(learned(1102), 0);
  // The learned row must not wait at the head of the pool, where it could be drawn once more. An
  // empty pool is fine too.
  EXPECT_TRUE(pet->mBabySkillList.empty() || pet->mBabySkillList.front()->SkillID != 1101);
  // A pet taken down (its skills with it) hears no more level-ups.
  pet->DeInit();
  ASSERT_EQ(learned(1101), 0);
  ASSERT_TRUE(levelUp());
  EXPECT_EQ(learned(1101), 0);
}

}  // namespace

// The partner the player chose joins the run through the scripts once the
// hero has landed; without a choice no partner is made.
class ChosenPartnerInGameTest : public InGameFixture {
 protected:
  // Left empty on purpose of the order: the test starts each run itself, because the choice has to
  // be stored after StartGame and before the hero is made.
  void SetUp() override {}
};

TEST_F(ChosenPartnerInGameTest, TheScriptsCallThePartnerInWhenThePlayerChoseOne) {
  // The run without a choice comes first, so that the id stored for the second cannot reach it.
  for (const bool chosen : {false, true}) {
    SCOPED_TRACE(chosen);
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_EQ(Hero(), nullptr) << "the choice must be made before the run starts";
    if (chosen) PlayerPrefsEncrypt::SetString("Battle_PartnerId", "111010");
    ASSERT_TRUE(StepUntil([] { return Hero() != nullptr && Monster() != nullptr; }));
    Step(120);
    engine::GameObject* node = GameLogic::Release()->Mode().Partner();
    EXPECT_EQ(node != nullptr, chosen);
    if (node != nullptr) {
      auto* partner = node->GetComponent<EntityPartner>();
      ASSERT_NE(partner, nullptr);
      EXPECT_TRUE(node->activeSelf());
      ASSERT_NE(partner->PartnerAI(), nullptr);
      EXPECT_EQ(partner->PartnerAI()->mTypeName, "AIHeroPartner");
      EXPECT_EQ(GameLogic::Self(), Hero()->gameObject());
    }
    // The hero's and the partner's templates carry the portrait node, which
    // is handed the entity's portrait texture (the partner makes none).
    for (engine::GameObject* o : {Hero()->gameObject(), node}) {
      if (o == nullptr) continue;
      engine::Transform* portrait = o->transform()->Find("Fake3DSprite");
      ASSERT_NE(portrait, nullptr) << o->name();
      ASSERT_NE(portrait->gameObject()->GetComponent<Fake3DSprite>(), nullptr);
      auto* renderer = portrait->gameObject()->GetComponent<engine::Renderer>();
      ASSERT_NE(renderer, nullptr);
      ASSERT_NE(renderer->material(), nullptr);
      const auto* entity = o->GetComponent<EntityBase>();
      // For the partner this compares null with null. The check after the loop that the hero's
      // texture is set keeps the hero's comparison from being met in the same way.
      EXPECT_EQ(renderer->material()->mainTexture(), entity->Texture) << o->name();
    }
    EXPECT_NE(Hero()->Texture, nullptr);
    // Ends this pass's game so that the next can start. gtest calls TearDown once more after the
    // test body, so it has to bear being called when the game is already down.
    InGameFixture::TearDown();
  }
}
