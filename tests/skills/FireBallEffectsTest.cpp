// The fire balls on live entities with their table rows: a critical hit of
// the owner throws them 0.6 s later with the numbers the installed upgrades
// wrote into the launch (latest installed answering first), the magma each
// ball leaves, the fire and poison damage bonuses, the poison and ice
// upgrades, and a launch still waiting when the effect goes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "battle/GameLogic.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/HitStruct.h"
#include "framework/events/EventCenter.h"
#include "platform/core/Transform.h"
#include "skills/BuffCtrl.h"
#include "skills/buffs/BuffAloneBase.h"
#include "skills/effects/SkillAlone2026_2037.h"
#include "skills/messages/SkillMessages.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"

namespace skilltest {
namespace {

namespace Msgs = GameEvents::Msgs;
using GameEvents::EventCenter;

// Plays a hero's hits through its outgoing chain, with fire-ball, poison and ice skills installed
// by id, and checks what comes out: bullets in the scene, rewritten messages or a changed hit
// value. A typical test adds skills, calls Deal, steps the clock and counts the active bullets of
// one weapon id. SetUp builds a hero at the origin and three enemies at z = 3, of which the first
// takes each hit from Deal. Table tests that need a clean hero call Fresh for each case, so entity
// pointers taken before that call must not be used after it.
class FireBallEffectsTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    release->Mode();
    hero = Make(1001, 100);
    hero->SetPosition({0, 0, 0});
    hero->m_EntityData->ExcuteAttributes("HPMax", 1000);
    hero->m_EntityData->Reborn();  // a live owner throws
    for (float x : {2.0f, -2.0f, 0.0f}) {
      EntityBase* e = Make(3002);
      e->SetPosition({x, 0, 3});
      release->Entity().Add(e);
      enemies.push_back(e);
    }
    // The two rows carry only a weapon id, which tells a hit by a fire ball from a hit by another
    // bullet.
    arrowRow.WeaponID = 1001;
    ballRow.WeaponID = SkillAlone2026::kFireBall;
  }
  // Rebuilds the whole fixture inside one test, so skills and waiting launches of one case do not
  // reach the next. SetUp appends to the enemy list, so without the clear enemies[0] would still
  // be the entity of the previous case.
  void Fresh() {
    enemies.clear();
    TearDown();
    SetUp();
  }
  // Searches the scene for active bullets and matches them by the id in their table row; a bullet
  // with no row is passed over.
  static std::vector<BulletBase*> Live(int32_t weapon) {
    std::vector<BulletBase*> out;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->gameObject()->activeInHierarchy() && b->m_Data != nullptr && b->m_Data->WeaponID == weapon)
        out.push_back(b);
    return out;
  }
  // One hit of the hero through its outgoing chain.
  HitStruct Deal(HitType type, const TableTool::Weapon_weapon* row, int64_t value = -100,
                 EElementType element = EElementType::eNone) {
    // Kept in the fixture because the hit holds its address: a hit returned to the caller can
    // still point to it, until the next Deal overwrites it.
    bullet = HitBulletStruct{row, nullptr};
    HitStruct hit;
    hit.source = engine::Ref<EntityBase>(hero);
    hit.before_hit = hit.real_hit = value;
    hit.type = type;
    hit.element = element;
    hit.bulletdata = row != nullptr ? &bullet : nullptr;
    // The result is the hit as the chain's listeners left it, so the caller can compare real_hit
    // with the value it passed in.
    return hero->m_EntityAction->OnMakeHitWithData.Run(hit, enemies[0]);
  }
  int64_t AttackValue() const { return hero->m_EntityData->attribute->AttackValue.ValueLong(); }

  EntityBase* hero = nullptr;
  std::vector<EntityBase*> enemies;
  TableTool::Weapon_weapon arrowRow, ballRow;
  HitBulletStruct bullet;
};

struct LaunchCase {
  const char* what;
  std::vector<int32_t> upgrades;
  size_t balls;
  float crit;
  float scale;
  // Expected factor on the hero's attack, rounded up: with an attack of 100, 1.5 gives 150 and 2
  // gives 200.
  float damageMul;
};

