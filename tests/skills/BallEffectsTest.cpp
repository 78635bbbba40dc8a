// The element-ball upgrades on live entities with their table rows: the
// single-copy effects hook only for the run's first installation, the ball
// messages are rewritten while the effects are installed (and no longer
// after), the ice-ball hits mark enemies and tell bosses and elites apart,
// the split group of the thunder balls, the tags and attack that follow the
// number of ball kinds, the ring ball's growing bonus per shot and the fire
// balls' critical bonus given back with the effect.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/HitStruct.h"
#include "fmt/format.h"
#include "framework/events/EventCenter.h"
#include "framework/events/Msgs.h"
#include "skills/BuffCtrl.h"
#include "skills/effects/SkillAlone2038_2053.h"
#include "skills/messages/SkillMessages.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"

namespace skilltest {
namespace {

namespace Msgs = GameEvents::Msgs;
using GameEvents::EventCenter;

class BallEffectsTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    hero = Make(1001);
  }
  // The owner's outgoing chain on one hit of the owner.
  static HitStruct Deal(EntityBase* from, EntityBase* to, int64_t value, EElementType element,
                        const HitBulletStruct* bullet = nullptr) {
    HitStruct hit;
    hit.source = engine::Ref<EntityBase>(from);
    hit.before_hit = hit.real_hit = value;
    hit.element = element;
    hit.bulletdata = bullet;
    return from->m_EntityAction->OnMakeHitWithData.Run(hit, to);
  }

  EntityBase* hero = nullptr;
};

TEST_F(BallEffectsTest, ASingleCopyEffectHooksOnlyForItsFirstInstallationInARun) {
  EntityBase* monster = Make();
  auto thunder = [&] { return Deal(hero, monster, -100, EElementType::eThunder).real_hit; };
  hero->AddSkill(1102042);
  hero->AddSkill(1112042);  // a second skill with the same effect
  EXPECT_EQ(thunder(), -150);
  EXPECT_EQ(Deal(hero, monster, -100, EElementType::eFire).real_hit, -100);
  EXPECT_EQ(Deal(hero, monster, 40, EElementType::eThunder).real_hit, 40);      // a heal
  EXPECT_EQ(Deal(monster, hero, -100, EElementType::eThunder).real_hit, -100);  // not the owner's chain
  // Another source's hit passing the owner's chain is not the owner's.
  {
    HitStruct hit;
    hit.source = engine::Ref<EntityBase>(monster);
    hit.real_hit = -100;
    hit.element = EElementType::eThunder;
    EXPECT_EQ(hero->m_EntityAction->OnMakeHitWithData.Run(hit, monster).real_hit, -100);
  }
  // The first installation goes: the second never hooked, nor does a new one.
  hero->RemoveSkill(1102042);
  EXPECT_EQ(thunder(), -100);
  hero->RemoveSkill(1112042);
  hero->AddSkill(1112042);
  EXPECT_EQ(thunder(), -100);
  // A new run clears the hub: the next first installation hooks again.
  hero->RemoveSkill(1112042);
  EventCenter::Clear();
  hero->AddSkill(1102042);
  EXPECT_EQ(thunder(), -150);
}

TEST_F(BallEffectsTest, TheBallMessagesAreRewrittenWhileTheEffectIsInstalled) {
  struct Case {
    int32_t skill;
    std::function<std::string()> send;  // dispatches a fresh message and tells its fields
  };
  auto ice = [] {
    Msgs::MsgOnSkillBeforeIceBall m;
    m.bulletCount = 1;
    m.damageMul = 0.7f;
    EventCenter::Dispatch(m);
    return fmt::format("count {} mul {}", m.bulletCount, m.damageMul);
  };
  auto thunderBall = [] {
    Msgs::MsgOnSkillBeforeThunderBall m;
    m.bulletCount = 1;
    EventCenter::Dispatch(m);
    return fmt::format("count {} split {}", m.bulletCount, m.isSplitMode);
  };
  auto thunderHit = [] {
    Msgs::MsgOnSkillThunderBallBeforeHitEnemy m;
    m.damageReduce = 0.4f;
    m.dizziness = m.dizzinessTime = m.dizzinessAttenuate = 9;
    EventCenter::Dispatch(m);
    return fmt::format("reduce {} dizzy {} {} {}", m.damageReduce, m.dizziness, m.dizzinessTime, m.dizzinessAttenuate);
  };
  auto bomb = [] {
    Msgs::MsgOnBeforeSimpleFire3Bomb m;
    m.radius = 1;
    EventCenter::Dispatch(m);
    return fmt::format("radius {}", m.radius);
  };
  const Case cases[] = {
      {1102039, ice},          // the multiplier becomes the skill's 2
      {1102041, ice},          // four balls
      {1102046, thunderBall},  // the skill's five balls
      {1102043, thunderBall},  // split mode
      {1102044, thunderHit},   // the effect row's stun values
      {1102045, thunderHit},   // no damage reduction
      {1102049, bomb},
  };
  const std::vector<std::string> expected = {
      "count 1 mul 2",
      "count 4 mul 0.7",
      "count 5 split false",
      "count 1 split true",
      "reduce 0.4 dizzy 0.3 1.5 0.1",
      "reduce 0 dizzy 9 9 9",
      "radius 2.5",
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.skill);
    EventCenter::Clear();
    const std::string plain = c.send();
    hero->AddSkill(c.skill);
    EXPECT_EQ(c.send(), expected[i]);
    hero->RemoveSkill(c.skill);
    EXPECT_EQ(c.send(), plain);
  }
}

