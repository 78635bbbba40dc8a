// Buffs reacting to hits and ticks: the poison's hand-over, the one-hit
// shield that removes itself inside the hit chain, the aura, speed from one
// weapon's hits and layers that vanish when hit, and the tag slow.
#include <gtest/gtest.h>

#include <vector>

#include "SkillsFixture.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/HitStruct.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SphereCollider.h"
#include "skills/BuffCtrl.h"
#include "tables/generated/Weapon_weapon.h"

namespace skilltest {
namespace {

class HitReactionBuffsTest : public SkillsTest {
 protected:
  static HitStruct Hit(EntityBase* source, int64_t value, const HitBulletStruct* bullet = nullptr) {
    HitStruct hit;
    hit.source = engine::Ref<EntityBase>(source);
    hit.real_hit = value;
    hit.bulletdata = bullet;
    return hit;
  }
  static EntityAttributeBase& A(EntityBase* e) { return *e->m_EntityData->attribute; }
};

TEST_F(HitReactionBuffsTest, ThePoisonHandsOverOnceAndTheShieldTakesOneHit) {
  EntityBase* source = Make(1001);
  EntityBase* holder = Make(3002);
  holder->SetHatredTarget(source);
  Send(holder, 2162, source);
  EXPECT_FALSE(holder->getBuffType(2163));
  StepSeconds(0.6f);
  EXPECT_TRUE(holder->getBuffType(2163));
  Remove(holder, 2163);
  StepSeconds(0.6f);
  EXPECT_FALSE(holder->getBuffType(2163));  // once only

  // The shield: heals pass, the first damaging hit is absorbed and the
  // shield is gone from inside the chain; the next hit lands.
  Send(holder, 2171, holder);
  struct Case {
    int64_t in, out;
    bool held;
  };
  for (const Case& c : {Case{50, 50, true}, Case{-100, 0, false}, Case{-100, -100, false}}) {
    EXPECT_EQ(holder->m_EntityAction->OnHittedWithData.Run(Hit(source, c.in)).real_hit, c.out);
    EXPECT_EQ(holder->getBuffType(2171), c.held);
  }
}

TEST_F(HitReactionBuffsTest, TheAuraHandsItsBuffToThoseWithinFour) {
  engine::PhysicsLayers& layers = engine::Physics::layers();
  layers.Reset();
  layers.SetLayerName(8, "Player");
  std::vector<EntityBase*> placed;
  for (float x : {0.0f, 3.5f, 4.5f}) {
    EntityBase* e = Make(3002);
    e->gameObject()->SetLayer(8);
    e->gameObject()->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
    e->SetPosition({x, 0, 0});
    release->Entity().Add(e);
    placed.push_back(e);
  }
  engine::Physics::SyncTransforms();
  Send(placed[0], 2176, placed[0]);
  StepSeconds(0.6f);
  EXPECT_EQ(HitsOn(placed[0]).size(), 1u);  // the tick's own amount on the holder
  EXPECT_FALSE(placed[0]->getBuffType(2177));
  EXPECT_TRUE(placed[1]->getBuffType(2177));
  EXPECT_FALSE(placed[2]->getBuffType(2177));
}

TEST_F(HitReactionBuffsTest, SpeedFromOneWeaponsHitsAndLayersThatVanishWhenHit) {
  EntityBase* hero = Make(1001);
  EntityBase* target = Make(3002);
  const int64_t move = A(hero).MoveSpeed.ValuePercent();
  TableTool::Weapon_weapon speedRow;
  speedRow.WeaponID = 1000247;
  TableTool::Weapon_weapon otherRow;
  otherRow.WeaponID = 1001;
  const HitBulletStruct speedShot{&speedRow, nullptr};
  const HitBulletStruct otherShot{&otherRow, nullptr};
  Send(hero, 2178, hero);
  struct Case {
    const HitBulletStruct* shot;
    int64_t level;
  };
  // Five percent per hit of the weapon, up to 25.
  for (const Case& c : {Case{&speedShot, 1}, Case{&otherShot, 1}, Case{nullptr, 1}, Case{&speedShot, 2},
                        Case{&speedShot, 3}, Case{&speedShot, 4}, Case{&speedShot, 5}, Case{&speedShot, 5}}) {
    hero->m_EntityAction->OnMakeHitWithData.Run(Hit(hero, -10, c.shot), target);
    EXPECT_EQ(A(hero).MoveSpeed.ValuePercent(), move + c.level * 500);
  }
  StepSeconds(2.05f);
  EXPECT_EQ(A(hero).MoveSpeed.ValuePercent(), move + 2500);
  StepSeconds(1.0f);  // three ticks without a hit
  EXPECT_EQ(A(hero).MoveSpeed.ValuePercent(), move);

  // Layers: 10 % attack and move speed a tick, up to four; a hurt takes all.
  EntityBase* other = Make(1001);
  const int64_t attack = A(other).Attack_Value.ValuePercent();
  const int64_t speed = A(other).MoveSpeed.ValuePercent();
  Send(other, 2187, other);
  StepSeconds(5.05f);
  EXPECT_EQ(A(other).Attack_Value.ValuePercent(), attack + 4000);
  EXPECT_EQ(A(other).MoveSpeed.ValuePercent(), speed + 4000);
  other->Event_OnHitted.Invoke();
  EXPECT_EQ(A(other).Attack_Value.ValuePercent(), attack);
  StepSeconds(1.0f);
  EXPECT_EQ(A(other).Attack_Value.ValuePercent(), attack + 1000);
}

}  // namespace
}  // namespace skilltest
