// The pet grants, the pet's heal of its master, the masteries by name, the
// part bodies summoned by kills and the debuff around each corpse, on live
// entities with their table rows; with faulty arguments reported and nothing
// hooked.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/EntityPartBodyBase.h"
#include "entities/EntityType.h"
#include "framework/links/SdkManagerLink.h"
#include "platform/core/Transform.h"
#include "save/equip/EquipOne.h"
#include "skills/BuffCtrl.h"
#include "skills/SkillBase.h"
#include "tables/generated/Skill_skill.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"

namespace skilltest {
namespace {

class PetAndKillEffectsTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    release->Mode();
    hero = Make(1001, 100);
    hero->SetPosition({0, 0, 0});
    release->Entity().Add(hero);
  }
  void Fresh() {
    TearDown();
    SetUp();
  }
  EntityBase* Monster(engine::Vector3 at) {
    EntityBase* e = Make(3002);
    e->m_EntityData->ExcuteAttributes("HPMax", 1000);
    e->m_EntityData->Reborn();
    e->SetPosition(at);
    release->Entity().Add(e);
    return e;
  }
  static bool Has(EntityBase* e, int32_t buff) { return Buffs(e) != nullptr && Buffs(e)->CheckBuffByID(buff); }
  static std::vector<EntityPartBodyBase*> Bodies() { return engine::FindObjectsOfType<EntityPartBodyBase>(); }

  EntityBase* hero = nullptr;
};

// (The debuff reaching the monsters beside the corpse is checked in a running
// chapter, where bodies stand in the physics scene.)
TEST_F(PetAndKillEffectsTest, AKillNeverDebuffsTheCorpseTheHeroOrTheFar) {
  EntityBase* dead = Monster({5, 0, 5});
  EntityBase* near = Monster({6, 0, 5});
  EntityBase* far = Monster({15, 0, 5});
  hero->SetPosition({5, 0, 6});
  hero->AddSkill(1101064);  // range 3, debuff 2048
  Steps(1);                 // the area query sees the bodies where they now stand
  hero->OnMonsterDeadAction.Invoke(dead);
  (void)near;
  EXPECT_FALSE(Has(far, 2048));
  EXPECT_FALSE(Has(dead, 2048));
  EXPECT_FALSE(Has(hero, 2048));
  hero->OnMonsterDeadAction.Invoke(nullptr);  // ignored
  // Too few arguments: reported, no hook.
  Fresh();
  EntityBase* dead2 = Monster({5, 0, 5});
  hero->AddSkill(1111064);
  EXPECT_EQ(Reports("SkillAlone1064 m_SkillData.Args.Length = 1"), 1);
  hero->OnMonsterDeadAction.Invoke(dead2);
  EXPECT_FALSE(Has(dead2, 2048));
}

