// The conditional self-buffs on live entities with their table rows: the
// follow-ups at the start, the follow-ups given while no enemy or several
// enemies are near or while the holder stands still, the hurt of a target
// that comes within 6, attack from the distance to the target, and the map
// value a room-dependent HP change reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "skills/buffs/BuffAlone2011_3005.h"

namespace skilltest {
namespace {

// Drives each buff on live entities through one cycle: place the holder and the entities it
// measures against, send the buff, step the clock past a firing, then read the follow-up buff, HP
// or attack it left behind. Outcomes are only visible after the clock is stepped, so the step
// lengths decide how many firings an expectation covers. The hero made at set-up starts 50 units
// from the origin and is moved close, or made the hatred target, only by the tests that need it as
// the other side.
class ConditionalSelfBuffsTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    hero = Place(1001, {-50, 0, 0});
  }
  // Position is set before the entity joins the release's entity list, so it is never listed at a
  // stale place. Only 1001 gets the HP attribute, and Reborn must follow it so that current HP
  // fills up to the changed maximum.
  EntityBase* Place(int32_t charId, engine::Vector3 p) {
    EntityBase* e = Make(charId);
    if (charId == 1001) {
      e->m_EntityData->ExcuteAttributes("HPMax", 1000);
      e->m_EntityData->Reborn();
    }
    e->SetPosition(p);
    release->Entity().Add(e);
    return e;
  }
  EntityBase* hero = nullptr;
};

TEST_F(ConditionalSelfBuffsTest, FollowUpsAtTheStartGoToTheHolder) {
  struct Case {
    int32_t buff;
    int32_t followUp;
  };
  for (const Case& c : {Case{2011, 2049}, Case{2012, 2050}, Case{2023, 2058}}) {
    SCOPED_TRACE(c.buff);
    EntityBase* holder = Place(3002, {0, 0, 0});
    Send(holder, c.buff, Make());
    EXPECT_TRUE(holder->getBuffType(c.followUp));
  }
}

TEST_F(ConditionalSelfBuffsTest, FollowUpsAtEachFiringDependOnTheEnemiesNear) {
  struct Case {
    int32_t buff;
    int32_t followUp;
    std::vector<float> enemies;  // distances of the enemies (range 3)
    bool sent;
  };
  // 2064 and 2066 send only with no enemy within 3, so an enemy at 3.1 counts as none. 2068 needs
  // at least two inside: 1 and 2.9 pass, 1 and 3.1 leave just one.
  const Case cases[] = {
      {2064, 2065, {2.9f}, false},   {2064, 2065, {3.1f}, true},     {2064, 2065, {}, true},
      {2066, 2067, {2.9f}, false},   {2066, 2067, {3.5f}, true},     {2068, 2065, {2.9f}, false},
      {2068, 2065, {1, 2.9f}, true}, {2068, 2065, {1, 3.1f}, false},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.buff << " with " << c.enemies.size());
    // Entities of earlier cases stay in the world. A shift of 100 keeps them out of range: the
    // nearest leftover enemy is still 96.5 away.
    x += 100;
    EntityBase* holder = Place(1001, {x, 0, 0});
    for (float d : c.enemies) Place(3002, {x + d, 0, 0});
    hits.clear();
    Send(holder, c.buff, holder);
    StepSeconds(0.45f);
    EXPECT_EQ(holder->getBuffType(c.followUp), c.sent);
    EXPECT_TRUE(hits.empty());
    Remove(holder, c.buff);
  }
}

TEST_F(ConditionalSelfBuffsTest, AnEnemyThatLeavesTheRangeLetsTheNextFiringSend) {
  EntityBase* holder = Place(1001, {0, 0, 0});
  EntityBase* enemy = Place(3002, {2.5f, 0, 0});
  Send(holder, 2064, holder);
  StepSeconds(0.7f);
  EXPECT_FALSE(holder->getBuffType(2065));
  // The range is measured anew at a firing, so moving from 2.5 to 4 is enough without sending 2064
  // again.
  enemy->SetPosition({4, 0, 0});
  StepSeconds(0.4f);
  EXPECT_TRUE(holder->getBuffType(2065));
}

