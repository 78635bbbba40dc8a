// The state effects on a live hero: attack by HP band with its look, attack
// per level gained, the critical pass-through switch and the hidden HP bar
// counted over its sources; each takes back what it gave at uninstall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectSendsFixture.h"
#include "entities/EntityAttributeBase.h"
#include "skills/effects/SkillAlone1168_2022.h"

namespace skilltest {
namespace {

class StateEffectsTest : public EffectSendsTest {
 protected:
  void SetUp() override {
    EffectSendsTest::SetUp();
    hero = Live(1001);
  }
  int64_t AttackPercent() const { return hero->m_EntityData->attribute->AttackValue.ValuePercent(); }
  // The hero's HP set to that share of its max, through the HP change hook.
  void HpAt(float share) {
    EntityData& d = *hero->m_EntityData;
    d.CurrentHP = static_cast<int64_t>(static_cast<float>(d.MaxHP) * share);
    hero->OnChangeHPAction.Invoke(d.CurrentHP, d.MaxHP, share, 0);
  }
  template <class E>
  static E* EffectOf(SkillBase* s) {
    for (const auto& e : s->Effects())
      if (auto* found = dynamic_cast<E*>(e.get())) return found;
    return nullptr;
  }
  EntityBase* hero = nullptr;
};

TEST_F(StateEffectsTest, AttackFollowsTheLowestHpBandEnteredAndComesBackAtUninstall) {
  const int64_t base = AttackPercent();
  SkillBase* s = Install(hero, Row(2021, {"0", "30", "20", "10"}));
  auto* e = EffectOf<SkillAlone2021>(s);
  ASSERT_NE(e, nullptr);
  struct Step {
    float share;
    int64_t bonus;  // in 1/10000
    bool look;
  };
  const std::vector<Step> steps = {
      {0.95f, 0, false},     // above every band
      {0.75f, 1000, true},   // at or below 80 %
      {0.80f, 1000, true},   // the band's edge belongs to it
      {0.25f, 2000, true},   // at or below 30 %
      {0.05f, 3000, true},   // at or below 10 %
      {0.90f, 3000, false},  // healed: the look goes, the bonus stays
      {0.50f, 1000, true},   // back in the 80 % band
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.share);
    HpAt(st.share);
    EXPECT_EQ(AttackPercent(), base + st.bonus);
    EXPECT_EQ(e->curAddHp, st.bonus);
  }
  s->Uninstall();
  EXPECT_EQ(AttackPercent(), base);
  HpAt(0.05f);
  EXPECT_EQ(AttackPercent(), base);
}

TEST_F(StateEffectsTest, AttackPerLevelCountsFromTheFirstLevelSeenAfterInstall) {
  const int64_t base = AttackPercent();
  SkillBase* s = Install(hero, Row(2022, {"0", "5"}));
  struct Step {
    int32_t level;
    int64_t total;  // in 1/10000
  };
  // The first level-up counts every level (its count starts at 0), later
  // ones their difference; a level that is not higher adds nothing.
  for (const Step& st : {Step{5, 2500}, Step{6, 3000}, Step{6, 3000}, Step{4, 3000}, Step{7, 4500}}) {
    SCOPED_TRACE(st.level);
    hero->OnBattleLevelUp.Invoke(st.level);
    EXPECT_EQ(AttackPercent(), base + st.total);
  }
  s->Uninstall();
  EXPECT_EQ(AttackPercent(), base);
}

TEST_F(StateEffectsTest, SwitchesAndCountersOfTheBody) {
  EntityData& d = *hero->m_EntityData;
  // Critical pass-through is a switch: any uninstall turns it off.
  SkillBase* a = Install(hero, Row(2005));
  SkillBase* b = Install(hero, Row(2005));
  EXPECT_TRUE(d.IsThroughByCrit());
  a->Uninstall();
  EXPECT_FALSE(d.IsThroughByCrit());
  b->Uninstall();
  // The hidden HP bar is counted: it shows again after the last source goes.
  SkillBase* h1 = Install(hero, Row(2001));
  SkillBase* h2 = Install(hero, Row(2001));
  EXPECT_TRUE(d.GetMissHP());
  h1->Uninstall();
  EXPECT_TRUE(d.GetMissHP());
  h2->Uninstall();
  EXPECT_FALSE(d.GetMissHP());
  h2->Uninstall();
  EXPECT_EQ(d.MissHP_Count, 0);
}

}  // namespace
}  // namespace skilltest
