// The area buff spreaders on live entities with their table rows: who
// around the holder receives what at each firing (every enemy in range,
// marked or often-hurt enemies, the holder's own side), the one receiver
// drawn by chance, the monster experience that adds up, and the start-up
// burst to the holder's side. The rows' own amounts deal nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"

namespace skilltest {
namespace {

class SpreaderBuffsTest : public SkillsTest {
 protected:
  // An entity of the run's registry, there.
  EntityBase* Place(int32_t charId, engine::Vector3 p) {
    EntityBase* e = Make(charId);
    if (charId == 1001) {  // a hero's HP does not come from its character row
      e->m_EntityData->ExcuteAttributes("HPMax", 1000);
      e->m_EntityData->Reborn();
    }
    e->SetPosition(p);
    release->Entity().Add(e);
    return e;
  }
};

TEST_F(SpreaderBuffsTest, EachFiringSendsItsBuffToThoseAroundTheHolderThatQualify) {
  struct Case {
    int32_t spreader;
    int32_t sent;
    std::vector<int32_t> marks;  // laid on near, far and beyond first (0: none)
    // Who receives it: near enemy, far enemy (both in range), beyond the
    // range, the holder's partner, the holder.
    std::vector<bool> receives;
  };
  const Case cases[] = {
      {1009, 1010, {0, 0, 0}, {true, true, false, false, false}},
      {1011, 1012, {0, 0, 0}, {true, true, false, false, false}},
      {1013, 1014, {0, 0, 0}, {true, true, false, false, false}},
      {1039, 1040, {0, 0, 0}, {true, true, false, false, false}},
      {2013, 2014, {0, 0, 0}, {true, true, false, false, false}},
      {2015, 2016, {2012, 2164, 2011}, {true, true, false, false, false}},
      {2015, 2016, {0, 2163, 0}, {false, true, false, false, false}},
      {2017, 2018, {2011, 2163, 2012}, {true, false, false, false, false}},
      {2017, 2018, {0, 2012, 0}, {false, true, false, false, false}},
      {2061, 2099, {0, 0, 0}, {false, false, false, true, true}},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.spreader << " marks " << c.marks[0] << "," << c.marks[1]);
    x += 100;  // each case in a place of its own
    EntityBase* holder = Place(1001, {x, 0, 0});
    std::vector<EntityBase*> all = {Place(3002, {x + 1, 0, 0}), Place(3002, {x, 0, 4}), Place(3002, {x + 6, 0, 0}),
                                    Place(1001, {x - 1, 0, 0}), holder};
    for (size_t i = 0; i < c.marks.size(); ++i)
      if (c.marks[i] != 0) Send(all[i], c.marks[i]);
    hits.clear();
    Send(holder, c.spreader, holder);
    StepSeconds(0.7f);
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->getBuffType(c.sent), c.receives[i]) << i;
    EXPECT_TRUE(hits.empty());
    Remove(holder, c.spreader);
  }
}

TEST_F(SpreaderBuffsTest, OftenHurtEnemiesGetTheFollowUpAboveTheirThreshold) {
  struct Case {
    int32_t spreader;
    int32_t hurtBy;
    int32_t times;
    bool sent;
  };
  const Case cases[] = {
      {2041, 2019, 7, false}, {2041, 2019, 8, true}, {2041, 2020, 8, true},
      {2042, 2019, 5, false}, {2042, 2019, 6, true}, {2042, 2020, 6, true},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.spreader << " " << c.hurtBy << " x" << c.times);
    x += 100;
    EntityBase* holder = Place(1001, {x, 0, 0});
    EntityBase* enemy = Place(3002, {x + 20, 0, 0});  // the radius is a fixed 25
    for (int i = 0; i < c.times; ++i) Send(enemy, c.hurtBy);
    ASSERT_EQ(enemy->getBuffHurtCount(c.hurtBy), c.times);
    GameLogic::Freeze = 4;
    Send(holder, c.spreader, holder);
    EXPECT_EQ(GameLogic::Freeze, 0);  // no saved run to take it from
    StepSeconds(0.7f);
    EXPECT_EQ(enemy->getBuffType(2055), c.sent);
    Remove(holder, c.spreader);
  }
}

