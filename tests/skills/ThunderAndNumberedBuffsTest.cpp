// The thunder chain (targets in query order, the jump cap of the row's
// arguments, fixed and attack-ratio amounts, the command's multiplier, the
// lines and the sound), 6001's strike on everything in its radius, plain
// extra damage, and each numbered buff of kills, auras, tag bonuses,
// shields and heals against its table row.
#include <gtest/gtest.h>

#include <cmath>

#include "SkillsFixture.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SphereCollider.h"
#include "skills/BuffCtrl.h"
#include "skills/buffs/BuffAlone6001_6004.h"

namespace skilltest {
namespace {

class AreaBuffTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    engine::PhysicsLayers& layers = engine::Physics::layers();
    layers.Reset();
    layers.SetLayerName(8, "Player");
    manager = &release->Entity();
  }
  EntityBase* Place(int32_t charId, engine::Vector3 p) {
    EntityBase* e = Make(charId);
    e->gameObject()->SetLayer(8);
    e->gameObject()->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
    e->SetPosition(p);
    manager->Add(e);
    engine::Physics::SyncTransforms();
    return e;
  }
  // The hit the numbers make of a thunder amount.
  int64_t Amount(EntityBase* target, EntityBase* source, int32_t id, float amount) {
    const size_t before = hits.size();
    target->m_EntityData->ExcuteBuffs(source, id, "Att_Thunder", amount);
    const int64_t v = hits.size() > before ? hits.back().value : 0;
    hits.resize(before);
    return v;
  }
  EntityManager* manager = nullptr;
};

