// The skills that make shots of their own, answer kills or trade the hero's
// weapon, in a running headless chapter: from the second chapter on the
// level-up pool holds them with a name and an icon, and taken the way the
// choice window hands them over they act in the live room.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityAction.h"
#include "entities/EntityData.h"
#include "entities/EntityExtBabyBase.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "entities/EntityParts.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "save/LocalSave.h"
#include "skills/SkillBase.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"
#include "tables/generated/Skill_skill.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"

namespace {

class ShotAndKillSkillsInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    InGameFixture::SetUp();
    LocalSave::Instance().Stage_SetStage(2);
    GameLogic::BattleData().SetLevel_CurrentStage(2);
    ASSERT_EQ(GameLogic::BattleData().Level_CurrentStage(), 2);
  }
  static bool InPool(const EntityHero* hero, int32_t id) {
    return std::find(hero->mSkillList.begin(), hero->mSkillList.end(), id) != hero->mSkillList.end();
  }
  void Learn(int32_t id) {
    EntityHero* hero = Hero();
    hero->checkUpdateSkill();
    ASSERT_TRUE(InPool(hero, id)) << id;
    hero->LearnSkill(id);
  }
  static bool Flying(int32_t id) {
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->GetInit() && b->m_Data != nullptr && b->m_Data->WeaponID == id) return true;
    return false;
  }
  std::vector<std::string> SkillProblems() const {
    std::vector<std::string> out;
    for (const std::string& p : problems)
      if (p.find("Skill") != std::string::npos || p.find("Bullet") != std::string::npos ||
          p.find("has no row") != std::string::npos)
        out.push_back(p);
    return out;
  }
};

TEST_F(ShotAndKillSkillsInGameTest, ThePoolOffersEverySkillWithANameAndAnIcon) {
  EntityHero* hero = Hero();
  hero->checkUpdateSkill();
  for (int32_t id : {1111016, 1101089, 1101090, 1101093, 1101162, 1101169, 1102024, 1101166, 1102036, 1101215, 1101223,
                     1101020, 1101024, 1101025, 1101026, 1101001, 1112030}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(InPool(hero, id));
    EXPECT_FALSE(LanguageManager::Instance().GetSkillName(id).empty());
    EXPECT_FALSE(LanguageManager::Instance().GetSkillContent(id).empty());
    EXPECT_NE(SpriteManager::GetSkillIconByID(id), nullptr);
  }
}