TEST_F(ConditionalSelfBuffsTest, ATargetWithinSixLosesAHundredAtEachFiring) {
  // The limit is inclusive: 6.0 is hurt, 6.01 is not.
  for (float d : {6.0f, 6.01f}) {
    SCOPED_TRACE(d);
    EntityBase* holder = Place(3002, {0, 0, 0});
    hero->SetPosition({d, 0, 0});
    // Refills what the previous pass took, so each distance is judged from full HP.
    hero->m_EntityData->Reborn();
    holder->SetHatredTarget(hero);
    Send(holder, 2083);
    StepSeconds(0.35f);
    EXPECT_EQ(hero->m_EntityData->CurrentHP, hero->m_EntityData->MaxHP - (d <= 6 ? 100 : 0));
    Remove(holder, 2083);
  }
}

TEST_F(ConditionalSelfBuffsTest, StandingStillWithATargetSendsAtEachFurtherFiring) {
  EntityBase* holder = Place(3002, {1, 0, 1});
  holder->SetHatredTarget(hero);
  Send(holder, 2072);
  StepSeconds(0.35f);  // the first firing stores the place
  EXPECT_FALSE(holder->getBuffType(2073));
  StepSeconds(0.35f);
  EXPECT_TRUE(holder->getBuffType(2073));
  // Moving between firings sends nothing.
  Remove(holder, 2073);
  // The follow-up was removed just before, since the one already held would hide whether this
  // firing sent another.
  holder->SetPosition({2, 0, 1});
  StepSeconds(0.35f);
  EXPECT_FALSE(holder->getBuffType(2073));
}

TEST_F(ConditionalSelfBuffsTest, AttackGrowsWithTheDistanceToTheTargetBeyondFive) {
  EntityBase* holder = Place(3002, {0, 0, 0});
  hero->SetPosition({7.5f, 0, 0});
  holder->SetHatredTarget(hero);
  const int64_t before = holder->m_EntityData->attribute->Attack_Value.ValuePercent();
  Send(holder, 2070);
  StepSeconds(0.35f);
  // Distance 7.5 is 2.5 beyond 5, at one percent per unit; percentages are held in 1/10000, hence
  // 250.
  EXPECT_EQ(holder->m_EntityData->attribute->Attack_Value.ValuePercent(), before + 250);  // 2.5 %
  StepSeconds(0.35f);
  EXPECT_EQ(holder->m_EntityData->attribute->Attack_Value.ValuePercent(), before + 500);  // adds up
  hero->SetPosition({4, 0, 0});
  StepSeconds(0.35f);
  EXPECT_EQ(holder->m_EntityData->attribute->Attack_Value.ValuePercent(), before + 500);
  Remove(holder, 2070);
  EXPECT_EQ(holder->m_EntityData->attribute->Attack_Value.ValuePercent(), before + 500);  // never taken off
}

TEST_F(ConditionalSelfBuffsTest, TheRoomHpChangeReadsTheLevelsFirstMapValue) {
  struct Case {
    int32_t chapter, level;
    bool found;
    float value;
  };
  for (const Case& c : {Case{1, 1, true, 0.5f}, Case{1, 2, false, 0}, Case{1, 9, false, 0}, Case{2, 1, false, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.chapter << "/" << c.level);
    float value = -1;
    EXPECT_EQ(BuffAlone3004::MapValue(c.chapter, c.level, value), c.found);
    if (c.found) {
      EXPECT_FLOAT_EQ(value, c.value);
    }
  }
  // Outside a room there is no map value: nothing changes, told once.
  EntityBase* holder = Place(3002, {0, 0, 0});
  // Starting below full HP lets an unwanted gain show as well as a loss.
  holder->ChangeHPMust(nullptr, -500);
  const int64_t hp = holder->m_EntityData->CurrentHP;
  Send(holder, 3004);
  // A second holder meets the same lack, yet the report count below stays at one.
  Send(Place(3002, {1, 0, 0}), 3004);
  StepSeconds(0.5f);
  EXPECT_EQ(holder->m_EntityData->CurrentHP, hp);
  EXPECT_EQ(Reports("map attribute"), 1);
}

}  // namespace
}  // namespace skilltest
