// The build modifiers and the event, fury, element and state effects in a
// running headless chapter: from the second chapter on the level-up pool
// holds their skills with a name and an icon, and a skill taken the way the choice window hands it over acts on
// the run's hero and monsters.
#include <gtest/gtest.h>

#include "InGameFixture.h"
#include "support/LiveObjects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "attacks/bullets/Bullet1160_1172.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EElementType.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityLifeCtrl.h"
#include "entities/EntityMonsterBase.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "save/LocalSave.h"
#include "save/snapshot/BattleInBase.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"

namespace {

class BuildAndFuryInGameTest : public InGameFixture {
 protected:
  // These skills join the pool from the second chapter on: the player has
  // reached it and plays it.
  void SetUp() override {
    InGameFixture::SetUp();
    LocalSave::Instance().Stage_SetStage(2);
    GameLogic::BattleData().SetLevel_CurrentStage(2);
    ASSERT_EQ(GameLogic::BattleData().Level_CurrentStage(), 2);
  }
  static bool InPool(const EntityHero* hero, int32_t id) {
    return std::find(hero->mSkillList.begin(), hero->mSkillList.end(), id) != hero->mSkillList.end();
  }
  std::vector<std::string> SkillProblems() const {
    std::vector<std::string> out;
    for (const std::string& p : problems)
      if (p.find("Skill") != std::string::npos || p.find("Buff") != std::string::npos ||
          p.find("has no row") != std::string::npos)
        out.push_back(p);
    return out;
  }
};

const std::vector<int32_t> kSkills = {1101006, 1101007, 1101008, 1101010, 1101011, 1101063, 1101021, 1101040,
                                      1101041, 1101058, 1102005, 1101163, 1101210, 1101211, 1101214, 1101173,
                                      1101174, 1101190, 1101212, 1101213, 1102021, 1102022, 1102025, 1101217,
                                      1101168, 1101165, 1101167, 1101171, 1101014, 1101015, 1101073};

TEST_F(BuildAndFuryInGameTest, ThePoolOffersEverySkillWithANameAndAnIcon) {
  EntityHero* hero = Hero();
  hero->checkUpdateSkill();
  for (int32_t id : kSkills) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(InPool(hero, id));
    EXPECT_FALSE(LanguageManager::Instance().GetSkillName(id).empty());
    EXPECT_FALSE(LanguageManager::Instance().GetSkillContent(id).empty());
    EXPECT_NE(SpriteManager::GetSkillIconByID(id), nullptr);
  }
}

struct LearnCase {
  int32_t skill;
  const char* what;
  std::function<void(EntityHero*, EntityMonsterBase*)> acts;
};

