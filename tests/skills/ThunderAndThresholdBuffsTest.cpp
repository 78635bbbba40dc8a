// The thunder and threshold damage buffs on live entities with their table
// rows: the spreader's count and its tag, the thunder hit of 1.2 times the
// source's attack base, the storm hit that needs a living source, the storm
// called down on every second application, and the extra damage filtered by
// the HP share of the source's target (with the frailty it lends).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "battle/GameLogic.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "platform/core/Transform.h"
#include "skills/BuffCtrl.h"

namespace skilltest {
namespace {

class ThunderAndThresholdBuffsTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    hero = Place(1001, {-50, 0, 0});
  }
  // An entity of the run's registry, there; heroes get HP of their own.
  EntityBase* Place(int32_t charId, engine::Vector3 p, int64_t attack = 100) {
    EntityBase* e = Make(charId, attack);
    if (charId == 1001) {
      e->m_EntityData->ExcuteAttributes("HPMax", 1000);
      e->m_EntityData->Reborn();
    }
    e->SetPosition(p);
    release->Entity().Add(e);
    return e;
  }
  std::vector<Hit> HitsOf(EntityBase* target, int32_t buffId) const {
    std::vector<Hit> out;
    for (const Hit& h : hits)
      if (h.target == target && h.buffId == buffId) out.push_back(h);
    return out;
  }

  EntityBase* hero = nullptr;
};

TEST_F(ThunderAndThresholdBuffsTest, TheSpreaderStrikesTheFirstFewEnemiesOfTheList) {
  struct Case {
    int enemies;
    int32_t tag;  // the holder's "ThunderSkillMaxCount"
    int struck;
  };
  float x = 0;
  for (const Case& c : {Case{10, 0, 3}, Case{10, 2, 5}, Case{2, 0, 2}}) {
    SCOPED_TRACE(::testing::Message() << c.enemies << " enemies, tag " << c.tag);
    x += 100;
    EntityBase* holder = Place(1001, {x, 0, 0});
    if (c.tag != 0) holder->m_EntityData->AddOrUpdateTag("ThunderSkillMaxCount", c.tag, 0);
    std::vector<EntityBase*> enemies;
    for (int i = 0; i < c.enemies; ++i) enemies.push_back(Place(3002, {x + 0.3f * static_cast<float>(i + 1), 0, 0}));
    hits.clear();
    Send(holder, 2045, holder);
    StepSeconds(0.6f);  // one firing
    for (int i = 0; i < c.enemies; ++i) {
      const std::vector<Hit> got = HitsOf(enemies[static_cast<size_t>(i)], 2046);
      EXPECT_EQ(got.size(), i < c.struck ? 1u : 0u) << i;
      for (const Hit& h : got) {
        // 1.2 x the attack base 100 of the holder: 120.0000076 in floats,
        // which the damage rule rounds up.
        EXPECT_EQ(h.value, -121);
        EXPECT_EQ(h.source, holder);
      }
    }
    EXPECT_TRUE(HitsOf(holder, 2045).empty());
    Remove(holder, 2045);
  }
}

TEST_F(ThunderAndThresholdBuffsTest, TheThunderAndStormHitsComeFromTheSourcesAttackBase) {
  EntityBase* target = Place(3002, {0, 0, 0});
  EntityBase* source = Place(3002, {1, 0, 0}, 100);
  struct Case {
    int32_t buff;
    const char* tag;
    float percent;
    int64_t value;
  };
  const Case cases[] = {
      {2046, "", 0, -121},  // 1.2 x 100, rounded up from 120.0000076
      {2046, "ThunderSkillMaxDamagePlus", 0.3f, -150},
      {3229, "", 0, -100},  // replaces the chain lightning: nothing reaches the source
      {3229, "ThunderSkill3DamagePlus", 0.5f, -150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.buff << " " << c.tag);
    source->m_EntityData->AddOrUpdateTag("ThunderSkillMaxDamagePlus", 0, 0);
    source->m_EntityData->AddOrUpdateTag("ThunderSkill3DamagePlus", 0, 0);
    if (*c.tag != 0) source->m_EntityData->AddOrUpdateTag(c.tag, 0, c.percent);
    hits.clear();
    Send(target, c.buff, source);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].target, target);
    EXPECT_EQ(hits[0].value, c.value);
  }
  // Without a source, or with a dead one, nothing.
  hits.clear();
  Send(target, 2046);
  Send(target, 3229);
  source->m_EntityData->AddOrUpdateTag("ThunderAddStorm", 1, 0);
  source->ChangeHPMust(nullptr, -source->m_EntityData->CurrentHP);
  Send(target, 3229, source);
  EXPECT_TRUE(hits.empty());
}

