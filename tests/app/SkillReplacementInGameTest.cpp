// Skill replacement, active-skill upgrades and the strikes used on learning,
// learned by the hero of a running headless chapter through the game's own
// skill install: what the hero ends up holding, and the knock-back, buffs
// and landing bullet the strikes give the run's monsters.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/BuffCtrlBase.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "entities/EntityType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"

namespace {

class SkillReplacementInGameTest : public InGameFixture {
 protected:
  // The hero's bullets of that id in flight.
  static std::vector<BulletBase*> Bullets(int32_t bulletId) {
    std::vector<BulletBase*> out;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->BulletID == bulletId && b->GetEntity() == Hero() && b->gameObject()->activeInHierarchy()) out.push_back(b);
    return out;
  }
};

bool Holds(const EntityBase& e, int32_t skillId) { return e.skillsList.count(skillId) != 0; }

TEST_F(SkillReplacementInGameTest, ReplacementsAndUpgradesChangeWhatIsLearned) {
  EntityHero* hero = Hero();
  // 1101115 learns 1101140 in place of 1101138; other ids stay themselves.
  hero->AddSkill(1101115);
  hero->AddSkill(1101138);
  EXPECT_FALSE(Holds(*hero, 1101138));
  EXPECT_TRUE(Holds(*hero, 1101140));
  hero->RemoveSkill(1101140);
  hero->RemoveSkill(1101115);
  hero->AddSkill(1101138);
  EXPECT_TRUE(Holds(*hero, 1101138));  // the replacement left with its skill
  hero->RemoveSkill(1101138);
  // With two replacements the last one learned answers alone: 1101138 stays
  // itself while 1107001 becomes 1107002.
  hero->AddSkill(1101115);
  hero->AddSkill(1201115);
  hero->AddSkill(1101138);
  hero->AddSkill(1107001);
  EXPECT_TRUE(Holds(*hero, 1101138));
  EXPECT_TRUE(Holds(*hero, 1107002));
  EXPECT_FALSE(Holds(*hero, 1107001));
  for (int32_t id : {1101138, 1107002, 1201115, 1101115}) hero->RemoveSkill(id);

  // Upgrades fold: A to B, then B to C, keeps A to C; an unrelated X to Y
  // stays under X; learning A then installs C.
  ASSERT_TRUE(hero->activeSkillDict.empty());
  hero->AddSkill(1101133);
  EXPECT_EQ(hero->activeSkillDict, (std::map<int32_t, int32_t>{{1101138, 1101140}}));
  hero->AddSkill(1201133);
  EXPECT_EQ(hero->activeSkillDict, (std::map<int32_t, int32_t>{{1101138, 1102042}}));
  hero->AddSkill(1301133);
  EXPECT_EQ(hero->activeSkillDict, (std::map<int32_t, int32_t>{{1101138, 1102042}, {1107001, 1107002}}));
  hero->AddSkill(1101138);
  EXPECT_TRUE(Holds(*hero, 1102042));
  EXPECT_FALSE(Holds(*hero, 1101138));
  // Unlearning an upgrade takes back its own entry; the hook stays for the
  // others and never outlives the hero's map.
  hero->RemoveSkill(1301133);
  EXPECT_EQ(hero->activeSkillDict, (std::map<int32_t, int32_t>{{1101138, 1102042}}));
  hero->RemoveSkill(1101133);
  hero->AddSkill(1107001);
  EXPECT_TRUE(Holds(*hero, 1107001));
}

TEST_F(SkillReplacementInGameTest, StrikesOnLearningHitTheSectorAheadAndDropABullet) {
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  // The monster 1.5 ahead of the hero's body; every other monster far away.
  for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
    if (m != monster) m->transform()->SetPosition(hero->position() + engine::Vector3{60, 0, 60});
  const engine::Vector3 ahead = hero->child->transform()->forward();
  monster->transform()->SetPosition(hero->position() + ahead * 1.5f);
  monster->m_EntityData->ExcuteAttributes("HPMax", 100000);
  monster->m_EntityData->Reborn();
  EXPECT_FALSE(monster->BuffCtrl()->CheckBuffByID(1012));
  hero->AddSkill(1101116);
  EXPECT_EQ(hero->State(), EntityState::Skill);
  // The strike lands 0.13 s into the skill action.
  const float learned = Now();
  while (Now() - learned < 1.0f && !monster->BuffCtrl()->CheckBuffByID(1012)) Step();
  EXPECT_TRUE(monster->BuffCtrl()->CheckBuffByID(1012));
  EXPECT_TRUE(monster->BuffCtrl()->CheckBuffByID(1002));
  EXPECT_GE(Now() - learned, 0.13f - 1e-3f);

  // 1136: the same strike, and bullet 5426 from the hero's pool at most
  // 4.5 ahead (never past the outer wall).
  const engine::Vector3 from = hero->position();
  hero->AddSkill(1101136);
  const std::vector<BulletBase*> landed = Bullets(5426);
  ASSERT_EQ(landed.size(), 1u);
  const engine::Vector3 at = landed[0]->transform()->position();
  const float dx = at.x - from.x, dz = at.z - from.z;
  EXPECT_LE(std::sqrt(dx * dx + dz * dz), 4.5f + 1e-3f);
  EXPECT_GT(std::sqrt(dx * dx + dz * dz), 0.0f);
}

}  // namespace
