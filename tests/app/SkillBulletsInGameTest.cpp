// The skills' own bullets in a running headless chapter: the cloud with a
// rotating beam keeps the content's fire beam 1056 at its node with its
// range and hit ratio, the beam turns 5 degrees a step and the cloud's end
// hands it back; the skills' delayed blast opens its hit only after its delay
// and then hurts every monster it covers; the thunder split skill sends its
// split balls chaining from the monsters of their places.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <cmath>
#include <utility>
#include <vector>

#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "skills/effects/SkillCreateBase.h"
#include "tables/Weapon_weapon.h"
#include "weapons/Bullet1056.h"
#include "weapons/BulletDecorate5485.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/DroneBullets.h"

namespace {

class SkillBulletsInGameTest : public InGameFixture {};

TEST_F(SkillBulletsInGameTest, TheCloudKeepsItsTurningBeamAndHandsItBack) {
  EntityHero* hero = Hero();
  engine::GameObject* cloud = engine::GameObject::Create("cloud").Get();
  engine::GameObject::Create("child").Get()->transform()->SetParent(cloud->transform(), false);
  cloud->transform()->SetPosition(hero->position());
  auto* create = cloud->AddComponent<SkillCreate1012>();
  create->Init(hero, {"5", "6", "2"});
  ASSERT_NE(create->bullet.Get(), nullptr);
  auto* beam = create->bullet->GetComponent<Bullet1056>();
  ASSERT_NE(beam, nullptr);
  EXPECT_FLOAT_EQ(beam->range, 6);
  EXPECT_EQ(beam->mBulletTransmit.GetAttack(),
            static_cast<int64_t>(std::trunc(2.0 * static_cast<double>(hero->m_EntityData->GetAttackBase()))));
  ASSERT_NE(beam->line, nullptr);  // the model's beam line
  // Once the run steps its bullets, 5 degrees a step.
  const float first = beam->bulletAngle;
  ASSERT_TRUE(StepUntil([&] { return beam->bulletAngle != first; }, 120));
  const float before = beam->bulletAngle;
  Step(1);
  EXPECT_NEAR(beam->bulletAngle - before, 5, 1e-3);
  EXPECT_EQ(beam->line->positionCount(), 2);
  create->Deinit();
  EXPECT_FALSE(beam->GetInit());
  EXPECT_EQ(create->bullet.Get(), nullptr);
  EXPECT_EQ(Problems("1056"), 0);
}

// The blast covers every monster near the one it is made on; each of them
// loses HP once the window opens, not only one of them.
TEST_F(SkillBulletsInGameTest, TheSkillsDelayedBlastOpensItsHitBoxAfterItsDelayAndHurtsAllItCovers) {
  EntityMonsterBase* target = Monster();
  ASSERT_NE(target, nullptr);
  ASSERT_TRUE(StepUntil([&] { return Monsters().size() >= 2; }, 600));
  // The room's monsters gathered on the blast's spot, each with its HP now.
  std::vector<std::pair<EntityMonsterBase*, int64_t>> covered;
  for (EntityMonsterBase* m : Monsters()) {
    m->SetPosition(target->position());
    covered.emplace_back(m, m->m_EntityData->CurrentHP);
  }
  BulletBase* made = BulletPools::Bullet().CreateBoomBullet2(Hero(), target->position(), 1, 3, 0, 1, true);
  auto* blast = dynamic_cast<Bullet90300802*>(made);
  ASSERT_NE(blast, nullptr);
  EXPECT_FALSE(blast->bBoxEnable);  // not yet
  // Its hit box opens 0.1 s of game time after it was made.
  const float made_at = Now();
  ASSERT_TRUE(StepUntil([&] { return blast->bBoxEnable; }, 120));
  EXPECT_NEAR(Now() - made_at, 0.1f, 0.02f);
  EXPECT_TRUE(blast->GetInit());
  for (const auto& [m, hp] : covered) {
    EXPECT_LT(m->m_EntityData->CurrentHP, hp) << m->gameObject()->name();
  }
  EXPECT_EQ(Problems("90300802"), 0);
}

// A thunder ball of the hero that hits a monster, with the split skill
// learnt and more monsters about, leaves three split balls 5486 at the hit
// monster, each flying its chaining flight from the monster of its place.
TEST_F(SkillBulletsInGameTest, TheThunderSplitSkillSendsItsBallsChainingOn) {
  ASSERT_TRUE(StepUntil([&] { return Monsters().size() >= 2; }, 600));
  EntityHero* hero = Hero();
  hero->AddSkill(1102043);
  EntityMonsterBase* target = Monsters().front();
  const engine::Vector3 at = target->position();
  const engine::Vector3 from = hero->position();
  const float yaw = Zek::Util::Utils::getAngle(at.x - from.x, at.z - from.z);
  ASSERT_NE(BulletPools::Bullet().CreateBullet(hero, 5485, from + engine::Vector3(0, 0.5f, 0), yaw), nullptr);
  std::vector<GameAI::AIBulletDecorate::BulletDecorate5486*> split;
  ASSERT_TRUE(StepUntil(
      [&] {
        split.clear();
        for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
          if (b->GetInit() && b->m_Data != nullptr && b->m_Data->WeaponID == 5486)
            split.push_back(b->gameObject()->GetComponent<GameAI::AIBulletDecorate::BulletDecorate5486>());
        return split.size() >= 3;
      },
      300));
  for (auto* flight : split) {
    ASSERT_NE(flight, nullptr);
    EXPECT_TRUE(flight->Flying());
    EXPECT_NE(flight->startEntity.Get(), nullptr);
  }
  EXPECT_EQ(Problems("5486"), 0);
}

}  // namespace
