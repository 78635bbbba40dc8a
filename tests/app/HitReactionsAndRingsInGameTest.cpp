// The hero's hit reactions, the circling stones, the sprout that wears the
// pet gear and the room-long rain, halo and charge in a running headless
// chapter: from the second chapter on the level-up pool offers them with a
// name and an icon, and a skill taken the way the choice window hands it
// over acts on the run's hero, its pets and the room's monsters.
#include <gtest/gtest.h>

#include "InGameFixture.h"
#include "support/LiveObjects.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EBattleAction.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBabyBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "entities/HitStruct.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "save/LocalSave.h"
#include "save/equip/EquipData.h"
#include "save/equip/EquipOne.h"
#include "skills/BuffCtrl.h"
#include "skills/SkillBase.h"
#include "skills/buffs/BuffAloneBase.h"
#include "skills/effects/SkillAlone1117.h"
#include "skills/effects/SkillAlone4001.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"

namespace {

// The second chapter, whose pool holds these skills.
void HitReactionsInGameSecondChapter() {
  LocalSave::Instance().Stage_SetStage(2);
  GameLogic::BattleData().SetLevel_CurrentStage(2);
}

bool HitReactionsInGameInPool(const EntityHero* hero, int32_t id) {
  return std::find(hero->mSkillList.begin(), hero->mSkillList.end(), id) != hero->mSkillList.end();
}

// The live bullets of that weapon row shot by `shooter`.
std::set<BulletBase*> HitReactionsInGameBullets(const EntityBase* shooter, int32_t weapon) {
  std::set<BulletBase*> out;
  for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
    if (b->GetInit() && b->gameObject()->activeInHierarchy() && b->GetEntity() == shooter && b->m_Data != nullptr &&
        b->m_Data->WeaponID == weapon)
      out.insert(b);
  return out;
}

// Whether the entity holds a buff of that id among those that run side by
// side (the thunder jump is one: the keyed look-up does not see it).
bool HitReactionsInGameHoldsOver(EntityBase* e, int32_t id) {
  auto* runner = dynamic_cast<BuffCtrl*>(e->BuffCtrl());
  if (runner == nullptr) return false;
  for (const auto& buff : runner->OverBuffs())
    if (buff != nullptr && buff->BuffID() == id) return true;
  return false;
}

class HitReactionsInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    InGameFixture::SetUp();
    HitReactionsInGameSecondChapter();
    ASSERT_EQ(GameLogic::BattleData().Level_CurrentStage(), 2);
    Hero()->checkUpdateSkill();
    // A monster that outlives every blow of the test.
    monster = Monster();
    monster->m_EntityData->ExcuteAttributes("HPMax", 100000000);
    monster->m_EntityData->Reborn();
  }
  // Takes the skill as the choice window hands it over.
  void Learn(int32_t id) {
    ASSERT_TRUE(HitReactionsInGameInPool(Hero(), id)) << id;
    Hero()->LearnSkill(id);
  }
  // A skill blow of the hero through the monster's life rules; the HP lost.
  int64_t Blow(int64_t value, EElementType element) {
    const int64_t before = monster->m_EntityData->CurrentHP;
    const HitStruct hit =
        GameLogic::GetHitStruct(Hero(), value, HitType::Normal, nullptr, HitSourceType::eSkill, element, 0, 0);
    monster->ExcuteCommend(EBattleAction::EBattle_Action_Hitted_Once, &hit);
    return before - monster->m_EntityData->CurrentHP;
  }
  std::vector<std::string> SkillProblems() const {
    std::vector<std::string> out;
    for (const std::string& p : problems)
      if (p.find("Skill") != std::string::npos || p.find("Buff") != std::string::npos ||
          p.find("has no row") != std::string::npos)
        out.push_back(p);
    return out;
  }

  EntityMonsterBase* monster = nullptr;
};