TEST_F(FireBallEffectsTest, ACriticalHitThrowsFireBallsShapedByTheUpgradesInstalled) {
  const std::vector<LaunchCase> cases = {
      {"alone: one ball, never critical", {}, 1, 0, 1, 1.5f},
      {"three balls", {1102031}, 3, 0, 1, 1.5f},
      {"three balls, each always critical", {1102031, 1102030}, 3, 1, 1, 1.5f},
      {"bigger and harder", {1102027}, 1, 0, 1.5f, 2},
  };
  for (const LaunchCase& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    hero->AddSkill(1102026);
    for (int32_t id : c.upgrades) hero->AddSkill(id);
    Deal(HitType::Crit, &arrowRow);
    EXPECT_TRUE(Live(SkillAlone2026::kFireBall).empty());  // the balls fall 0.6 s later
    // The steps stop at 0.5 s and then 0.7 s, on either side of the 0.6 s delay, so a launch that
    // is too early or too late fails.
    StepSeconds(0.5f);
    EXPECT_TRUE(Live(SkillAlone2026::kFireBall).empty());
    StepSeconds(0.2f);
    const std::vector<BulletBase*> balls = Live(SkillAlone2026::kFireBall);
    // Must stop the case on a wrong count: with an empty list the loop below would check nothing
    // and pass.
    ASSERT_EQ(balls.size(), c.balls);
    for (BulletBase* b : balls) {
      EXPECT_EQ(b->mBulletTransmit.GetAttack(),
                static_cast<int64_t>(std::ceil(c.damageMul * static_cast<float>(AttackValue()))));
      EXPECT_FLOAT_EQ(b->mBulletTransmit.CritRate, c.crit);
      EXPECT_FLOAT_EQ(b->transform()->localScale().x, c.scale);
      EXPECT_EQ(b->GetEntity(), hero);
    }
  }
}

TEST_F(FireBallEffectsTest, OnlyCriticalHitsOfOtherBulletsLaunchAndUninstallDropsAWaitingLaunch) {
  struct Case {
    const char* what;
    HitType type;
    bool byFireBall;
    bool withBullet;
  };
  hero->AddSkill(1102026);
  // Each case misses just one condition of a launch: the critical type, a bullet other than the
  // fire ball, or a bullet at all. No case should leave anything behind, so they share one hero.
  for (const Case& c : {Case{"a plain arrow hit", HitType::Normal, false, true},
                        Case{"a critical fire-ball hit", HitType::Crit, true, true},
                        Case{"a critical hit without a bullet", HitType::Crit, false, false}}) {
    SCOPED_TRACE(c.what);
    Deal(c.type, c.withBullet ? (c.byFireBall ? &ballRow : &arrowRow) : nullptr);
    StepSeconds(0.7f);
    EXPECT_TRUE(Live(SkillAlone2026::kFireBall).empty());
  }
  Deal(HitType::Crit, &arrowRow);
  // Removed while the launch is still waiting, since no time has passed since the hit; the 0.7 s
  // after it would otherwise show the ball.
  hero->RemoveSkill(1102026);
  StepSeconds(0.7f);
  EXPECT_TRUE(Live(SkillAlone2026::kFireBall).empty());
}

TEST_F(FireBallEffectsTest, TheLatestInstalledListenerAnswersTheLaunchFirst) {
  std::vector<int32_t> seenBefore, seenAfter;
  struct Probe {
    std::vector<int32_t>* seen;
    // The message comes by reference, so the count recorded is the one left by the listeners that
    // heard it earlier.
    void On(Msgs::MsgOnSkillBeforeFireBall& m) { seen->push_back(m.bulletCount); }
  } early{&seenBefore}, late{&seenAfter};
  EventCenter::AddEventListener<Msgs::MsgOnSkillBeforeFireBall>(
      Msgs::MsgOnSkillBeforeFireBall::kEventName,
      engine::Callback<void(Msgs::MsgOnSkillBeforeFireBall&)>(&early, &Probe::On));
  hero->AddSkill(1102026);
  hero->AddSkill(1102031);
  EventCenter::AddEventListener<Msgs::MsgOnSkillBeforeFireBall>(
      Msgs::MsgOnSkillBeforeFireBall::kEventName,
      engine::Callback<void(Msgs::MsgOnSkillBeforeFireBall&)>(&late, &Probe::On));
  // No time is stepped before the checks: the message goes out during the hit itself, so the
  // numbers of a launch are settled then and not when the balls fall.
  Deal(HitType::Crit, &arrowRow);
  // The probe added after the upgrade hears first and sees the plain count;
  // the one added before it hears after the upgrade wrote its count.
  EXPECT_EQ(seenAfter, std::vector<int32_t>{1});
  EXPECT_EQ(seenBefore, std::vector<int32_t>{3});
  // Gone with its skill: the next launch is the plain one.
  hero->RemoveSkill(1102031);
  // Both probes are still listening, so the early one appends a second entry: 3 from the upgraded
  // launch, then 1.
  Deal(HitType::Crit, &arrowRow);
  EXPECT_EQ(seenBefore, (std::vector<int32_t>{3, 1}));
}