TEST_F(BallEffectsTest, MoreThunderBallsAlsoSlowTheHeldThunderCheck) {
  Send(hero, 2175, hero);
  BuffAloneBase* check = Buffs(hero)->GetBuff(2175);
  ASSERT_NE(check, nullptr);
  ASSERT_EQ(check->mEffects.size(), 1u);
  EXPECT_FLOAT_EQ(check->mEffects[0].updatetime, 0.5f);
  hero->AddSkill(1102046);
  EXPECT_FLOAT_EQ(check->mEffects[0].updatetime, 1.5f);
}

TEST_F(BallEffectsTest, IceBallHitsMarkTheirTargetAndTellBossesAndElitesApart) {
  TableTool::Weapon_weapon iceRow;
  iceRow.WeaponID = 5483;
  TableTool::Weapon_weapon otherRow;
  otherRow.WeaponID = 1001;
  const HitBulletStruct iceBall{&iceRow, nullptr};
  const HitBulletStruct arrow{&otherRow, nullptr};
  std::vector<std::pair<EntityBase*, bool>> told;
  struct Listener {
    std::vector<std::pair<EntityBase*, bool>>* told;
    void On(Msgs::MsgOnSkillIceBallHitEnemy& m) { told->emplace_back(m.targetEntity, m.isHitBossOrElite); }
  } listener{&told};
  EventCenter::AddEventListener<Msgs::MsgOnSkillIceBallHitEnemy>(
      Msgs::MsgOnSkillIceBallHitEnemy::kEventName,
      engine::Callback<void(Msgs::MsgOnSkillIceBallHitEnemy&)>(&listener, &Listener::On));
  hero->AddSkill(1102038);
  struct Case {
    int32_t charId;
    const HitBulletStruct* bullet;
    int64_t value;
    bool flag;
    bool marked;
  };
  const Case cases[] = {
      {5018, &iceBall, -50, true, true},   // a boss
      {3002, &iceBall, -50, false, true},  // a soldier
      {5018, &arrow, -50, false, false},   // another weapon
      {5018, nullptr, -50, false, false},  // no bullet
      {5018, &iceBall, 30, false, false},  // a heal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.charId);
    told.clear();
    EntityBase* target = Make(c.charId);
    EXPECT_EQ(Deal(hero, target, c.value, EElementType::eIce, c.bullet).real_hit, c.value);
    ASSERT_EQ(told.size(), 1u);  // every hit is told
    EXPECT_EQ(told[0].first, target);
    EXPECT_EQ(told[0].second, c.flag);
    EXPECT_EQ(target->getBuffType(1047), c.marked);
  }
}

TEST_F(BallEffectsTest, TheThunderSplitGroupFollowsTheNumberOfNearestEnemies) {
  std::vector<EntityBase*> e;
  for (int i = 0; i < 4; ++i) e.push_back(Make());
  using V = std::vector<EntityBase*>;
  const std::vector<std::pair<V, V>> cases = {
      {{}, {}},
      {{e[0]}, {e[0]}},
      {{e[0], e[1]}, {e[1], e[1], e[1]}},
      {{e[0], e[1], e[2]}, {e[1], e[1], e[2]}},
      {{e[0], e[1], e[2], e[3]}, {e[1], e[2], e[3]}},
  };
  for (const auto& [nearest, group] : cases) EXPECT_EQ(SkillAlone2043::SplitGroup(nearest), group) << nearest.size();
}