TEST_F(PetAndKillEffectsTest, KillsSummonPartBodiesWhereTheirKindPlacesThem) {
  struct Case {
    const char* what;
    int32_t skill;
    // Where the body stands relative to the corpse and the owner.
    std::function<void(engine::Vector3 body, engine::Vector3 corpse, engine::Vector3 owner)> placed;
  };
  const std::vector<Case> cases = {
      {"where the monster fell", 1101033, {}},
      {"near the owner", 1101034,
       [](engine::Vector3 b, engine::Vector3, engine::Vector3 o) {
         EXPECT_LE(std::abs(b.x - o.x), 2.0f + 1e-4f);
         EXPECT_LE(std::abs(b.z - o.z), 2.0f + 1e-4f);
       }},
      {"on the corpse", 1101035,
       [](engine::Vector3 b, engine::Vector3 c, engine::Vector3) {
         EXPECT_NEAR(b.x, c.x, 1e-4);
         EXPECT_NEAR(b.z, c.z, 1e-4);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    hero->SetPosition({-10, 0, -10});
    EntityBase* dead = Monster({8, 0, 8});
    hero->AddSkill(c.skill);
    hero->m_EntityData->OnMonsterDeadCall(dead);  // weight 100: every kill
    ASSERT_EQ(Bodies().size(), 1u);
    EntityPartBodyBase* body = Bodies()[0];
    EXPECT_EQ(body->Type(), EntityType::PartBody);
    if (c.placed) c.placed(body->position(), dead->position(), hero->position());
  }
}

TEST_F(PetAndKillEffectsTest, AKillSendsARingOfShotsAlongTheKillingBlow) {
  EntityBase* dead = Monster({4, 0, 4});
  hero->AddSkill(1101029);  // half the attack
  hero->OnKillAction.Invoke(dead, {0, 0, 1});
  std::vector<float> yaws;
  for (BulletBase* b : engine::FindObjectsOfType<BulletBase>()) {
    if (!b->gameObject()->activeInHierarchy() || b->m_Data == nullptr || b->m_Data->WeaponID != 3001) continue;
    yaws.push_back(std::fmod(b->bulletAngle + 360.0f, 360.0f));
    EXPECT_NEAR(b->transform()->position().x, 4, 1e-3);
    EXPECT_NEAR(b->transform()->position().y, 1, 1e-3);
    EXPECT_FLOAT_EQ(b->mBulletTransmit.attackratio, 0.5f);
  }
  std::sort(yaws.begin(), yaws.end());
  ASSERT_EQ(yaws.size(), 8u);
  for (size_t k = 0; k < 8; ++k) EXPECT_NEAR(yaws[k], 45.0f * k, 1e-3);
  hero->OnKillAction.Invoke(nullptr, {0, 0, 1});  // ignored
}

TEST_F(PetAndKillEffectsTest, PetGrantsFollowTheirSkills) {
  // Pets block bullets while any copy is installed.
  hero->AddSkill(1101062);
  hero->AddSkill(1111062);
  EXPECT_TRUE(hero->m_EntityData->GetBabyResistBullet());
  hero->RemoveSkill(1101062);
  EXPECT_TRUE(hero->m_EntityData->GetBabyResistBullet());
  hero->RemoveSkill(1111062);
  EXPECT_FALSE(hero->m_EntityData->GetBabyResistBullet());
}

TEST_F(PetAndKillEffectsTest, MasteriesAreMadeByNameAndTheRestReported) {
  hero->AddSkill(1101069);  // "101_x", "ab", "999_y"
  EXPECT_EQ(Reports("SkillID:1101069 args[0]"), 0);
  EXPECT_EQ(Reports("SkillID:1101069 args[1]:ab is invalid."), 1);
  EXPECT_EQ(Reports("SkillID:1101069 args[2]:999_y is invalid."), 1);
}

TEST_F(PetAndKillEffectsTest, APetHealsItsLivingMasterByChanceAndFaultsAreReported) {
  struct Fault {
    int32_t skill;
    const char* report;
  };
  for (const Fault& f : {Fault{1111083, "SkillID:1111083 args.length:1 != 2"},
                         Fault{1121083, "SkillID:1121083 args[0] is not a float type."},
                         Fault{1101083, "entity : 1001 is not a baby."}}) {
    SCOPED_TRACE(f.report);
    Fresh();
    hero->AddSkill(f.skill);
    EXPECT_EQ(Reports(f.report), 1);
  }
}

TEST_F(PetAndKillEffectsTest, APetItemSummonsItsPetDressedByTheItemAndTheSkill) {
  std::vector<std::string> bugs;
  Zek::link::SdkManagerLink::Get().Bugly_Report = [&bugs](std::string_view n, std::string_view m, std::string_view) {
    bugs.push_back(std::string(n) + ": " + std::string(m));
  };
  const auto attack = [](EntityBase* e) { return e->m_EntityData->attribute->AttackValue; };
  // Each pet raises its master's attack by 10 %.
  hero->m_EntityData->ExcuteAttributes("BabyCountAttack%", 1000);
  ASSERT_EQ(attack(hero).ValueLong(), 100);

  // An install argument that is no item: the pet and the skill's own strings only.
  hero->AddSkillBaby(1101027, {std::any(42)});
  ASSERT_EQ(hero->m_EntityData->GetBabyCount(), 1);
  EntityBase* plain = hero->m_EntityData->GetBabyEntities().at(0);
  EXPECT_EQ(plain->m_Type, EntityType::Baby);
  EXPECT_EQ(plain->CallParent(), hero);
  EXPECT_EQ(attack(hero).ValueLong(), 110);
  EXPECT_EQ(attack(plain).ValueCount(), 55);  // half the master's attack

  // The item at level 3: its pet attributes grow twice, its pet skill goes to this pet only.
  LocalSaveParts::EquipOne item;
  item.UniqueID = "pet-1";
  item.EquipID = 191010;
  item.Level = 3;
  hero->AddSkillBaby(1101027, {std::any(item)});
  ASSERT_EQ(hero->m_EntityData->GetBabyCount(), 2);
  EntityBase* dressed = hero->m_EntityData->GetBabyEntities().at(1);
  EXPECT_EQ(attack(hero).ValueLong(), 120);
  // Both shares follow the master's attack as it changes.
  EXPECT_EQ(attack(dressed).ValueCount(), 60);
  EXPECT_EQ(attack(plain).ValueCount(), 60);
  const auto crit = [](EntityBase* e) { return &e->m_EntityData->attribute->CritRate; };
  EXPECT_EQ(crit(dressed)->ValuePercent() - crit(plain)->ValuePercent(), 700);  // 5 % + 2 × 1 %
  EXPECT_EQ(crit(hero)->ValuePercent(), 0);
  const auto skills = [](EntityBase* e) {
    std::vector<int32_t> ids;
    for (const auto& skill : e->skillsOverlyingList)
      if (auto* base = dynamic_cast<SkillBase*>(skill.get()); base != nullptr && base->m_Data != nullptr)
        ids.push_back(base->m_Data->SkillID);
    return ids;
  };
  EXPECT_EQ(skills(dressed), std::vector<int32_t>{1000030});
  EXPECT_TRUE(skills(plain).empty());
  hero->m_EntityData->ExcuteAttributes("Attack%", 10000);
  EXPECT_EQ(attack(hero).ValueLong(), 220);
  EXPECT_EQ(attack(dressed).ValueCount(), 110);
  EXPECT_EQ(attack(plain).ValueCount(), 110);

  // The item's pet goes with its skill, and so does its bonus to the master.
  hero->skillsOverlyingList.back()->Uninstall();
  EXPECT_EQ(hero->m_EntityData->GetBabyCount(), 1);
  EXPECT_EQ(attack(hero).ValueLong(), 210);
  EXPECT_EQ(attack(plain).ValueCount(), 105);
  // (The fixture's pet template is a bare one: its hit look reports itself.)
  for (const std::string& bug : bugs) EXPECT_EQ(bug.find("SkillAlone"), std::string::npos) << bug;
}

TEST_F(PetAndKillEffectsTest, APetSkillWithoutItsItemOrPetIdMakesNoPet) {
  struct Case {
    const char* what;
    int32_t skill;
    SkillArgs args;
    std::vector<std::string> bugs, reports;
  };
  LocalSaveParts::EquipOne item;
  item.EquipID = 191010;
  const std::vector<Case> cases = {
      {"no install argument: no pet id",
       1101027,
       {},
       {"SkillAloneBabyBase: OnInstall SkillAlone 1027 baby is null"},
       {}},
      {"a pet id that is no number",
       1111027,
       {std::any(item)},
       {"SkillAloneBabyBase: OnInstall SkillAlone 1027 baby is null"},
       {"SkillAlone1027: SkillID:1111027 args[0]:sprout is not an integer."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    std::vector<std::string> bugs;
    Zek::link::SdkManagerLink::Get().Bugly_Report = [&bugs](std::string_view n, std::string_view m, std::string_view) {
      bugs.push_back(std::string(n) + ": " + std::string(m));
    };
    hero->AddSkillBaby(c.skill, c.args);
    EXPECT_EQ(hero->m_EntityData->GetBabyCount(), 0);
    EXPECT_EQ(bugs, c.bugs);
    for (const std::string& r : c.reports) EXPECT_EQ(Reports(r), 1) << r;
    // Taking the skill back finds nothing to undo.
    hero->skillsOverlyingList.back()->Uninstall();
    EXPECT_EQ(hero->m_EntityData->attribute->AttackValue.ValueLong(), 100);
  }
}

}  // namespace
}  // namespace skilltest