TEST_F(ThunderAndThresholdBuffsTest, EverySecondApplicationCallsTheStormDown) {
  EntityBase* holder = Place(3002, {0, 0, 0});
  holder->SetHatredTarget(hero);
  hits.clear();
  std::vector<size_t> storms;
  for (int i = 0; i < 5; ++i) {
    Send(holder, 3300);
    storms.push_back(HitsOf(holder, 3229).size());
  }
  EXPECT_EQ(storms, (std::vector<size_t>{0, 1, 1, 2, 2}));
  for (const Hit& h : HitsOf(holder, 3229)) {
    EXPECT_EQ(h.source, hero);  // the holder's target sends it
    EXPECT_EQ(h.value, -100);
  }
  EXPECT_FALSE(holder->getBuffType(3301));
  // A new instance counts from one again; the hero's tag adds the stun.
  Remove(holder, 3300);
  hero->m_EntityData->AddOrUpdateTag("ThunderAddDizzy", 1, 0);
  Send(holder, 3300);
  EXPECT_FALSE(holder->getBuffType(3301));
  Send(holder, 3300);
  EXPECT_TRUE(holder->getBuffType(3301));
}

TEST_F(ThunderAndThresholdBuffsTest, ExtraDamageFollowsTheHpShareOfTheSourcesTarget) {
  EntityBase* holder = Place(3002, {0, 0, 0});
  EntityBase* source = Place(3002, {1, 0, 0});
  source->SetHatredTarget(hero);
  struct Case {
    int32_t buff;
    std::vector<bool> dealt;  // at a share of 1, 0.5, 0.3
  };
  const Case cases[] = {
      {2043, {true, true, false}},
      {2044, {false, true, true}},
      {2062, {true, true, false}},
      {2095, {true, true, false}},
  };
  const float shares[] = {1, 0.5f, 0.3f};
  for (const Case& c : cases) {
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(::testing::Message() << c.buff << " at " << shares[i]);
      hero->m_EntityData->CurrentHP = static_cast<int64_t>(shares[i] * static_cast<float>(hero->m_EntityData->MaxHP));
      hits.clear();
      Send(holder, c.buff, source);
      const std::vector<Hit> got = HitsOf(holder, c.buff);
      EXPECT_EQ(got.size(), c.dealt[i] ? 1u : 0u);
      for (const Hit& h : got) EXPECT_EQ(h.value, -50);
    }
    // No source, or a source without a target: nothing.
    hits.clear();
    Send(holder, c.buff);
    EXPECT_TRUE(hits.empty());
    StepSeconds(0.2f);
  }
}

TEST_F(ThunderAndThresholdBuffsTest, TheFrailBuffGivesBackTheFrailtyItFound) {
  EntityBase* source = Place(3002, {1, 0, 0});
  source->SetHatredTarget(hero);
  for (bool before : {false, true}) {
    SCOPED_TRACE(before);
    EntityBase* holder = Place(3002, {0, 0, 0});
    holder->m_EntityData->Frailty = before;
    Send(holder, 2095, source);
    EXPECT_TRUE(holder->m_EntityData->Frailty);
    StepSeconds(0.2f);  // the row's 0.1 s are over
    EXPECT_EQ(holder->m_EntityData->Frailty, before);
  }
}

}  // namespace
}  // namespace skilltest
