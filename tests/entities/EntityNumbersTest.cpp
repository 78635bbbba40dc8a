// An entity's numbers: initialisation from the row, the maximum HP following
// the set, count and value shields, the behaviour counters, the stun delay,
// rate limits and the element looks of its arrows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntitiesFixture.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "framework/actions/CallData.h"
#include "framework/links/GameLogic.h"
#include "platform/core/Engine.h"
#include "support/RunKind.h"

namespace entitytest {
namespace {

// Drives one live monster's number object and checks both the values it returns and the events it
// raises on its entity. Each test starts from the same freshly created entity of row 3001, changes
// attributes by name through ExcuteAttributes or calls a modifier, then reads the result back.
// Names ending in % take amounts in 1/10000, so 5000 is half. Several getters also change state,
// since a successful call spends a charge or starts a waiting time, so the order and number of
// calls in a test matter. Steps advances the battle clock by sixtieths of a second for the timed
// checks.
class EntityNumbersTest : public EntitiesTest {
 protected:
  void SetUp() override {
    EntitiesTest::SetUp();
    entity = dynamic_cast<RecordingEntity*>(EntityCreator::Create("Game/Monster/Recording", 3001).Get());
    // ASSERT leaves SetUp at once, so the entity is not dereferenced on the next line when the
    // cast or the creation gave null.
    ASSERT_NE(entity, nullptr);
    data = entity->m_EntityData.get();
  }
  RecordingEntity* entity = nullptr;
  EntityData* data = nullptr;
};

TEST_F(EntityNumbersTest, InitFillsTheNumbersFromTheRow) {
  EXPECT_EQ(data->CharID, 3001);
  EXPECT_EQ(data->MaxHP, 400);
  EXPECT_EQ(data->CurrentHP, 400);
  EXPECT_EQ(data->MaxLevel, 15);
  EXPECT_EQ(data->mDeadRecover, 1);
  EXPECT_EQ(data->encirclSpeed, 180.0f);
  EXPECT_EQ(data->activeSkillEnergyAddPercent, 1.0f);
  EXPECT_EQ(data->UpgradeSystemSkillsValuePercent, 1.0f);
  EXPECT_EQ(data->GetSpeed(), 1.8f);
  EXPECT_EQ(data->BulletSpeed, 1.0f);
  EXPECT_EQ(data->mSideBulletAngle, 90.0f);
  EXPECT_EQ(data->mBuffAttrList.size(), 5u);

  // The maximum level: match defence 20, survivor the experience rows, and
  // survivor wins.
  roomfall::test::SetGameMode(3101);
  // The maximum level is worked out inside Init, so a change of mode shows only after another
  // Init. The mode is still 3101 when the survivor run is switched on below, which is how the last
  // reading shows that survivor wins.
  data->Init(entity, 3001);
  EXPECT_EQ(data->MaxLevel, 20);
  roomfall::test::SetSurvivorRun(true);
  data->Init(entity, 3001);
  EXPECT_EQ(data->MaxLevel, 4);

  // Revives already used in the run are taken from the set; without a run
  // snapshot none is.
  data->Init(entity, 3001);
  EXPECT_EQ(data->attribute->RebornCount.ValueLong(), 0);
}

TEST_F(EntityNumbersTest, MaximumHPRisesAndFalls) {
  int64_t oldMax = -1, newMax = -1;
  entity->OnMaxHpUpdate.Add(engine::Callback<void(int64_t, int64_t)>(entity, "max", [&](int64_t o, int64_t n) {
    oldMax = o;
    newMax = n;
  }));
  data->CurrentHP = 380;
  // A rise of the maximum is added to the current HP as well: 400 to 500 takes 380 to 480, so the
  // 20 missing points stay missing.
  data->ExcuteAttributes("HPMax", 100);
  EXPECT_EQ(data->MaxHP, 500);
  EXPECT_EQ(data->CurrentHP, 480);
  EXPECT_EQ(oldMax, 400);
  EXPECT_EQ(newMax, 500);

  // A fall takes nothing from the current HP except what lies above the new maximum: 480 is cut to
  // 300.
  data->ExcuteAttributes("HPMax", -200);
  EXPECT_EQ(data->MaxHP, 300);
  EXPECT_EQ(data->CurrentHP, 300);

  data->CurrentHP = 200;
  data->ExcuteAttributes("HPMax", 200);
  data->ExcuteAttributes("HPMax", -200);
  EXPECT_EQ(data->CurrentHP, 300);  // 200 + 200, cut to 300 on the fall
  data->CurrentHP = 200;
  // -5000 halves the maximum of 300 to 150, and 200 HP is cut to fit. Undoing it below raises the
  // maximum by 150, which takes 100 HP to 250.
  data->ExcuteAttributes("HPMax%", -5000);
  EXPECT_EQ(data->MaxHP, 150);
  EXPECT_EQ(data->CurrentHP, 150);
  data->CurrentHP = 100;
  data->ExcuteAttributes("HPMax%", 5000);
  EXPECT_EQ(data->CurrentHP, 250);

  // An HP value of 0 or 1 gives a maximum of 1.
  data->ExcuteAttributes("HPMax", -300);
  // The set now gives 300 - 300 = 0, but the maximum stays at 1, so the HP share still has a
  // divisor. The 250 current HP is cut to 1 as well, hence the full share.
  EXPECT_EQ(data->MaxHP, 1);
  EXPECT_EQ(data->GetHPPercent(), 1.0f);
}

TEST_F(EntityNumbersTest, CountAndValueShields) {
  std::vector<int64_t> counts;
  int used = 0;
  entity->Shield_CountAction.Add(
      engine::Callback<void(int64_t)>(entity, "count", [&counts](int64_t c) { counts.push_back(c); }));
  entity->OnUseShieldAction.Add(engine::Callback<void()>(entity, "use", [&used] { ++used; }));
  data->AddShieldCount(1);
  data->AddShieldCount(1);
  EXPECT_EQ(data->GetShieldCount(), 2);
  data->ResetShieldCount();
  EXPECT_EQ(data->GetShieldCount(), 1);
  // Asking spends a charge: the first call takes the last one, raises the use event and reports 0
  // left. The second finds none, returns false and raises nothing, so used stays at 1 and no fifth
  // count is reported.
  EXPECT_TRUE(data->GetCanShieldCount());
  EXPECT_FALSE(data->GetCanShieldCount());
  EXPECT_EQ(used, 1);
  EXPECT_EQ(counts, (std::vector<int64_t>{1, 2, 1, 0}));

  // The value shield: the set's AddShieldValue fills it, hits drain it.
  // Its look comes from the run's effect pool and goes back to it.
  engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>();
  data->ExcuteAttributes("AddShieldValue", 20);
  EXPECT_EQ(data->Shield_CurrentHitValue, 20);
  ASSERT_NE(data->mShieldObj, nullptr);
  // A reference of the test's own, because the data object drops its reference once the shield is
  // empty. It shows below that the effect still exists and was only switched off.
  engine::Ref<engine::GameObject> effect = data->mShieldObj;
  EXPECT_EQ(effect->name(), "Effect/Battle/Shield");
  EXPECT_EQ(effect->transform()->parent(), entity->Child()->transform());
  // Returns the part of the hit that the shield absorbed, not the part that gets through: a hit of
  // 30 on 20 points gives 20 and empties it. With 50 points the same hit gives 30 and leaves 20.
  EXPECT_EQ(data->GetShieldHitValue(30), 20);
  EXPECT_EQ(data->Shield_CurrentHitValue, 0);
  EXPECT_EQ(data->mShieldObj, nullptr);
  ASSERT_NE(effect, nullptr);
  EXPECT_FALSE(effect->activeSelf());  // parked in the pool
  EXPECT_EQ(data->GetShieldHitValue(30), 0);
  data->UpdateShieldValueChange(50);
  EXPECT_EQ(data->GetShieldHitValue(30), 30);
  EXPECT_EQ(data->Shield_CurrentHitValue, 20);
  // The reset reads the set's shield attribute again.
  data->ResetShieldHitValue();
  EXPECT_EQ(data->Shield_CurrentHitValue, 20);
}

TEST_F(EntityNumbersTest, CountersSwitchWhileAboveZero) {
  // Each +1 needs its own -1. The second ratio does not replace 0.6 while both are active, and the
  // ratio passed with a -1 does not take effect: after the last removal the reading is the neutral
  // 1.0.
  data->Modify_ThroughEnemy(1, 0.6f);
  data->Modify_ThroughEnemy(1, 0.8f);
  EXPECT_EQ(data->ThroughRatio(), 0.6f);
  data->Modify_ThroughEnemy(-1, 0);
  data->Modify_ThroughEnemy(-1, 0);
  EXPECT_EQ(data->ThroughRatio(), 1.0f);

  // On and off calls are counted, not stored as a flag: two on and one off leave one, so the state
  // holds.
  data->Modify_MissHP(true);
  data->Modify_MissHP(true);
  data->Modify_MissHP(false);
  EXPECT_TRUE(data->GetMissHP());
  data->Modify_Invincible(true);
  EXPECT_TRUE(data->GetInvincible());
  data->Modify_Invincible(false);
  EXPECT_FALSE(data->GetInvincible());

  // The entity's own flag follows the counter, so it stays set at 2 - 1 = 1 and clears only at 0.
  data->Modify_FlyStone(1);
  data->Modify_FlyStone(1);
  data->Modify_FlyStone(-1);
  EXPECT_TRUE(entity->bFlyStone);
  data->Modify_FlyStone(-1);
  EXPECT_FALSE(entity->bFlyStone);
  data->Modify_FlyWater(2);
  EXPECT_TRUE(data->IsFlyWater());
  EXPECT_TRUE(entity->bFlyWater);

  // The counts add up, 2 + 1 = 3, but the shares do not: the result is 0.7 and not 1.2.
  data->Modify_HitCreate2(2, 0.5f, 0.3f);
  data->Modify_HitCreate2(1, 0.7f, 0.1f);
  EXPECT_EQ(data->HitCreate2(), 3);
  EXPECT_EQ(data->mHitCreate2Percent, 0.7f);

  // A change of -1 halves the speed, 180 to 90, instead of stopping it, and the opposite change
  // restores it exactly.
  data->ChangeEncirlSpeedPercent(-1.0f);
  EXPECT_EQ(data->GetEncirlSpeed(), 90.0f);
  data->ChangeEncirlSpeedPercent(1.0f);
  EXPECT_EQ(data->GetEncirlSpeed(), 180.0f);

  // Contact damage with the attack rate added for the reading only.
  EXPECT_EQ(data->GetBodyHit(), 30);
  data->setEnableBodyHitRate(true);
  EXPECT_EQ(data->GetBodyHit(), 30);  // rate 100 in 1/10000: 30.3 floored
  // The rate is now 100 + 9900 = 10000, a full 100%, so 30 doubles to 60. The percent part reads 0
  // afterwards, which shows that the rate was not left behind in the attribute.
  data->ExcuteAttributes("BodyHitAttackRate", 9900);
  EXPECT_EQ(data->GetBodyHit(), 60);
  EXPECT_EQ(data->attribute->BodyHit.ValuePercent(), 0);

  // Attack with bonus, factor and lost-HP ratio.
  data->ExcuteAttributes("Attack", 100);
  data->ExcuteAttributes("AttackValue%", 5000);
  EXPECT_EQ(data->GetAttackBase(), 150);
  // The argument joins the flat attack before the factor: (100 + 100) * 1.5 = 300. It counts for
  // this call only, as the unchanged 100 below shows.
  EXPECT_EQ(data->GetAttackBase(100), 300);
  EXPECT_EQ(data->attribute->AttackValue.ValueCount(), 100);
  data->Modify_HP2Attack(1.0f);
  data->CurrentHP = 200;
  // Half of the 400 HP is lost, so a ratio of 1.0 adds 50%: 150 * 1.5 = 225.
  EXPECT_EQ(data->GetAttack(0), 225);
}

TEST_F(EntityNumbersTest, StunDelayAndStunCounter) {
  std::vector<bool> dizzy;
  entity->OnDizzy.Add(engine::Callback<void(bool)>(entity, "dizzy", [&dizzy](bool d) { dizzy.push_back(d); }));
  // 3 s of battle time must pass between two accepted stuns.
  Steps(200);  // past the first 3 s of the clock
  // An accepted stun starts the wait, so the very next call is refused. A refused call does not
  // restart it: the one at 170 steps fails, yet 20 steps later, 3.17 s after the accepted one, the
  // answer is yes.
  EXPECT_TRUE(data->GetCanDizzy());
  EXPECT_FALSE(data->GetCanDizzy());
  Steps(170);  // 2.83 s
  EXPECT_FALSE(data->GetCanDizzy());
  Steps(20);
  EXPECT_TRUE(data->GetCanDizzy());
  // A shorter delay by attribute (milliseconds).
  data->ExcuteAttributes("DizzyDelay", -2500);
  // 3000 - 2500 leaves 500 ms, and 31 steps are about 0.52 s.
  Steps(31);
  EXPECT_TRUE(data->GetCanDizzy());

  // Stuns are counted, and the event fires only on the way from 0 to 1 and back to 0. Four calls
  // therefore give just one true and one false.
  data->UpdateDizzy(1);
  data->UpdateDizzy(1);
  EXPECT_EQ(data->DizzyCount, 2);
  data->UpdateDizzy(-1);
  EXPECT_TRUE(data->IsDizzy());
  data->UpdateDizzy(-1);
  EXPECT_FALSE(data->IsDizzy());
  EXPECT_EQ(dizzy, (std::vector<bool>{true, false}));
  EXPECT_EQ(IndexOf("Animator.Dizzy") >= 0, true);
}

TEST_F(EntityNumbersTest, RateLimitsAndBulletSpeed) {
  Steps(60);
  EXPECT_TRUE(data->GetPlayHittedSound());
  EXPECT_FALSE(data->GetPlayHittedSound());
  // 13 steps are about 0.22 s, enough for the next hit sound. The trap limit is longer: refused
  // after 25 steps, 0.42 s, and accepted after 31, 0.52 s, both counted from the accepted call.
  Steps(13);
  EXPECT_TRUE(data->GetPlayHittedSound());
  EXPECT_TRUE(data->GetCanTrapHit());
  Steps(25);
  EXPECT_FALSE(data->GetCanTrapHit());
  Steps(6);
  EXPECT_TRUE(data->GetCanTrapHit());

  // Slows bullets to half within 3 units of the entity: one at distance 1 reads 0.5, one at
  // distance 5 keeps 1.0.
  data->Modify_BulletSpeedRatio(0.5f, 3.0f);
  EXPECT_EQ(data->GetBulletSpeedRatio(entity->position() + engine::Vector3(1, 0, 0)), 0.5f);
  EXPECT_EQ(data->GetBulletSpeedRatio(entity->position() + engine::Vector3(5, 0, 0)), 1.0f);
  // A recent hit lifts the slowdown for a while. Right after UpdateHittedTime the near point reads
  // 1.0, and 70 steps later, about 1.17 s, it is back to 0.5.
  data->Modify_BulletSpeedHitted(1, 1.0f, 1.0f);
  entity->UpdateHittedTime();
  EXPECT_EQ(data->GetBulletSpeedRatio(entity->position() + engine::Vector3(1, 0, 0)), 1.0f);
  Steps(70);
  EXPECT_EQ(data->GetBulletSpeedRatio(entity->position() + engine::Vector3(1, 0, 0)), 0.5f);
}

TEST_F(EntityNumbersTest, ElementPriorities) {
  using E = EElementType;
  // One row of adds, then removes, and the expected look. Ice and poison compete for the trail,
  // where poison wins; fire and thunder use the head and merge into eThunderFire when both are
  // present. Copies of an element are counted, so fire added twice and removed once still shows,
  // while count is the number of different elements.
  struct Case {
    std::vector<E> add, remove;
    E trail, head;
    int count;
  };
  const Case cases[] = {
      {{E::eIce}, {}, E::eIce, E::eNone, 1},
      {{E::eIce, E::ePoison}, {}, E::ePoison, E::eNone, 2},
      {{E::eFire}, {}, E::eNone, E::eFire, 1},
      {{E::eThunder, E::eFire}, {}, E::eNone, E::eThunderFire, 2},
      {{E::eThunder}, {}, E::eNone, E::eThunder, 1},
      {{E::eFire, E::eFire}, {E::eFire}, E::eNone, E::eFire, 1},
      {{E::eFire, E::eFire}, {E::eFire, E::eFire}, E::eNone, E::eNone, 0},
      {{E::eThunder, E::eThunder, E::eIce}, {}, E::eIce, E::eThunder, 2},
      {{E::ePoison, E::eFire, E::eIce}, {E::ePoison}, E::eIce, E::eFire, 2},
  };
  for (const Case& c : cases) {
    // A new object per row, without Init, so no element carries over from the row before.
    EntityData fresh;
    for (E e : c.add) fresh.AddElement(e);
    for (E e : c.remove) fresh.RemoveElement(e);
    EXPECT_EQ(fresh.ArrowTrailType, c.trail);
    EXPECT_EQ(fresh.ArrowHeadType, c.head);
    EXPECT_EQ(fresh.GetElementCount(), c.count);
  }
  const auto& table = EntityData::ElementData();
  EXPECT_EQ(table.at(E::eThunderFire).HeadPath, "Effect/Attributes/ThunderFireHead");
  EXPECT_EQ(table.at(E::eFire).color, engine::Color(1, 90.0f / 255, 0, 1));
}

TEST_F(EntityNumbersTest, HealingOnHitKillAndCrit) {
  const std::vector<int64_t>& healed = entity->recovered;
  int landed = 0;
  entity->Event_Hit_Target.Add(engine::Callback<void()>(entity, "landed", [&landed] { ++landed; }));
  // With no healing attribute set nothing is healed, but the landed event is still raised.
  data->ExcuteHitAdd();
  EXPECT_TRUE(healed.empty());
  EXPECT_EQ(landed, 1);
  data->ExcuteAttributes("HitVampire", 12);
  data->ExcuteAttributes("KillVampire%", 500);  // 0.05 of base HP 400
  data->ExcuteHitAdd();
  data->ExcuteKillAdd();
  // Critical hits heal a share of the maximum HP, through the OnCrit hook.
  entity->OnCrit.Invoke(99);
  data->ExcuteAttributes("CritAddHP%", 250);
  entity->OnCrit.Invoke(99);
  EXPECT_EQ(healed, (std::vector<int64_t>{12, 20, 10}));
}

TEST_F(EntityNumbersTest, StandingStillReductionFollowsMoveEvents) {
  data->ExcuteAttributes("StaticReduce", 40);
  data->ExcuteAttributes("StaticReduce%", 1500);
  // Amounts are taken at move changes only.
  EXPECT_EQ(data->mStaticReduce->value, 0);
  // Moving keeps the reduction at 0; the event with false, standing still, takes over the 40 and
  // the 1500 set above.
  entity->OnMoveEvent.Invoke(true);
  EXPECT_EQ(data->mStaticReduce->value, 0);
  entity->OnMoveEvent.Invoke(false);
  EXPECT_EQ(data->mStaticReduce->value, 40);
  EXPECT_EQ(data->mStaticReducePercent->value, 1500);
  EXPECT_EQ(data->mStaticReducePercent->goodType, "StaticReduce%");

  // Bullets per volley and pet placement.
  data->ExcuteAttributes("BulletForSide", 1);
  data->ExcuteAttributes("BulletSide", 2);
  EXPECT_EQ(EntityData::GetBulletsNum(entity), 1 + 2 + 2);
}

TEST_F(EntityNumbersTest, TearDownDropsTheNumbersSubscriptions) {
  // Init subscribed five handlers; DeInit takes all five away, so a pooled
  // entity holds each once.
  EXPECT_EQ(entity->OnCrit.size(), 1u);
  EXPECT_EQ(entity->OnMoveEvent.size(), 1u);
  data->DeInit();
  EXPECT_EQ(entity->OnCrit.size(), 0u);
  EXPECT_EQ(entity->Event_OnAttack.size(), 0u);
  EXPECT_EQ(entity->Event_OnHitted.size(), 0u);
  EXPECT_EQ(entity->OnMonsterDeadAction.size(), 0u);
  EXPECT_EQ(entity->OnMoveEvent.size(), 0u);
  // Init adds its handlers without looking for earlier ones, and one DeInit removes one set: 0 + 2
  // - 1 leaves one. Each Init therefore needs its own DeInit before the entity is used again.
  data->Init(entity, 3001);
  data->Init(entity, 3001);
  data->DeInit();
  EXPECT_EQ(entity->OnCrit.size(), 1u);  // Init twice without DeInit doubles
}

}  // namespace
}  // namespace entitytest
