// The level-up companions of the later chapters in a chapter-6 run of the
// installed game: every pet, drone and part-body skill of the shipped pool
// is open in the run's level-up pool; learning it, as the skill choice does,
// brings its companion, driven by the AI of its number: a pet or drone
// beside the hero that fires at the room's monsters, or a part body that a
// monster the hero kills may leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "InGameFixture.h"
#include "ai/AIBase.h"
#include "entities/EntityBabyBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "entities/EntityPartBodyBase.h"
#include "platform/core/GameObject.h"
#include "skills/effects/SkillAloneBabyBase.h"
#include "tables/Character_Char.h"
#include "tables/generated/LocalModels.h"
#include "weapons/BulletBase.h"

namespace {

struct Companion {
  int32_t skill;
  int32_t character;
};

void PrintTo(const Companion& c, std::ostream* out) { *out << "skill " << c.skill << " character " << c.character; }

// The effects that bring a companion: a pet at the side, and the part bodies
// where a monster fell, circling the owner and on the corpse.
constexpr int32_t kPetEffect = 1217;
constexpr int32_t kPartBodyEffects[] = {1033, 1034, 1035};

class CompanionsInGameTest : public InGameFixture, public ::testing::WithParamInterface<Companion> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame({"--chapter", "6"}));
    StepUntilHeroAndMonster();
    ASSERT_NE(Hero(), nullptr);
    Hero()->m_EntityData->Modify_Invincible(true);
  }
  void TearDown() override {
    if (EntityHero* hero = Hero()) hero->m_EntityData->Modify_Invincible(false);
    InGameFixture::TearDown();
  }
  // The companion of the character id the hero has made, or none.
  template <class T>
  static T* CompanionOf(int32_t character) {
    for (T* e : engine::FindObjectsOfType<T>())
      if (e->ClassID == character && e->GetParent() == Hero()) return e;
    return nullptr;
  }
  static int BulletsOf(const EntityBase* shooter) {
    int n = 0;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->GetEntity() == shooter) ++n;
    return n;
  }
};

TEST_P(CompanionsInGameTest, TheLevelUpSkillBringsItsCompanionWhichItsAIDrives) {
  const Companion& c = GetParam();
  auto& tables = TableTool::LocalModelManager::Instance();
  // The shipped rows: the pool opens the skill from chapter 6 on, and the
  // skill's effect brings this character.
  const auto* slot = tables.Skill_slotin()->GetBeanById(c.skill);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->UnlockStage, 6);
  EXPECT_GT(slot->Weight, 0);
  const auto* skill = tables.Skill_skill()->GetBeanById(c.skill);
  ASSERT_NE(skill, nullptr);
  ASSERT_EQ(skill->Effects.size(), 1u);
  const bool pet = skill->Effects[0] == kPetEffect;
  const bool partBody = std::find(std::begin(kPartBodyEffects), std::end(kPartBodyEffects), skill->Effects[0]) !=
                        std::end(kPartBodyEffects);
  ASSERT_TRUE(pet || partBody) << skill->Effects[0];
  ASSERT_FALSE(skill->Args.empty());
  EXPECT_EQ(skill->Args[0], pet ? std::to_string(c.character) : "CallID + " + std::to_string(c.character));
  const auto* row = tables.Character_Char()->GetBeanById(c.character);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->TypeID, pet ? 31 : 32);

  EntityHero* hero = Hero();
  const std::vector<int32_t>& pool = hero->mSkillList;
  EXPECT_NE(std::find(pool.begin(), pool.end(), c.skill), pool.end()) << "not in chapter 6's level-up pool";
  hero->LearnSkill(c.skill);
  const std::string ai = "AI" + std::to_string(c.character);

  if (pet) {
    EntityBabyBase* made = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (made = CompanionOf<EntityBabyBase>(c.character)) != nullptr; }, 120));
    ASSERT_NE(made->GetAI(), nullptr);
    EXPECT_EQ(made->GetAI()->mTypeName, ai);
    // It fires at the room's monsters.
    EXPECT_TRUE(StepUntil([&] { return BulletsOf(made) > 0; }, 1800)) << ai << " never fired";
  } else {
    // The part body comes with a share of the hero's kills.
    EntityPartBodyBase* made = nullptr;
    auto found = [&] { return (made = CompanionOf<EntityPartBodyBase>(c.character)) != nullptr; };
    for (int kill = 0; kill < 40 && !found(); ++kill) {
      StepUntil([] { return Monster() != nullptr; }, 3000);
      if (EntityMonsterBase* m = Monster()) m->ChangeHPMust(hero, -m->m_EntityData->MaxHP * 10);
      Step(2);
    }
    ASSERT_NE(made, nullptr) << "no part body " << c.character << " after 40 kills";
    ASSERT_NE(made->GetAI(), nullptr);
    EXPECT_EQ(made->GetAI()->mTypeName, ai);
    EXPECT_FALSE(made->GetAI()->GetActionList().empty());
  }
  EXPECT_EQ(Problems("BabyNode"), 0);
  EXPECT_EQ(Problems("PartBodyNode"), 0);
  EXPECT_EQ(Problems("has no AI class"), 0);
}

// A pet skill that names a pet with no template is told once by the pet's
// id and template, makes no pet, and the run goes on.
class CompanionBadInputInGameTest : public InGameFixture {};

// The pet effect on the hero, as its skill installs it.
struct PetEffect : SkillAloneBabyBase {
  explicit PetEffect(EntityBase* owner) { m_Entity = owner; }
};

TEST_F(CompanionBadInputInGameTest, APetWithoutATemplateIsToldOnceAndMakesNothing) {
  EntityHero* hero = Hero();
  const size_t before = engine::FindObjectsOfType<EntityBabyBase>().size();
  for (int i = 0; i < 2; ++i) {
    PetEffect effect(hero);
    effect.mBabyID = 2998;
    effect.OnInstall();
    EXPECT_EQ(effect.baby.Get(), nullptr);
  }
  EXPECT_EQ(Problems("pet 2998 has no template Game/Baby/BabyNode2998"), 1);
  EXPECT_EQ(engine::FindObjectsOfType<EntityBabyBase>().size(), before);
  Step(30);
  EXPECT_NE(Hero(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Shipped, CompanionsInGameTest,
                         ::testing::Values(Companion{1112002, 2002}, Companion{1112003, 2003}, Companion{1112004, 2004},
                                           Companion{1112005, 2005}, Companion{1112006, 2006}, Companion{1112007, 2007},
                                           Companion{1112008, 2008}, Companion{1112009, 2009}, Companion{1112010, 2010},
                                           Companion{1112011, 2011}, Companion{1112012, 2012}, Companion{1112031, 2031},
                                           Companion{1112032, 2032}, Companion{1112033, 2033}, Companion{1112034, 2034},
                                           Companion{1112036, 2036}, Companion{1113801, 1801}, Companion{1113802, 1802},
                                           Companion{1113803, 1803}, Companion{1113804, 1804}, Companion{1113805, 1805},
                                           Companion{1113806, 1806}, Companion{1113807, 1807}),
                         [](const ::testing::TestParamInfo<Companion>& p) {
                           return "Skill" + std::to_string(p.param.skill);
                         });

}  // namespace