TEST_F(HitReactionsInGameTest, ThePoolOffersEachSkillWithANameAndAnIcon) {
  for (int32_t id : {1106001, 1106100, 1106101, 1104001, 1101117, 1112173, 1112190, 1112098}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(HitReactionsInGameInPool(Hero(), id));
    EXPECT_FALSE(LanguageManager::Instance().GetSkillName(id).empty());
    EXPECT_FALSE(LanguageManager::Instance().GetSkillContent(id).empty());
    EXPECT_NE(SpriteManager::GetSkillIconByID(id), nullptr);
  }
}

// Ice blows lay the frost slow (not its own damage again), frost-slowed
// monsters take a tenth more, and every fifth fire blow drops a burning rock
// on the monster, the rock's own hits not counted.
TEST_F(HitReactionsInGameTest, IceAndFireBlowsOfTheHeroReact) {
  EntityHero* hero = Hero();
  const int64_t plain = Blow(-1000, EElementType::eNone);
  ASSERT_GT(plain, 0);
  for (int32_t id : {1106001, 1106100, 1106101}) Learn(id);

  // The frost slow from an ice blow; a blow of the slow itself lays none.
  ASSERT_FALSE(monster->getBuffType(2021));
  const HitStruct ownFrost =
      GameLogic::GetHitStruct(hero, -10, HitType::Normal, nullptr, HitSourceType::eBuff, EElementType::eIce, 2021, 0);
  hero->m_EntityAction->OnMakeHitWithData.Run(ownFrost, monster);
  EXPECT_FALSE(monster->getBuffType(2021)) << "the slow's own damage laid it again";
  Blow(-1000, EElementType::eIce);
  EXPECT_TRUE(monster->getBuffType(2021));
  // On the slowed monster a plain blow is a tenth stronger.
  EXPECT_NEAR(static_cast<double>(Blow(-1000, EElementType::eNone)), 1.1 * static_cast<double>(plain), 2.0);

  // Rocks: one for the fifth and one for the tenth fire blow.
  const TableTool::Weapon_weapon* rockRow = TableTool::LocalModelManager::Instance().Weapon_weapon()->GetBeanById(1165);
  ASSERT_NE(rockRow, nullptr);
  const HitBulletStruct rockShot{rockRow, nullptr};
  HitStruct rockHit =
      GameLogic::GetHitStruct(hero, -10, HitType::Normal, nullptr, HitSourceType::eBullet, EElementType::eFire, 0, 0);
  rockHit.bulletdata = &rockShot;
  const std::set<BulletBase*> before = HitReactionsInGameBullets(hero, 1165);
  struct Step {
    bool rock;  // a hit of the rock itself, which is not counted
    size_t rocksAfter;
  };
  const Step steps[] = {{false, 0}, {false, 0}, {false, 0}, {true, 0},  {false, 0}, {false, 1},
                        {true, 1},  {false, 1}, {false, 1}, {false, 1}, {false, 1}, {false, 2}};
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(++n);
    if (s.rock) {
      hero->m_EntityAction->OnMakeHitWithData.Run(rockHit, monster);
    } else {
      Blow(-100, EElementType::eFire);
    }
    std::set<BulletBase*> rocks = HitReactionsInGameBullets(hero, 1165);
    for (BulletBase* b : before) rocks.erase(b);
    ASSERT_EQ(rocks.size(), s.rocksAfter);
    for (BulletBase* b : rocks) {
      const engine::Vector3 gap = b->transform()->position() - monster->position();
      EXPECT_LT(std::hypot(gap.x, gap.z), 0.01f);
      EXPECT_EQ(b->mBulletTransmit.trailType, EElementType::eFire);
    }
  }
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