TEST_F(FireBallEffectsTest, EachBallLeavesMagmaHalfASecondLater) {
  struct Case {
    const char* what;
    bool bigger;
    float scale;
  };
  for (const Case& c : {Case{"plain magma", false, 1.0f}, Case{"with bigger balls", true, 1.1f}}) {
    SCOPED_TRACE(c.what);
    Fresh();
    hero->AddSkill(1102026);
    hero->AddSkill(1102031);
    hero->AddSkill(1102028);
    if (c.bigger) hero->AddSkill(1102027);
    Deal(HitType::Crit, &arrowRow);
    // Balls fall at 0.6 s and their magma follows at about 1.1 s, so 0.7 s shows balls without
    // magma and 1.2 s shows both.
    StepSeconds(0.7f);
    ASSERT_EQ(Live(SkillAlone2026::kFireBall).size(), 3u);
    EXPECT_TRUE(Live(SkillAlone2028::kMagma).empty());
    StepSeconds(0.5f);
    const std::vector<BulletBase*> magma = Live(SkillAlone2028::kMagma);
    ASSERT_EQ(magma.size(), 3u);
    for (BulletBase* b : magma) {
      // The damage is half the attack in both cases: the bigger-ball upgrade changes the magma's
      // scale to 1.1 but not its damage.
      EXPECT_EQ(b->mBulletTransmit.GetAttack(), static_cast<int64_t>(std::ceil(0.5f * AttackValue())));
      EXPECT_FLOAT_EQ(b->transform()->localScale().x, c.scale);
    }
  }
}

TEST_F(FireBallEffectsTest, ElementBonusesGrowTheOwnersDamageOfTheirElement) {
  struct Case {
    const char* what;
    std::vector<int32_t> skills;
    EElementType element;
    int64_t value;
    // Negative values are damage, positive ones healing. Two fire copies multiply in turn, -100 x
    // 1.8 = -180 and -180 x 1.8 = -324, while two poison copies stay at -150 instead of reaching
    // -225.
    int64_t expected;
  };
  const std::vector<Case> cases = {
      {"fire: x 1.8", {1102029}, EElementType::eFire, -100, -180},
      {"fire twice: each copy in turn", {1102029, 1112029}, EElementType::eFire, -100, -324},
      {"fire bonus leaves ice alone", {1102029}, EElementType::eIce, -100, -100},
      {"fire bonus leaves healing alone", {1102029}, EElementType::eFire, 50, 50},
      {"poison: x 1.5", {1102034}, EElementType::ePoison, -100, -150},
      {"poison twice: one copy acts", {1102034, 1112034}, EElementType::ePoison, -100, -150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    for (int32_t id : c.skills) hero->AddSkill(id);
    // A normal hit without a bullet is enough here, as the bonus goes by the element of the hit.
    EXPECT_EQ(Deal(HitType::Normal, nullptr, c.value, c.element).real_hit, c.expected);
    for (int32_t id : c.skills) hero->RemoveSkill(id);
    // With the skills removed the same hit must come through unchanged, which shows that each copy
    // took its own listener away.
    EXPECT_EQ(Deal(HitType::Normal, nullptr, c.value, c.element).real_hit, c.value);
  }
}

TEST_F(FireBallEffectsTest, PoisonAndIceUpgradesRewriteTheirMessages) {
  // Two ice upgrades: two seconds more circling.
  hero->AddSkill(1102037);
  hero->AddSkill(1112037);
  Msgs::MsgOnSkillBeforeIceBall ice;
  // Each of the two upgrades adds one second to the duration found in the message: 5 + 1 + 1 = 7.
  ice.duration = 5;
  EventCenter::Dispatch(ice);
  EXPECT_FLOAT_EQ(ice.duration, 7);

  // Doubled poison, and the running poison rain checks a second less often.
  Send(hero, SkillAlone2035::kPoisonRain);
  BuffAloneBase* rain = Buffs(hero)->GetBuff(SkillAlone2035::kPoisonRain);
  ASSERT_NE(rain, nullptr);
  // Read before the skill is added, because the install changes the interval of the rain already
  // running on the hero.
  const float before = rain->mEffects[0].updatetime;
  hero->AddSkill(1102035);
  EXPECT_FLOAT_EQ(rain->mEffects[0].updatetime, before + 1);
  Msgs::MsgOnSkillBeforePoison poison;
  poison.bulletCount = 1;
  EventCenter::Dispatch(poison);
  EXPECT_EQ(poison.bulletCount, 2);
  // The wider poison finds the message answered already and stays out.
  hero->AddSkill(1102032);
  // The same message object goes out again with only its scale reset, so what the first dispatch
  // left in it is still there; a new message would not test this case.
  poison.scale = 1;
  EventCenter::Dispatch(poison);
  EXPECT_FLOAT_EQ(poison.scale, 1);

  // A poison area where poison is reported falling.
  hero->AddSkill(1102033);
  Msgs::MsgOnSkillAfterPoison fell;
  fell.bulletPosition = {1, 0, 2};
  fell.angle = 30;
  EventCenter::Dispatch(fell);
  // The area is looked for straight after the dispatch, without stepping time, so it has to be
  // created while the message is handled.
  const std::vector<BulletBase*> areas = Live(SkillAlone2033::kPoisonArea);
  // Guards the areas[0] reads below, which would run past the end of an empty list.
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0]->mBulletTransmit.GetAttack(), static_cast<int64_t>(std::ceil(0.5f * AttackValue())));
  EXPECT_NEAR(areas[0]->transform()->position().x, 1, 1e-4);
  EXPECT_NEAR(areas[0]->transform()->position().z, 2, 1e-4);
}

}  // namespace
}  // namespace skilltest