TEST_F(BuildAndFuryInGameTest, SkillsTakenFromThePoolAct) {
  const std::vector<LearnCase> cases = {
      {1101021, "shots pierce enemies",
       [](EntityHero* h, EntityMonsterBase*) { EXPECT_GE(h->m_EntityData->ThroughEnemy(), 1); }},
      {1101007, "the hero flies over stones",
       [](EntityHero* h, EntityMonsterBase*) { EXPECT_TRUE(h->m_EntityData->IsFlyStone()); }},
      {1102005, "critical shots pass through",
       [](EntityHero* h, EntityMonsterBase*) { EXPECT_TRUE(h->m_EntityData->IsThroughByCrit()); }},
      {1101174, "a blow taken raises attack",
       [](EntityHero* h, EntityMonsterBase* m) {
         const int64_t before = h->m_EntityData->attribute->AttackValue.ValuePercent();
         h->ChangeHP(m, -10);
         EXPECT_EQ(h->m_EntityData->attribute->AttackValue.ValuePercent(), before + 500);
       }},
      {1101100, "the thunder guard makes the hero a thunder source",
       [](EntityHero* h, EntityMonsterBase*) {
         EXPECT_GE(h->m_EntityData->mBuffAttrList[EElementType::eThunder].count, 1);
       }},
      {1101097, "a far target raises attack",
       [](EntityHero* h, EntityMonsterBase* m) {
         const int64_t before = h->m_EntityData->attribute->Attack_Value.ValuePercent();
         h->SetHatredTarget(m);
         m->transform()->SetPosition(h->transform()->position() + engine::Vector3(7.5f, 0, 0));
         h->Event_OnAttack.Invoke();
         EXPECT_EQ(h->m_EntityData->attribute->Attack_Value.ValuePercent(), before + 3000);
       }},
      {1102002, "a kill quickens the hero",
       [](EntityHero* h, EntityMonsterBase* m) {
         h->OnMonsterDeadAction.Invoke(m);
         EXPECT_TRUE(h->getBuffType(2077));
       }},
      {1101213, "the active skill blasts the monster beside the hero",
       [](EntityHero* h, EntityMonsterBase* m) {
         m->transform()->SetPosition(h->transform()->position() + engine::Vector3(2, 0, 0));
         const int64_t hp = m->m_EntityData->CurrentHP;
         h->m_EntityAction->OnHeroSkillExcuted.Invoke();
         EXPECT_LT(m->m_EntityData->CurrentHP, hp);
       }},
      {1102021, "low health raises attack",
       [](EntityHero* h, EntityMonsterBase* m) {
         const int64_t before = h->m_EntityData->attribute->AttackValue.ValuePercent();
         h->ChangeHP(m, -(h->m_EntityData->CurrentHP - h->m_EntityData->MaxHP / 4));
         // The 30 % band's 20 %, and 5 % from the blow taken (learned above).
         EXPECT_EQ(h->m_EntityData->attribute->AttackValue.ValuePercent(), before + 2000 + 500);
       }},
  };
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  monster->m_EntityData->ExcuteAttributes("HPMax", 1000000);
  monster->m_EntityData->Reborn();
  for (const LearnCase& c : cases) {
    SCOPED_TRACE(c.what);
    hero->checkUpdateSkill();
    ASSERT_TRUE(InPool(hero, c.skill));
    hero->LearnSkill(c.skill);
    hero->checkUpdateSkill();
    EXPECT_FALSE(InPool(hero, c.skill));
    c.acts(hero, monster);
  }
  // The walking thunder and the timed strike run with the chapter.
  hero->LearnSkill(1101210);
  hero->LearnSkill(1101163);
  Step(240);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

// Critical hits in the chapter drop fire stones and lay both mines; the
// mines still lying when the hero goes on to the next room are swept away.
TEST_F(BuildAndFuryInGameTest, CriticalHitsDropStonesAndMinesThatGoAtTheNextRoom) {
  EntityHero* hero = Hero();
  for (int32_t id : {1101165, 1101167, 1101171}) {
    hero->checkUpdateSkill();
    ASSERT_TRUE(InPool(hero, id));
    hero->LearnSkill(id);
  }
  hero->m_EntityData->ExcuteAttributes("CritRate%", 10000);
  int rooms = 0;
  ReleaseModeManager* mode = GameLogic::Release()->ModeIfAny();
  ASSERT_NE(mode, nullptr);
  const int32_t token = mode->SubscribeGotoNextRoom([&rooms](const RoomGenerateBase::Room&) { ++rooms; });
  const auto lying = [](int32_t id) {
    std::vector<engine::Ref<BulletBase>> out;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->GetInit() && b->m_Data != nullptr && b->m_Data->WeaponID == id) out.emplace_back(b);
    return out;
  };
  bool stones = false, mines = false, fireMines = false;
  std::vector<engine::Ref<BulletBase>> before;
  for (int frame = 0; frame < 8000 && rooms == 0; ++frame) {
    before = lying(1167);
    for (const engine::Ref<BulletBase>& r : lying(1171)) before.push_back(r);
    stones = stones || !lying(1165).empty();
    mines = mines || !lying(1167).empty();
    fireMines = fireMines || !lying(1171).empty();
    Step();
  }
  mode->UnsubscribeGotoNextRoom(token);
  ASSERT_EQ(rooms, 1);
  EXPECT_TRUE(stones);
  EXPECT_TRUE(mines);
  EXPECT_TRUE(fireMines);
  // The last monster's end leaves mines that found no one.
  EXPECT_FALSE(before.empty());
  for (const engine::Ref<BulletBase>& r : before) {
    EXPECT_TRUE(r.Get() == nullptr || !r.Get()->GetInit());
  }
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

// A grenade skill taken in the chapter swaps the hero's weapon to its
// grenade for every fifth volley, and the grenade flies; each in a game of
// its own, from the hero's first room.
class GrenadeInGameTest : public BuildAndFuryInGameTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(GrenadeInGameTest, TheSkillSwapsTheHerosVolleys) {
  const int32_t skill = GetParam();
  EntityHero* hero = Hero();
  hero->checkUpdateSkill();
  ASSERT_TRUE(InPool(hero, skill));
  hero->LearnSkill(skill);
  const int32_t grenade = skill % 10000;
  const auto flying = [grenade] {
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->GetInit() && b->m_Data != nullptr && b->m_Data->WeaponID == grenade) return true;
    return false;
  };
  EXPECT_TRUE(StepUntil(flying, 3000));
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(FireAndPoison, GrenadeInGameTest, ::testing::Values(1101160, 1101170));

// A laser skill taken in the chapter fires its laser with the volley after
// the hero's charge is complete, and not before.
class LaserInGameTest : public BuildAndFuryInGameTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(LaserInGameTest, TheVolleyAfterAChargeFiresTheLaser) {
  const int32_t skill = GetParam();
  EntityHero* hero = Hero();
  hero->checkUpdateSkill();
  ASSERT_TRUE(InPool(hero, skill));
  hero->LearnSkill(skill);
  const int32_t laser = skill % 10000;
  BulletBase* seen = nullptr;
  const auto flying = [laser, &seen] {
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->GetInit() && b->m_Data != nullptr && b->m_Data->WeaponID == laser) seen = b;
    return seen != nullptr;
  };
  // Uncharged volleys fire none.
  EXPECT_FALSE(StepUntil(flying, 240));
  hero->m_EntityAction->OnCharged.Invoke();
  ASSERT_TRUE(StepUntil(flying, 3000));
  EXPECT_EQ(seen->mBulletTransmit.trailType, laser == 1172 ? EElementType::eThunder : EElementType::eNone);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(PlainAndThunder, LaserInGameTest, ::testing::Values(1101164, 1101172));

// The tally ward taken in a resumed chapter goes on from the run snapshot's
// count: seven deaths were counted, so the third death from now renews the
// hero's shield, and the snapshot keeps the count.
TEST_F(BuildAndFuryInGameTest, TheTallyWardGoesOnFromTheSnapshotsCount) {
  EntityHero* hero = Hero();
  hero->checkUpdateSkill();
  ASSERT_TRUE(InPool(hero, 1101108));
  auto* snapshot = LocalSave::Instance().BattleIn();
  ASSERT_NE(snapshot, nullptr);
  snapshot->shieldCount = 7;
  hero->LearnSkill(1101108);
  const auto die = [] { GameLogic::MonsterDead(std::vector<std::string>{"3001", "", "", "", "", ""}); };
  die();
  die();
  EXPECT_EQ(hero->m_EntityData->GetShieldCount(), 0);
  EXPECT_EQ(snapshot->shieldCount, 9);
  die();
  EXPECT_EQ(hero->m_EntityData->GetShieldCount(), 1);
  EXPECT_EQ(snapshot->shield, 1);
  EXPECT_EQ(snapshot->shieldCount, 0);
  EXPECT_EQ(roomfall::test::LiveObjectsNamed("Game/Effect/KillWard"), 1);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

// The back guard taken in the chapter halves a monster's shot that strikes
// the hero from behind, through the hero's own hit path.
TEST_F(BuildAndFuryInGameTest, TheBackGuardHalvesShotsFromBehind) {
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  hero->checkUpdateSkill();
  ASSERT_TRUE(InPool(hero, 1101113));
  const TableTool::Weapon_weapon* row = TableTool::LocalModelManager::Instance().Weapon_weapon()->GetBeanById(1001);
  ASSERT_NE(row, nullptr);
  BulletBase bullet;
  HitBulletStruct part;
  part.weapon = row;
  part.bullet = &bullet;
  hero->m_EntityData->ExcuteAttributes("HPMax", 100000);
  hero->m_EntityData->Reborn();
  // No grace after a blow, so the shots follow each other.
  hero->m_EntityData->HittedInterval = 0;
  ASSERT_FALSE(monster->GetIsDead());
  const auto loss = [&](float monsterYaw) {
    hero->Child()->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 0));
    monster->Child()->transform()->SetRotation(engine::Quaternion::Euler(0, monsterYaw, 0));
    const int64_t before = hero->m_EntityData->CurrentHP;
    HitStruct h;
    h.source = engine::Ref<EntityBase>(monster);
    h.before_hit = -400;
    h.sourcetype = HitSourceType::eBullet;
    h.bulletdata = &part;
    EntityLifeCtrl::OnEntityHittedOnce(*hero, h);
    return static_cast<double>(before - hero->m_EntityData->CurrentHP);
  };
  const double plain = loss(0);
  ASSERT_GT(plain, 0);
  hero->LearnSkill(1101113);
  EXPECT_NEAR(loss(0), plain / 2, 1.0);
  EXPECT_NEAR(loss(180), plain, 1.0);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

// The trail, the circling shield and the circling blade taken in the chapter
// act on the run's hero: walking lays areas that slow the monsters standing
// in them, and the shield and blade circle the hero over room changes.
TEST_F(BuildAndFuryInGameTest, TrailShieldAndBladeFollowTheHero) {
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  hero->checkUpdateSkill();
  for (int32_t id : {1101014, 1101015, 1101073}) {
    ASSERT_TRUE(InPool(hero, id));
    hero->LearnSkill(id);
  }
  const auto live = [](const std::string& name) {
    return roomfall::test::LiveObjectsNamed("Game/SkillPrefab/" + name);
  };
  // The shield and the blade sit on the hero's rings.
  EXPECT_EQ(live("SkillAlone1015"), 1);
  EXPECT_EQ(live("SkillAlone1073_01"), 1);
  size_t blades = 0;
  for (const auto& entry : SkillAloneAttrGoodBase::Registered())
    if (entry.o != nullptr && entry.o->name() == "Game/SkillPrefab/SkillAlone1073_01") ++blades;
  EXPECT_EQ(blades, 1u);

  // Two units walked lay an area; a monster standing in it is slowed.
  const int before = live("SkillAlone1014");
  hero->SetPositionBy(engine::Vector3(1, 0, 0));
  hero->SetPositionBy(engine::Vector3(1, 0, 0));
  EXPECT_EQ(live("SkillAlone1014"), before + 1);
  monster->transform()->SetPosition(hero->transform()->position());
  ASSERT_TRUE(StepUntil([monster] { return monster->getBuffType(1010); }, 120));
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

}  // namespace