TEST_F(SpreaderBuffsTest, TheRandomReceiverIsAnyEnemyInRangeTheLastOneIncluded) {
  EntityBase* holder = Place(1001, {0, 0, 0});
  std::vector<EntityBase*> enemies = {Place(3002, {1, 0, 0}), Place(3002, {2, 0, 0}), Place(3002, {3, 0, 0})};
  Place(3002, {8, 0, 0});  // beyond the range
  std::set<EntityBase*> chosen;
  Send(holder, 2047, holder);
  for (int i = 0; i < 40 && chosen.size() < enemies.size(); ++i) {
    StepSeconds(0.2f);
    for (EntityBase* e : enemies)
      if (e->getBuffType(2048)) {
        chosen.insert(e);
        Remove(e, 2048);
      }
  }
  EXPECT_EQ(chosen.size(), enemies.size());
  // A single enemy in range is always the one.
  Remove(holder, 2047);
  EntityBase* alone = Place(1001, {100, 0, 0});
  EntityBase* only = Place(3002, {101, 0, 0});
  Send(alone, 2047, alone);
  StepSeconds(0.2f);
  EXPECT_TRUE(only->getBuffType(2048));
}

TEST_F(SpreaderBuffsTest, MonsterExperienceAddsUpAtEveryFiringAndIsNeverTakenBack) {
  struct Case {
    int32_t spreader;
    int64_t step;  // per firing, in 1/10000
  };
  float x = 0;
  for (const Case& c : {Case{2032, 500}, Case{2038, 800}}) {
    SCOPED_TRACE(c.spreader);
    x += 100;
    EntityBase* holder = Place(1001, {x, 0, 0});
    EntityBase* enemy = Place(3002, {x + 20, 0, 0});
    auto exp = [](EntityBase* e) { return e->m_EntityData->attribute->Monster_ExpPercent.ValuePercent(); };
    Send(holder, c.spreader, holder);
    int64_t last = exp(enemy);
    int firings = 0;
    for (int frame = 0; frame < 180; ++frame) {
      Steps(1);
      const int64_t now = exp(enemy);
      if (now != last) {
        EXPECT_EQ(now - last, c.step);
        ++firings;
      }
      last = now;
    }
    EXPECT_GE(firings, 4);
    EXPECT_EQ(exp(holder), 0);
    Remove(holder, c.spreader);
    EXPECT_EQ(exp(enemy), last);
  }
}

TEST_F(SpreaderBuffsTest, TheStartBurstReachesTheHoldersSideOnceAndCountsAFreeze) {
  EntityBase* holder = Place(1001, {0, 0, 0});
  EntityBase* partner = Place(1001, {2, 0, 0});
  EntityBase* farPartner = Place(1001, {9, 0, 0});
  EntityBase* enemy = Place(3002, {1, 0, 0});
  GameLogic::Freeze = 2;
  Send(holder, 2056, holder);
  EXPECT_EQ(GameLogic::Freeze, 3);
  EXPECT_TRUE(holder->getBuffType(2057));
  EXPECT_TRUE(partner->getBuffType(2057));
  EXPECT_FALSE(farPartner->getBuffType(2057));
  EXPECT_FALSE(enemy->getBuffType(2057));
  Remove(holder, 2057);
  StepSeconds(1);
  EXPECT_FALSE(holder->getBuffType(2057));  // once, at the start
}

TEST_F(SpreaderBuffsTest, AHolderAloneSendsNothingButItsOwnSideBuff) {
  EntityBase* holder = Place(1001, {0, 0, 0});
  for (int32_t id : {1009, 2047, 2061, 1015}) Send(holder, id, holder);
  StepSeconds(0.7f);
  EXPECT_FALSE(holder->getBuffType(1010));
  EXPECT_FALSE(holder->getBuffType(2048));
  EXPECT_TRUE(holder->getBuffType(2099));
  EXPECT_EQ(Reports("Buff"), 0);
}

}  // namespace
}  // namespace skilltest