// The circling stones sit on the hero's ring, crush a monster they touch with
// ten times the hero's attack, stay through a room change and leave with the
// skill.
TEST_F(HitReactionsInGameTest, TheCirclingStonesCrushWhatTheyTouch) {
  EntityHero* hero = Hero();
  Learn(1104001);
  auto* skill = dynamic_cast<SkillBase*>(hero->skillsList.at(1104001).get());
  ASSERT_NE(skill, nullptr);
  SkillAlone4001* effect = nullptr;
  for (const auto& e : skill->Effects())
    if (auto* found = dynamic_cast<SkillAlone4001*>(e.get())) effect = found;
  ASSERT_NE(effect, nullptr);
  engine::GameObject* stones = effect->obj.Get();
  ASSERT_NE(stones, nullptr);
  EXPECT_EQ(roomfall::test::LiveObjectsNamed("Game/SkillPrefab/SkillAlone4001"), 1);
  ASSERT_NE(hero->mRotateAttribute, nullptr);
  const auto& ring = hero->mRotateAttribute->mRotateAttrList;
  EXPECT_EQ(std::count(ring.begin(), ring.end(), stones), 1);
  // The pair stands 3.5 from the hero on opposite sides.
  Step(2);
  std::vector<SkillAlone4001GoodCtrl01*> contacts = stones->GetComponentsInChildren<SkillAlone4001GoodCtrl01>();
  ASSERT_EQ(contacts.size(), 2u);
  for (SkillAlone4001GoodCtrl01* c : contacts) {
    const engine::Vector3 gap = c->transform()->position() - hero->position();
    EXPECT_NEAR(std::hypot(gap.x, gap.z), 3.5f, 0.05f);
    EXPECT_EQ(c->m_Entity.Get(), hero);
  }
  // A touch: ten times the hero's attack, as a skill hit.
  const int64_t hp = monster->m_EntityData->CurrentHP;
  const int64_t attack = hero->m_EntityData->GetAttack(0);
  contacts.front()->TriggerEnter(monster);
  EXPECT_NEAR(static_cast<double>(hp - monster->m_EntityData->CurrentHP), 10.0 * static_cast<double>(attack),
              0.02 * 10.0 * static_cast<double>(attack) + 2.0);
  // Kept at a room change, gone with the skill.
  SkillAloneAttrGoodBase::OnGotoNextRoom();
  bool registered = false;
  for (const auto& entry : SkillAloneAttrGoodBase::Registered()) registered = registered || entry.o == stones;
  EXPECT_TRUE(registered);
  hero->RemoveSkill(1104001);
  registered = false;
  for (const auto& entry : SkillAloneAttrGoodBase::Registered()) registered = registered || entry.o == stones;
  EXPECT_FALSE(registered);
  EXPECT_EQ(std::count(ring.begin(), ring.end(), stones), 0);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

// The charged shot charges the hero every few seconds, so the thunder laser
// fires in play and its strike lays the thunder jump on the monster it
// meets; the poison rain call and the frost halo bring their room-long buffs
// in the room, and a room change ends both.
TEST_F(HitReactionsInGameTest, ChargesRainAndHaloComeInPlay) {
  EntityHero* hero = Hero();
  for (int32_t id : {1112098, 1101172, 1112173, 1112190}) Learn(id);
  bool laser = false, jumped = false, rained = false, haloed = false;
  for (int frame = 0; frame < 3600 && !(laser && jumped && rained && haloed); ++frame) {
    laser = laser || !HitReactionsInGameBullets(hero, 1172).empty();
    for (EntityMonsterBase* m : Monsters()) jumped = jumped || HitReactionsInGameHoldsOver(m, 2181);
    rained = rained || hero->getBuffType(2173);
    haloed = haloed || hero->getBuffType(2190);
    Step(1);
  }
  EXPECT_TRUE(laser) << "no thunder laser in 60 s";
  EXPECT_TRUE(jumped) << "no thunder jump on a monster in 60 s";
  EXPECT_TRUE(rained) << "no poison rain in 60 s";
  EXPECT_TRUE(haloed) << "no frost halo in 60 s";
  // With both running, the room is cleared and the hero walks on: entering
  // the next room ends the rain and the halo.
  ASSERT_TRUE(StepUntil([&] { return hero->getBuffType(2173) && hero->getBuffType(2190); }, 3600));
  int rooms = 0;
  const int32_t token =
      GameLogic::Release()->Mode().SubscribeGotoNextRoom([&rooms](const RoomGenerateBase::Room&) { ++rooms; });
  for (EntityMonsterBase* m : Monsters()) {
    m->m_EntityData->ExcuteAttributes("HPMax", -100000000);
    m->ChangeHP(hero, -m->m_EntityData->CurrentHP);
  }
  const bool moved = StepUntil([&rooms] { return rooms > 0; }, 4000);
  GameLogic::Release()->Mode().UnsubscribeGotoNextRoom(token);
  ASSERT_TRUE(moved) << "the auto-pilot left no room";
  EXPECT_TRUE(StepUntil([&] { return !hero->getBuffType(2173) && !hero->getBuffType(2190); }, 30));
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

// The sprout companion wears the pet gear made for sprouts: with the bloom
// sprout worn, the companion's sprout attacks once more a volley and has the
// item's critical chance; gear of no pet is left alone.
class PetGearInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    StepUntil([] { return Hero() != nullptr || LocalSave::Instance().mEquip->wears.size() >= 6; });
    ASSERT_EQ(Hero(), nullptr) << "the hero came before the save's wear slots";
    Wear("pet-bloom", 191011, 4);
    Wear("vest", 221010, 1);
    ASSERT_NO_FATAL_FAILURE(StepUntilHeroAndMonster());
    HitReactionsInGameSecondChapter();
    Hero()->checkUpdateSkill();
  }
  static void Wear(const std::string& uniqueId, int32_t equipId, int32_t slot) {
    LocalSave::EquipOne item;
    item.UniqueID = uniqueId;
    item.EquipID = equipId;
    LocalSave::Instance().mEquip->AddEquipInternal(item);
    const LocalSave::EquipOne* owned = LocalSave::Instance().mEquip->GetEquipByUniqueID(uniqueId);
    ASSERT_NE(owned, nullptr);
    LocalSave::Instance().EquipWear(*owned, slot);
  }
  static std::vector<EntityBabyBase*> Pets() {
    std::vector<EntityBabyBase*> out;
    for (EntityBase* e : Hero()->m_EntityData->GetBabyEntities())
      if (auto* pet = dynamic_cast<EntityBabyBase*>(e)) out.push_back(pet);
    return out;
  }
};

