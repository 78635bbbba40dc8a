// The skills that make shots of their own, answer kills or trade the hero's
// weapon, in a running headless chapter: from the second chapter on the
// level-up pool holds them with a name and an icon, and taken the way the
// choice window hands them over they act in the live room.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <algorithm>
#include <cmath>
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
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "save/LocalSave.h"
#include "skills/SkillBase.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"
#include "tables/generated/Skill_skill.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/Bullet1056.h"
#include "weapons/Bullet3006.h"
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
                     1101020, 1101024, 1101025, 1101026, 1101001, 1112030, 1101074, 1101012}) {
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

// The curving pair: each attack with a target sends two shots 3006 far out
// to either side, each with a turn budget of its side's angle + 60 degrees,
// and each bends back until it faces the point it was sent toward.
TEST_F(ShotAndKillSkillsInGameTest, TheCurvingPairBendsBackTowardTheTarget) {
  Learn(1101074);
  Bullet3006* shot = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        for (Bullet3006* b : engine::FindObjectsOfType<Bullet3006>())
          if (b->GetInit() && b->GetEntity() == Hero() && b->m_Data->WeaponID == 3006) shot = b;
        return shot != nullptr;
      },
      1200));
  // The side angle is 160 to 179 degrees.
  EXPECT_GE(shot->maxangle, 220);
  EXPECT_LT(shot->maxangle, 240);
  const auto offEnd = [shot] {
    const engine::Vector3 p = shot->transform()->position();
    const float toEnd = Zek::Util::Utils::getAngle(shot->endpos.x - p.x, shot->endpos.z - p.z);
    const float d = std::fmod(std::fabs(toEnd - shot->bulletAngle), 360.0f);
    return std::min(d, 360.0f - d);
  };
  const float first = offEnd();
  EXPECT_GT(first, 90);  // it leaves away from its mark
  float nearest = first;
  for (int frame = 0; frame < 60 && shot->GetInit(); ++frame) {
    nearest = std::min(nearest, offEnd());
    Step();
  }
  EXPECT_LT(nearest, 10);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

// The fire vortex: a foe the hero kills leaves a vortex whose beam, as long
// as the skill's range, turns 5 degrees a step; the vortex goes at its time
// or when the hero leaves the room.
TEST_F(ShotAndKillSkillsInGameTest, AKillLeavesAVortexWhoseBeamSweepsRound) {
  Learn(1101012);
  Bullet1056* beam = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        for (Bullet1056* b : engine::FindObjectsOfType<Bullet1056>())
          if (b->GetInit() && b->GetEntity() == Hero()) beam = b;
        return beam != nullptr;
      },
      6000));
  EXPECT_FLOAT_EQ(beam->range, 3);
  EXPECT_FLOAT_EQ(beam->hitratio, 0.3f);
  EXPECT_EQ(beam->mBulletTransmit.GetAttack(),
            static_cast<int64_t>(static_cast<float>(Hero()->m_EntityData->GetAttackBase()) * 0.3f));
  const float before = beam->bulletAngle;
  Step();
  const float turned = std::fmod(beam->bulletAngle - before + 360.0f, 360.0f);
  EXPECT_NEAR(turned, 5, 0.01);
  EXPECT_TRUE(StepUntil([&] { return !beam->GetInit(); }, 400));  // its 4 s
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