TEST_F(BallEffectsTest, ElementTagsAndAttackFollowTheNumberOfBallKinds) {
  auto& balls = hero->m_EntityAction->heroBalls;
  EntityData& d = *hero->m_EntityData;
  const int64_t attack = d.attribute->AttackValue.ValueLong();
  auto added = [&] {
    Msgs::MSGOnAfterAddEncircleBall m;
    EventCenter::Dispatch(m);
  };
  balls["FireBall"];
  hero->AddSkill(1102052);
  hero->AddSkill(1102053);
  for (const char* tag : {"FireDamage", "IceDamage", "ThunderDamage", "PoisonDamage"}) {
    EXPECT_FLOAT_EQ(d.GetTagPercent(tag), d.GetTagPercent("FireDamage")) << tag;
  }
  const float one = d.GetTagPercent("FireDamage");
  EXPECT_GT(one, 0);
  EXPECT_EQ(d.attribute->AttackValue.ValueLong(), attack * 115 / 100);
  balls["IceBall"];
  added();
  EXPECT_FLOAT_EQ(d.GetTagPercent("ThunderDamage"), 2 * one);  // -30 then +60
  EXPECT_EQ(d.attribute->AttackValue.ValueLong(), attack * 130 / 100);
  added();  // the same count changes nothing
  EXPECT_FLOAT_EQ(d.GetTagPercent("ThunderDamage"), 2 * one);
  // Uninstalling takes back what is still applied.
  hero->RemoveSkill(1102052);
  hero->RemoveSkill(1102053);
  EXPECT_FLOAT_EQ(d.GetTagPercent("IceDamage"), 0);
  EXPECT_EQ(d.attribute->AttackValue.ValueLong(), attack);
}

TEST_F(BallEffectsTest, RingBallsHitTheSameEnemyHarderEachTimeAndAReusedBallStartsAfresh) {
  TableTool::Weapon_weapon ringRow;
  ringRow.WeaponID = 1000249;
  TableTool::Weapon_weapon otherRow;
  otherRow.WeaponID = 1001;
  BulletBase* ball = engine::GameObject::Create("ring ball")->AddComponent<BulletBase>();
  ball->m_Data = &ringRow;
  ball->bulletids = 7;
  BulletTransmit& shot = ball->mBulletTransmit;
  shot.SetEntityAttackRatio(1.5f);
  EntityBase* a = Make();
  EntityBase* b = Make();
  hero->AddSkill(1102051);
  auto touch = [&](EntityBase* e) {
    hero->m_EntityAction->OnBulletContactEntity.Invoke(ball, e);
    return shot.GetEntityAttackRatio();
  };
  EXPECT_FLOAT_EQ(touch(a), 1.5f);   // the first contact remembers the enemy
  EXPECT_FLOAT_EQ(touch(a), 1.55f);  // then 0.05, 0.10, ... more
  EXPECT_FLOAT_EQ(touch(a), 1.65f);
  EXPECT_FLOAT_EQ(touch(b), 1.5f);  // another enemy starts over
  EXPECT_FLOAT_EQ(touch(b), 1.55f);
  // The pool hands the ball out again as a new shot: no bonus carried over.
  ball->bulletids = 8;
  shot.SetEntityAttackRatio(1.5f);
  EXPECT_FLOAT_EQ(touch(b), 1.5f);
  EXPECT_FLOAT_EQ(touch(b), 1.55f);
  // Other bullets and the removed effect change nothing.
  ball->m_Data = &otherRow;
  EXPECT_FLOAT_EQ(touch(b), 1.55f);
  ball->m_Data = &ringRow;
  hero->RemoveSkill(1102051);
  EXPECT_FLOAT_EQ(touch(b), 1.55f);
}

TEST_F(BallEffectsTest, FireBallsHeldAtInstallCritHarderUntilTheEffectGoes) {
  BulletBase* held = engine::GameObject::Create("fire ball")->AddComponent<BulletBase>();
  held->bulletids = 3;
  BulletBase* reused = engine::GameObject::Create("fire ball two")->AddComponent<BulletBase>();
  reused->bulletids = 4;
  auto& balls = hero->m_EntityAction->heroBalls;
  balls["FireBall"] = {held, reused};
  hero->AddSkill(1102050);
  EXPECT_FLOAT_EQ(held->mBulletTransmit.GetBulletCritValue(), 0.5f);
  EXPECT_FLOAT_EQ(reused->mBulletTransmit.GetBulletCritValue(), 0.5f);
  // A ball made later is not touched.
  BulletBase* later = engine::GameObject::Create("fire ball three")->AddComponent<BulletBase>();
  balls["FireBall"].push_back(later);
  // One ball went back to the pool and came out as a new shot.
  reused->bulletids = 9;
  reused->mBulletTransmit.SetBulletCritValue(0);
  hero->RemoveSkill(1102050);
  EXPECT_FLOAT_EQ(held->mBulletTransmit.GetBulletCritValue(), 0);
  EXPECT_FLOAT_EQ(reused->mBulletTransmit.GetBulletCritValue(), 0);
  EXPECT_FLOAT_EQ(later->mBulletTransmit.GetBulletCritValue(), 0);
}

}  // namespace
}  // namespace skilltest