TEST_F(PetGearInGameTest, TheCompanionSproutWearsTheSproutGear) {
  EntityHero* hero = Hero();
  // The bloom sprout brings its own pet; the vest is no pet's.
  ASSERT_EQ(Pets().size(), 1u);
  EntityBabyBase* worn = Pets().front();
  ASSERT_TRUE(HitReactionsInGameInPool(hero, 1101117));
  hero->LearnSkill(1101117);
  ASSERT_EQ(Pets().size(), 2u);
  EntityBabyBase* companion = Pets().back();
  ASSERT_NE(companion, worn);
  EXPECT_EQ(companion->ClassID, 2001);
  EXPECT_EQ(companion->GetParent(), hero);
  // One more attack a volley, from the item's attack-number string.
  EXPECT_EQ(companion->m_BabyAddData.AttackNum, 1);
  EXPECT_EQ(companion->GetAttackNum(), companion->m_BabyData->AttackNum + 1);
  EXPECT_EQ(companion->m_BabyAddData.BulletNum, 0);
  // The item's other pet strings go to the companion's attributes.
  EntityBabyBase* bare = hero->CreateExtBaby(2001);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(companion->m_EntityData->attribute->CritRate.ValuePercent() -
                bare->m_EntityData->attribute->CritRate.ValuePercent(),
            800);
  // Taken away, the companion goes and the worn item's pet stays.
  hero->RemoveSkill(1101117);
  ASSERT_EQ(Pets().size(), 1u);
  EXPECT_EQ(Pets().front(), worn);
  EXPECT_EQ(Problems("SkillAlone"), 0);
}

}  // namespace