// Shots of their own fly as the chapter plays: the ice ring, the spinning
// ring after a volley, the fire shot after an attack and the homing shell.
TEST_F(ShotAndKillSkillsInGameTest, LearnedSkillsFireTheirShotsInTheRoom) {
  EntityHero* hero = Hero();
  hero->m_EntityData->ExcuteSkillTag("SP:FullFireRate + 100%", false);
  for (int32_t id : {1102024, 1111016, 1101162, 1101093}) Learn(id);
  EXPECT_TRUE(Flying(90300810));
  for (int32_t shot : {1000180, 5472, 1210}) {
    SCOPED_TRACE(shot);
    EXPECT_TRUE(StepUntil([shot] { return Flying(shot); }, 3000));
  }
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

// Kills in the chapter leave poison pools and the burst object; the hero's
// next room takes both away.
TEST_F(ShotAndKillSkillsInGameTest, KillsLeavePoolsAndBurstsThatGoAtTheNextRoom) {
  Learn(1101166);
  Learn(1101223);
  int rooms = 0;
  ReleaseModeManager* mode = GameLogic::Release()->ModeIfAny();
  ASSERT_NE(mode, nullptr);
  const int32_t token = mode->SubscribeGotoNextRoom([&rooms](const RoomGenerateBase::Room&) { ++rooms; });
  const auto bursts = [] {
    return std::count_if(SkillAloneAttrGoodBase::Registered().begin(), SkillAloneAttrGoodBase::Registered().end(),
                         [](const SkillAloneAttrGoodBase::EffectClass& one) {
                           return one.o && one.o->name().find("SkillAlone1223") != std::string::npos;
                         });
  };
  bool pools = false, burst = false;
  for (int frame = 0; frame < 8000 && rooms == 0; ++frame) {
    pools = pools || Flying(1166);
    burst = burst || bursts() > 0;
    Step();
  }
  mode->UnsubscribeGotoNextRoom(token);
  ASSERT_EQ(rooms, 1);
  EXPECT_TRUE(pools);
  EXPECT_TRUE(burst);
  EXPECT_FALSE(Flying(1166));
  EXPECT_EQ(bursts(), 0);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

// A weapon trade gives the hero its weapon, which fires and stays after
// the skill is gone.
TEST_F(ShotAndKillSkillsInGameTest, AWeaponTradeFiresTheNewWeaponAndOutlastsItsSkill) {
  EntityHero* hero = Hero();
  Learn(1101024);
  ASSERT_TRUE(hero->m_Weapon);
  EXPECT_EQ(hero->m_Weapon->m_WeaponID, 8001);
  EXPECT_TRUE(StepUntil([] { return Flying(8001); }, 3000));
  hero->RemoveSkill(1101024);
  EXPECT_EQ(hero->m_Weapon->m_WeaponID, 8001);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

// The companion skill hands the pets' stronger shot to the hover drone,
// which trades its weapon for it; a later grant only ever raises the
// drone's weapon.
TEST_F(ShotAndKillSkillsInGameTest, TheCompanionSkillUpgradesTheDronesWeapon) {
  EntityHero* hero = Hero();
  Learn(1112030);
  std::vector<EntityBase*> pets = hero->m_EntityData->GetBabyEntities();
  ASSERT_EQ(pets.size(), 1u);
  auto* drone = dynamic_cast<EntityExtBabyBase*>(pets[0]);
  ASSERT_NE(drone, nullptr);
  int changes = 0;
  const engine::Callback<void()> counted(&changes, "counted", [&changes] { ++changes; });
  drone->babyStateChange.Add(counted);
  Learn(1101001);
  EXPECT_EQ(drone->mCurSkillId, 9002);
  ASSERT_TRUE(drone->m_Weapon);
  EXPECT_EQ(drone->m_Weapon->m_WeaponID, 9002);
  EXPECT_EQ(changes, 1);
  struct Grant {
    const char* weapon;
    int32_t held;
  };
  for (const Grant& g : {Grant{"9001", 9002}, Grant{"9004", 9004}}) {
    SCOPED_TRACE(g.weapon);
    TableTool::Skill_skill row;
    row.SkillID = 1101200;
    row.Effects = {1200};
    row.Args = {g.weapon};
    SkillBase grant;
    grant.Install(drone, &row, {});
    EXPECT_EQ(drone->mCurSkillId, g.held);
    EXPECT_EQ(drone->m_Weapon->m_WeaponID, g.held);
    // The weapon stays with the drone when the grant goes.
    grant.Uninstall();
    EXPECT_EQ(drone->m_Weapon->m_WeaponID, g.held);
  }
  drone->babyStateChange.Remove(counted);
  Step(120);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

// The weapon the companion skill raises the hover drone to is the one it
// fires from then on, attack after attack, in place of its row's weapon.
TEST_F(ShotAndKillSkillsInGameTest, TheUpgradedDroneKeepsFiringItsNewWeapon) {
  EntityHero* hero = Hero();
  Learn(1112030);
  std::vector<EntityBase*> pets = hero->m_EntityData->GetBabyEntities();
  ASSERT_EQ(pets.size(), 1u);
  auto* drone = dynamic_cast<EntityExtBabyBase*>(pets[0]);
  ASSERT_NE(drone, nullptr);
  Learn(1101001);
  ASSERT_TRUE(drone->m_Weapon);
  ASSERT_EQ(drone->m_Weapon->m_WeaponID, 9002);
  std::set<int32_t> held;
  int volleys = 0;
  bool firing = false;
  for (int frame = 0; frame < 6000 && volleys < 3; ++frame) {
    Step(1);
    bool shot = false;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      shot = shot || (b->GetInit() && b->gameObject()->activeSelf() && b->GetEntity() == drone);
    if (shot && !firing) ++volleys;
    firing = shot;
    held.insert(drone->m_Weapon ? drone->m_Weapon->m_WeaponID : 0);
  }
  EXPECT_GE(volleys, 2);
  EXPECT_EQ(held, std::set<int32_t>{9002});
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

}  // namespace