TEST_F(AreaBuffTest, ThunderChainsToTheFirstListedUpToItsArgumentCount) {
  EntityBase* source = Make(3002, 100);
  EntityBase* owner = Place(3002, {0, 0, 0});
  for (float x : {1.0f, 1.5f, 2.0f, 2.5f}) Place(3002, {x, 0, 0});
  Place(3002, {9, 0, 0});  // beyond the range
  const std::vector<EntityBase*> listed = EntityManager::CurrentRoundEntities(*owner, 3);
  ASSERT_EQ(listed.size(), 4u);

  struct Case {
    int32_t id;
    std::vector<float> args;
    int64_t first, second;
  };
  const Case cases[] = {
      {300, {}, -20, -20},   // OtherFixedDamage - 20, two jumps
      {300, {2}, -40, -40},  // the command's multiplier
      {301, {}, Amount(listed[0], source, 301, -0.5f * 100), Amount(listed[1], source, 301, -0.3f * 100)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    hits.clear();
    ClearShown();
    Send(owner, c.id, source, c.args);
    EXPECT_TRUE(HitsOn(owner).empty());
    EXPECT_EQ(HitsOn(listed[0]), std::vector<int64_t>{c.first});
    EXPECT_EQ(HitsOn(listed[1]), std::vector<int64_t>{c.second});
    EXPECT_TRUE(HitsOn(listed[2]).empty());
    EXPECT_TRUE(HitsOn(listed[3]).empty());
    std::vector<std::pair<EntityBase*, EntityBase*>> chain{{owner, listed[0]}, {listed[0], listed[1]}};
    std::sort(chain.begin(), chain.end());
    EXPECT_EQ(Lines(), chain);
    EXPECT_EQ(ThunderSounds(), 1);
    EXPECT_EQ(Live("Effect/ThunderHit"), 2);
  }

  // No range: only the owner's own amounts (fixed, and a share of the
  // source's attack count), no line, no sound.
  hits.clear();
  ClearShown();
  Send(owner, 302, source);
  EXPECT_EQ(HitsOn(owner), (std::vector<int64_t>{-10, -50}));
  EXPECT_EQ(hits.size(), 2u);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(ThunderSounds(), 0);

  // 6001 strikes everything in its radius, whatever the argument count,
  // with its row's own look on each.
  hits.clear();
  ClearShown();
  Place(3002, {0, 0, 2.8f});
  Send(owner, 6001, source);
  EXPECT_EQ(hits.size(), 5u);
  for (const Hit& h : hits) EXPECT_EQ(h.value, -20);
  EXPECT_EQ(Live("Effect/Look"), 5 + 1);  // one on each struck entity, and the buff's own on its holder
  EXPECT_EQ(ThunderSounds(), 1);

  // A plain extra-damage row deals nothing.
  hits.clear();
  Send(owner, 303, source);
  EXPECT_TRUE(hits.empty());
}

TEST_F(AreaBuffTest, PulsesHandTheirBuffToTheOtherSideAroundTheHolder) {
  EntityBase* hero = Place(1001, {0, 0, 0});
  EntityBase* near = Place(3002, {2.9f, 0, 0});
  EntityBase* ring = Place(3002, {0, 0, 3.5f});
  EntityBase* beyond = Place(3002, {4.2f, 0, 0});
  EntityBase* out = Place(3002, {4.5f, 0, 0});
  EntityBase* friendHero = Place(1001, {1, 0, 0});
  Send(hero, 6004);  // Args {4, 0}: within 4, then 3 <= d <= 5
  EXPECT_FALSE(near->getBuffType(6005));
  EXPECT_TRUE(ring->getBuffType(6005));
  EXPECT_FALSE(beyond->getBuffType(6005));
  EXPECT_FALSE(out->getBuffType(6005));
  Send(hero, 6002);  // everything of the other side strictly within 4
  EXPECT_TRUE(near->getBuffType(6003));
  EXPECT_TRUE(ring->getBuffType(6003));
  EXPECT_FALSE(beyond->getBuffType(6003));
  EXPECT_FALSE(out->getBuffType(6003));
  EXPECT_FALSE(friendHero->getBuffType(6003));
  EXPECT_TRUE(hits.empty());  // the pulse replaces the amount
  auto* pulse = dynamic_cast<BuffAlone6004*>(Buffs(hero)->GetBuff(6004));
  ASSERT_NE(pulse, nullptr);
  EXPECT_FLOAT_EQ(pulse->range, 4);
  EXPECT_FLOAT_EQ(pulse->inRadius, 3);
  EXPECT_FLOAT_EQ(pulse->outRadius, 5);
}

using NumberedBuffTest = SkillsTest;

TEST_F(NumberedBuffTest, TagBonusesRoundHalfToEvenAndGoBackWithTheBuff) {
  struct Case {
    int32_t id;
    const char* tag;
    float percent;
    const char* attribute;  // the bonus expected, or none
  };
  const Case cases[] = {
      {7103, "EntryAttackSpeedBoost", 0.12f, "AttackSpeed% + 7"},
      {7103, "EntryAttackSpeedBoost", 0.05f, nullptr},
      {7103, "EntryAttackSpeedBoost", 0.125f, "AttackSpeed% + 7"},
      {7104, "EntryAttackBoost", 0.20f, "AttackValue% + 15"},
      {7105, "MissMasterAttack", 0.03f, "AttackValue% + 3"},
      {7106, "RebornAttack", 0.10f, nullptr},
      {7106, "RebornAttack", 0.135f, "AttackValue% + 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.percent));
    EntityBase* e = Make();
    e->m_EntityData->GetTagData(c.tag).percent = c.percent;
    EntityBase* expected = Make();
    if (c.attribute != nullptr) {
      ASSERT_TRUE(expected->m_EntityData->ExcuteAttributes(c.attribute));
    }
    const EntityAttributeBase& a = *e->m_EntityData->attribute;
    const EntityAttributeBase& x = *expected->m_EntityData->attribute;
    const int64_t speed = a.AttackSpeed.ValuePercent();
    const int64_t attack = a.Attack_Value.ValuePercent();
    Send(e, c.id);
    EXPECT_EQ(a.AttackSpeed.ValuePercent(), x.AttackSpeed.ValuePercent());
    EXPECT_EQ(a.Attack_Value.ValuePercent(), x.Attack_Value.ValuePercent());
    Remove(e, c.id);
    EXPECT_EQ(a.AttackSpeed.ValuePercent(), speed);
    EXPECT_EQ(a.Attack_Value.ValuePercent(), attack);
  }
}

TEST_F(NumberedBuffTest, KillListenersLayTheirBuffsAndFeedThePet) {
  EntityBase* owner = Make();
  EntityBase* killed = Make(3003);
  Send(owner, 7081, nullptr, {2001, 2002});
  BuffAloneBase* kills = Buffs(owner)->GetBuff(7081);
  const float end = kills->endTime;
  owner->OnMonsterDeadAction.Invoke(killed);
  EXPECT_TRUE(owner->getBuffType(2001));
  EXPECT_TRUE(owner->getBuffType(2002));
  EXPECT_EQ(Buffs(owner)->GetBuff(2001)->m_Target.Get(), killed);
  EXPECT_FLOAT_EQ(kills->endTime, end + 0.5f);
  owner->OnMonsterDeadAction.Invoke(killed);
  EXPECT_FLOAT_EQ(kills->endTime, end + 1.0f);
  Remove(owner, 7081);
  const int64_t count = owner->m_EntityData->attribute->AttackValue.ValueCount();
  owner->OnMonsterDeadAction.Invoke(killed);  // unsubscribed
  EXPECT_EQ(owner->m_EntityData->attribute->AttackValue.ValueCount(), count);

  auto* hero = dynamic_cast<EntityHero*>(EntityCreator::Create("Game/Monster/SkillsHero", 1001).Get());
  ASSERT_NE(hero, nullptr);
  hero->SetEntityType(EntityType::Hero);
  EntityManager::Create()->SetSelf(hero);
  hero->mTotalPetEnergy = 5;
  Send(hero, 7100, hero);
  hero->OnMonsterDeadAction.Invoke(Make(3002));  // no soldier row: 1
  EXPECT_EQ(hero->CurPetEnergy, 1);
  EXPECT_TRUE(hero->isPetEnergyDirty);
  hero->OnMonsterDeadAction.Invoke(killed);  // its row: 3
  EXPECT_EQ(hero->CurPetEnergy, 4);
  hero->OnMonsterDeadAction.Invoke(killed);  // capped at the total
  EXPECT_EQ(hero->CurPetEnergy, 5);
  StepSeconds(0.2f);
  EXPECT_TRUE(HitsOn(hero).empty());  // its row's amounts deal nothing
}

TEST_F(NumberedBuffTest, CardShieldAndHealScaleWithMaximumHP) {
  EntityBase* e = Make();
  const int64_t maxHP = e->m_EntityData->MaxHP;
  ASSERT_GT(maxHP, 0);
  e->m_EntityData->GetTagData("SkillCard5ShieldAdd").percent = 0.2f;
  const int64_t shield = e->m_EntityData->attribute->Shield.ValueCount();
  Send(e, 7202);
  EXPECT_EQ(e->m_EntityData->attribute->Shield.ValueCount(), shield + static_cast<int64_t>(0.2f * maxHP));
  StepSeconds(1.05f);
  EXPECT_FALSE(e->getBuffType(7202));
  EXPECT_EQ(e->m_EntityData->attribute->Shield.ValueCount(), shield + static_cast<int64_t>(0.2f * maxHP));

  // (0.1 + 0.05) x MaxHP, once; no source: nothing.
  EntityBase* source = Make();
  source->m_EntityData->GetTagData("SkillCard6HPRecover").percent = 0.05f;
  Send(e, 7203, source);
  Send(e, 7203);
  ASSERT_EQ(HitsOn(e).size(), 1u);
  EXPECT_EQ(HitsOn(e)[0], static_cast<int64_t>(std::ceil((0.1f + 0.05f) * static_cast<float>(maxHP))));
}

}  // namespace
}  // namespace skilltest
