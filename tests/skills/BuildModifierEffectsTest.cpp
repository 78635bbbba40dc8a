// The build modifiers on a live hero: every counter or value goes up at
// install and comes back exactly at uninstall, modifiers stack by source,
// the piercing ratio follows the number of arguments, the assigned slow-down
// resets whatever else set it, and numbers that are missing are reported and
// add nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EffectSendsFixture.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "skills/SkillBase.h"
#include "tables/generated/Skill_skill.h"

namespace skilltest {
namespace {

class BuildModifierEffectsTest : public EffectSendsTest {
 protected:
  void SetUp() override {
    EffectSendsTest::SetUp();
    hero = Live(1001);
  }
  EntityBase* hero = nullptr;
};

struct Reading {
  int32_t effect;
  const char* what;
  std::function<double(EntityData&)> read;
  double step;  // the change one install makes
};

TEST_F(BuildModifierEffectsTest, EachModifierMovesItsValueAndTakesExactlyThatBack) {
  const std::vector<Reading> table = {
      {1006, "hp to attack", [](EntityData& d) { return d.HP2AttackRatio(); }, 0.5},
      {1007, "fly over stones", [](EntityData& d) { return d.mFlyStoneCount; }, 1},
      {1008, "fly over water", [](EntityData& d) { return d.mFlyWaterCount; }, 1},
      {1010, "kill vampirism", [](EntityData& d) { return d.attribute->KillVampirePercent.ValuePercent(); }, 300},
      {1011, "hit vampirism", [](EntityData& d) { return d.attribute->HitVampirePercent.ValuePercent(); }, 100},
      {1063, "front shield", [](EntityData& d) { return d.mFrontShieldCount; }, 1},
      {1021, "pierce enemies", [](EntityData& d) { return d.ThroughEnemy(); }, 1},
      {1040, "bullet lines", [](EntityData& d) { return d.BulletLineCount(); }, 1},
      {1041, "splash", [](EntityData& d) { return d.BulletSputter(); }, 1},
      {1058, "bullet scale", [](EntityData& d) { return d.GetBulletScale(); }, 1},
  };
  EntityData& d = *hero->m_EntityData;
  for (const Reading& r : table) {
    SCOPED_TRACE(r.what);
    const double before = r.read(d);
    SkillBase* s = Install(hero, Row(r.effect));
    EXPECT_NEAR(r.read(d), before + r.step, 1e-6);
    s->Uninstall();
    EXPECT_NEAR(r.read(d), before, 1e-6);
  }
  EXPECT_FALSE(hero->m_EntityData->IsFlyStone());
  EXPECT_EQ(Reports("SkillAlone"), 0);
}

TEST_F(BuildModifierEffectsTest, ModifiersFromTwoSourcesStackAndComeOffOneAtATime) {
  // Effects without a content skill row of their own, two sources each.
  struct Case {
    int32_t effect;
    std::function<double(EntityData&)> read;
  };
  const std::vector<Case> table = {
      {1009, [](EntityData& d) { return d.BulletThroughCount(); }},
      {1054, [](EntityData& d) { return d.TurnTableCount; }},
      {1061, [](EntityData& d) { return d.mOnlyDemonCount; }},
      {1059, [](EntityData& d) { return d.mBulletSpeedHittedCount; }},
      {1028, [](EntityData& d) { return d.HitCreate2(); }},
  };
  EntityData& d = *hero->m_EntityData;
  for (const Case& c : table) {
    SCOPED_TRACE(c.effect);
    const TableTool::Skill_skill* row = Row(c.effect, {"0.4"});
    const double before = c.read(d);
    SkillBase a, b;
    a.Install(hero, row, {});
    b.Install(hero, row, {});
    EXPECT_EQ(c.read(d), before + 2);
    a.Uninstall();
    EXPECT_EQ(c.read(d), before + 1);
    a.Uninstall();  // a second uninstall does nothing
    EXPECT_EQ(c.read(d), before + 1);
    b.Uninstall();
    EXPECT_EQ(c.read(d), before);
  }
  // The after-hit speed-up carries the effect row's ratio and seconds both ways.
  EXPECT_NEAR(d.mBulletSpeedHitted, 1, 1e-6);
  EXPECT_NEAR(d.mBulletSpeedHittedTime, 0, 1e-6);
}

TEST_F(BuildModifierEffectsTest, ThePiercingRatioFollowsTheNumberOfArguments) {
  struct Case {
    std::vector<std::string> skillArgs;
    SkillArgs installArgs;
    float ratio;
  };
  const std::vector<Case> table = {
      {{}, {}, 1},
      {{"x"}, {}, 0.25f},
      {{"x", "y"}, {}, 1},
      {{}, {std::any(1)}, 0.25f},
      {{"x"}, {std::any(1), std::any(2)}, 1},  // install arguments decide
  };
  EntityData& d = *hero->m_EntityData;
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(i);
    SkillBase s;
    s.Install(hero, Row(1021, table[i].skillArgs), table[i].installArgs);
    EXPECT_EQ(d.ThroughEnemy(), 1);
    EXPECT_FLOAT_EQ(d.ThroughRatio(), table[i].ratio);
    s.Uninstall();
    EXPECT_EQ(d.ThroughEnemy(), 0);
    EXPECT_FLOAT_EQ(d.ThroughRatio(), 1);
  }
}

TEST_F(BuildModifierEffectsTest, TheNearSlowDownIsAssignedSoAnyUninstallResetsIt) {
  const TableTool::Skill_skill* row = Row(1031);
  EntityData& d = *hero->m_EntityData;
  SkillBase a, b;
  a.Install(hero, row, {});
  b.Install(hero, row, {});
  EXPECT_FLOAT_EQ(d.mBulletSpeed1Ratio, 0.7f);
  EXPECT_FLOAT_EQ(d.mBulletSpeed1Range, 20);
  a.Uninstall();
  EXPECT_FLOAT_EQ(d.mBulletSpeed1Ratio, 1);
  EXPECT_FLOAT_EQ(d.mBulletSpeed1Range, 0);
  b.Uninstall();
}

TEST_F(BuildModifierEffectsTest, MissingNumbersAndWeaponsAreReportedAndChangeNothing) {
  EntityData& d = *hero->m_EntityData;
  // The second-hit percent is required.
  SkillBase a;
  a.Install(hero, Row(1028), {});
  EXPECT_EQ(d.HitCreate2(), 0);
  EXPECT_EQ(Reports("SkillAlone1028"), 1);
  a.Uninstall();
  EXPECT_EQ(d.HitCreate2(), 0);
  // A weapon swap to a weapon without a row keeps the weapon held, and is
  // reported once however often it is installed.
  const int32_t held = hero->m_Weapon ? hero->m_Weapon->m_WeaponID : 0;
  const TableTool::Skill_skill* swap = Row(1024);
  for (int i = 0; i < 2; ++i) {
    SkillBase s;
    s.Install(hero, swap, {});
    s.Uninstall();
  }
  EXPECT_EQ(hero->m_Weapon ? hero->m_Weapon->m_WeaponID : 0, held);
  EXPECT_EQ(Reports("weapon 8001 has no row"), 1);
  // An effect id without a class is reported by its name and installs nothing.
  SkillBase u;
  u.Install(hero, Row(1999), {});
  EXPECT_TRUE(u.Effects().empty());
  EXPECT_EQ(Reports("SkillAlone1999"), 1);
  u.Uninstall();
}

}  // namespace
}  // namespace skilltest
