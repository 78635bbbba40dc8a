// Layer buffs against their rows: war-path layers from volleys with their
// effect by count, resistance built while untouched, attack from damaging
// hits, the kill streak, bonuses as HP falls, and the alternating pair.
#include <gtest/gtest.h>

#include <string>

#include "SkillsFixture.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/HitStruct.h"
#include "skills/BuffCtrl.h"

namespace skilltest {
namespace {

// Expected values are in 1/10000, so 100 is 1 percent, and are compared with a start read before
// the buff is sent, so the row's own base values don't matter. Buffs here fire about once a
// second: a first step of 1.05 s lands just past a firing, and later whole seconds keep that
// margin, so no check falls on the edge of one.
class LayerBuffsTest : public SkillsTest {
 protected:
  // Raises the volley event directly, so layers can be gained without a weapon or a bullet.
  static void Volley(EntityBase* e) { e->m_EntityAction->FireOnce.Invoke(); }
  // Returns a reference to the live attributes, so each read sees the current value. The entity
  // must already have its data, as neither pointer is checked.
  static EntityAttributeBase& A(EntityBase* e) { return *e->m_EntityData->attribute; }
};

TEST_F(LayerBuffsTest, WarPathLayersFollowVolleysAndDecayWithTheirEffectByCount) {
  for (int32_t id : {2104, 2105}) {
    SCOPED_TRACE(id);
    const int64_t per = id == 2104 ? 100 : 200;  // a layer in 1/10000
    EntityBase* hero = Make(1001);
    const int64_t attack = A(hero).AttackValue.ValuePercent();
    const int64_t speed = A(hero).AttackSpeed.ValuePercent();
    Send(hero, id, hero);
    // Two volleys more than the cap: twelve still give ten layers, so 2104 adds 10 * 100 = 1000,
    // or 10 percent.
    for (int i = 0; i < 12; ++i) Volley(hero);
    EXPECT_EQ(A(hero).AttackValue.ValuePercent(), attack + 10 * per);
    EXPECT_EQ(A(hero).AttackSpeed.ValuePercent(), speed + 10 * per);
    EXPECT_TRUE(hero->m_EntityAction->IsWarpath());
    EXPECT_EQ(Live("Effect/WarPath3"), 1);
    struct Step {
      int layers;
      const char* effect;
    };
    // Each firing takes two layers; the effect changes with the count.
    for (const Step& s : {Step{8, "Effect/WarPath3"}, Step{6, "Effect/WarPath2"}, Step{4, "Effect/WarPath2"},
                          Step{2, "Effect/WarPath1"}, Step{0, nullptr}}) {
      SCOPED_TRACE(s.layers);
      // Five steps of 1.05 s drift to 5.25 s in all, still short of a sixth firing, so each step
      // holds exactly one.
      StepSeconds(1.05f);
      EXPECT_EQ(A(hero).AttackValue.ValuePercent(), attack + s.layers * per);
      // The three are summed to show that a change of effect also takes the former one away. The
      // count is by name, not by holder, so an effect left from the first id would spoil the
      // second.
      const int shown = Live("Effect/WarPath1") + Live("Effect/WarPath2") + Live("Effect/WarPath3");
      EXPECT_EQ(shown, s.effect != nullptr ? 1 : 0);
      if (s.effect != nullptr) {
        EXPECT_EQ(Live(s.effect), 1);
      }
    }
    EXPECT_FALSE(hero->m_EntityAction->IsWarpath());
    Remove(hero, id);
  }
}

TEST_F(LayerBuffsTest, ResistanceBuildsWhileUntouchedAndAHurtTakesItAll) {
  struct Case {
    int32_t id;
    int64_t perLayer;  // 1/10000
    int maxLayers;
  };
  for (const Case& c : {Case{3012, 300, 10}, Case{3013, 200, 2}}) {
    SCOPED_TRACE(c.id);
    EntityBase* e = Make(3002);
    const int64_t start = A(e).Damage_Resistance.ValuePercent();
    Send(e, c.id, e);
    StepSeconds(3.05f);
    // Three firings fit in 3.05 s: 3012 reaches 3 layers (900), while 3013 stops at its cap of 2
    // (400).
    const int layers = std::min(3, c.maxLayers);
    EXPECT_EQ(A(e).Damage_Resistance.ValuePercent(), start + layers * c.perLayer);
    e->Event_OnHitted.Invoke();
    EXPECT_EQ(A(e).Damage_Resistance.ValuePercent(), start);
    // The clock now stands at 4.05 s, so one more firing has passed and building starts again from
    // a single layer.
    StepSeconds(1.0f);
    EXPECT_EQ(A(e).Damage_Resistance.ValuePercent(), start + c.perLayer);
    Remove(e, c.id);
    EXPECT_EQ(A(e).Damage_Resistance.ValuePercent(), start + c.perLayer);  // stays
  }
}

TEST_F(LayerBuffsTest, AttackGrowsWithOwnDamagingHitsOnlyAndGoesAtRemoval) {
  EntityBase* hero = Make(1001);
  EntityBase* other = Make(3002);
  const int64_t start = A(hero).AttackValue.ValuePercent();
  Send(hero, 3024, hero);  // 2 percent a hit
  struct Case {
    EntityBase* source;
    int64_t value;
    int64_t added;
  };
  // The gain is flat per hit: 10 and 5 damage both add 200. A positive value is a heal and adds
  // nothing, nor does a hit whose source is another entity.
  for (const Case& c : {Case{hero, -10, 200}, Case{hero, 10, 0}, Case{other, -10, 0}, Case{hero, -5, 200}}) {
    // Read again for each case because the gains pile up, reaching 400 before the removal takes
    // them all.
    const int64_t before = A(hero).AttackValue.ValuePercent();
    HitStruct hit;
    hit.source = engine::Ref<EntityBase>(c.source);
    hit.real_hit = c.value;
    hero->m_EntityAction->OnMakeHitWithData.Run(hit, other);
    EXPECT_EQ(A(hero).AttackValue.ValuePercent(), before + c.added);
  }
  Remove(hero, 3024);
  EXPECT_EQ(A(hero).AttackValue.ValuePercent(), start);
}

TEST_F(LayerBuffsTest, AKillStreakCapsAtTenAndEndsAfterFiveQuietFirings) {
  EntityBase* hero = Make(1001);
  // This is Attack_Value, a different attribute from the AttackValue read in the tests above.
  const int64_t start = A(hero).Attack_Value.ValuePercent();
  Send(hero, 2075, hero);
  for (int i = 0; i < 12; ++i) hero->OnMonsterDeadAction.Invoke(Make(3002));
  // Ten layers of 500 each; the last two of the twelve kills add nothing.
  EXPECT_EQ(A(hero).Attack_Value.ValuePercent(), start + 5000);
  StepSeconds(4.05f);
  EXPECT_EQ(A(hero).Attack_Value.ValuePercent(), start + 5000);
  // The fifth firing without a kill drops the whole streak at once, not layer by layer.
  StepSeconds(1.0f);
  EXPECT_EQ(A(hero).Attack_Value.ValuePercent(), start);
}

TEST_F(LayerBuffsTest, BonusesGrowAsHpFalls) {
  EntityBase* e = Make(3002);
  // Multiplied before dividing, since 6 / 10 by itself is 0 in integers. With 40 percent of HP
  // missing, the 800 and 2000 below come to 20 and 50 for each percent missing. The rounding here
  // is why the checks allow a difference of 1.
  e->m_EntityData->CurrentHP = e->m_EntityData->MaxHP * 6 / 10;
  const int64_t speed = A(e).AttackSpeed.ValuePercent();
  const int64_t move = A(e).MoveSpeed.ValuePercent();
  const int64_t crit = A(e).CritRate.ValuePercent();
  Send(e, 3014, e);
  Send(e, 3019, e);
  StepSeconds(1.05f);
  EXPECT_NEAR(static_cast<double>(A(e).AttackSpeed.ValuePercent() - speed), 800, 1);
  EXPECT_NEAR(static_cast<double>(A(e).MoveSpeed.ValuePercent() - move), 800, 1);
  EXPECT_NEAR(static_cast<double>(A(e).CritRate.ValuePercent() - crit), 2000, 1);
  e->m_EntityData->CurrentHP = e->m_EntityData->MaxHP;
  // The bonus follows the present HP at the next firing and does not add up, so full HP brings it
  // back to nothing while the buff stays on.
  StepSeconds(1.0f);
  EXPECT_NEAR(static_cast<double>(A(e).AttackSpeed.ValuePercent() - speed), 0, 1);
}

TEST_F(LayerBuffsTest, TheAlternatingBuffStartsWithTheFirstAndSwapsAtEachFiring) {
  EntityBase* e = Make(3002);
  Send(e, 2103, e);
  EXPECT_TRUE(e->getBuffType(2108));
  EXPECT_FALSE(e->getBuffType(2109));  // the row's first effect sent it; the start took it off
  // The swaps come at about 1 s and 2 s, so the second one brings the first buff back.
  StepSeconds(1.05f);
  EXPECT_TRUE(e->getBuffType(2109));
  StepSeconds(1.0f);
  EXPECT_TRUE(e->getBuffType(2108));
}

}  // namespace
}  // namespace skilltest
