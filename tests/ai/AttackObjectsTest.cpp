// The attack objects: the plain tap toward the target or along the facing,
// the telegraphed aim with its tracking lines and delayed shot, the aiming
// pose without lines, and an early uninstall that cancels the shot.
#include <algorithm>

#include "AIFixture.h"
#include "ai/EntityAttack.h"
#include "ai/EntityAttack1007.h"
#include "framework/driver/Updater.h"
#include "platform/core/ClassRegistry.h"
#include "weapons/WeaponBase.h"

namespace aitest {
namespace {

using Zek::Util::Updater;

class AttackObjectsTest : public AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    MakeBattle();
  }
  // Seconds from now until `entry` is recorded (-1: not within 2 s); when
  // an aiming attack is given, the time its aim lines went is kept too.
  float TimeUntil(const std::string& entry, EntityAttackAimBase* aim = nullptr) {
    const float start = Updater::AliveTime();
    for (int i = 0; i < 120; ++i) {
      if (aim != nullptr && linesGoneAt < 0 && aim->mRedLinesCtrl == nullptr) linesGoneAt = Updater::AliveTime();
      if (Count(entry) > 0) return Updater::AliveTime() - start;
      Steps(1);
    }
    return -1;
  }
  float linesGoneAt = -1;
};

TEST_F(AttackObjectsTest, APlainAttackSwitchesTheWeaponAndTapsTheStickAtTheTarget) {
  EntityBase* m = MakeEntity(3001, 5, 5);  // the hero is at (0, 0, 5): heading 270
  EntityAttack attack;
  attack.Init(m, 1234);
  EXPECT_EQ(Record(), (std::vector<std::string>{"weapon 1234", "event AttackPrev", "press", "release"}));
  EXPECT_FLOAT_EQ(attack.m_AttackData.angle, 270.0f);
  EXPECT_TRUE(attack.GetIsEnd());
  EXPECT_FALSE(attack.bInstall);
  attack.UnInstall();  // twice is harmless
  EXPECT_EQ(Count("release"), 1);
}

TEST_F(AttackObjectsTest, APlainAttackWithoutTurningFiresAlongTheFacing) {
  EntityBase* m = MakeEntity(3001, 5, 5);
  m->SetEulerAngles(engine::Vector3(0, 30, 0));
  EntityAttack attack;
  attack.SetRotate(false);
  attack.Init(m, 1234);
  EXPECT_FLOAT_EQ(attack.m_AttackData.angle, 30.0f);
  EXPECT_NEAR(attack.m_AttackData.direction.x, 0.5f, 1e-4);
}

TEST_F(AttackObjectsTest, APlainAttackWithoutATargetFiresNothingAndIsOver) {
  EntityBase* m = MakeEntity(3001);
  m->SetHatredTarget(nullptr);
  m->m_HatredTargetP = nullptr;
  EntityAttack attack;
  attack.Init(m, 1234);
  EXPECT_TRUE(Record().empty());
  EXPECT_TRUE(attack.GetIsEnd());
}

TEST_F(AttackObjectsTest, TelegraphedAttacksAimThenFireAfterTheirAimingTime) {
  struct Case {
    const char* cls;
    int32_t id;
    bool elite;
    int32_t lines;
    float perangle;
    float fireAt;
  } cases[] = {{"EntityAttack1007", 3001, false, 1, 0, 1.0f},
               {"EntityAttack5013", 3001, false, 3, 45, 0.5f},
               {"EntityAttack1078", 3001, false, 3, 60, 0.8f},
               {"EntityAttack1011", 3001, false, 1, 0, 1.0f},
               {"EntityAttack1007", 3018, true, 1, 0, 0.55f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.id));
    Record().clear();
    linesGoneAt = -1;
    EntityBase* m = MakeEntity(c.id, 5, 5);
    m->SetElite(c.elite);
    auto made = EntityAttackBase::Registry::Instance().Create(c.cls);
    auto* attack = dynamic_cast<EntityAttackAimBase*>(made.get());
    ASSERT_NE(attack, nullptr);
    const float start = Updater::AliveTime();
    const int effectsBefore = Shown("Effect/Test/Fx1008009");
    attack->Init(m, 1007);
    ASSERT_NE(attack->mRedLinesCtrl, nullptr);
    // The fan spreads evenly about the aim, the first line turned furthest.
    const std::vector<RedLineCtrl>& fan = attack->mRedLinesCtrl->list;
    ASSERT_EQ(fan.size(), static_cast<size_t>(c.lines));
    for (size_t i = 0; i < fan.size(); ++i)
      EXPECT_FLOAT_EQ(fan[i].offsetangle, (c.lines - 1) * c.perangle / 2 - static_cast<float>(i) * c.perangle);
    EXPECT_FALSE(attack->GetIsEnd());
    EXPECT_EQ(Count("event Skill"), 1);
    EXPECT_EQ(Count("press"), 0);
    const float fired = TimeUntil("press", attack);
    // The entity's queue takes one step per frame for its two closing callbacks.
    EXPECT_GE(fired, c.fireAt - 0.001f);
    EXPECT_LE(fired, c.fireAt + 0.07f);
    EXPECT_TRUE(attack->GetIsEnd());
    EXPECT_EQ(Shown("Effect/Test/Fx1008009"), effectsBefore + 1);
    EXPECT_EQ(Count("event Idle"), 1);
    // The lines followed the target for 0.65 s, then went.
    EXPECT_EQ(attack->mRedLinesCtrl, nullptr);
    EXPECT_GE(linesGoneAt - start, std::min(0.65f, c.fireAt) - 0.001f);
    EXPECT_LE(linesGoneAt - start, std::min(0.65f, c.fireAt) + 0.07f);
  }
}

TEST_F(AttackObjectsTest, UninstallingDuringTheAimCancelsTheShot) {
  EntityBase* m = MakeEntity(3001, 5, 5);
  EntityAttack1007 attack;
  attack.Init(m, 1007);
  Steps(10);
  ASSERT_NE(attack.mRedLinesCtrl, nullptr);
  attack.UnInstall();
  EXPECT_EQ(attack.mRedLinesCtrl, nullptr);
  EXPECT_EQ(Count("event Idle"), 1);
  Steps(90);
  EXPECT_EQ(Count("press"), 0);
  EXPECT_FALSE(attack.GetIsEnd());
}

TEST_F(AttackObjectsTest, TheAimingPoseWithoutLinesNeverPressesTheStick) {
  EntityBase* m = MakeEntity(3001, 5, 5);
  EntityAttack1222 attack;
  attack.Init(m, 1222);
  EXPECT_EQ(attack.mRedLinesCtrl, nullptr);
  EXPECT_EQ(Count("weapon 1222"), 0);
  const float over = TimeUntil("event Idle");
  EXPECT_GE(over, 0.4f - 0.001f);
  EXPECT_LE(over, 0.4f + 0.07f);
  EXPECT_TRUE(attack.GetIsEnd());
  EXPECT_EQ(Count("press"), 0);
}

TEST_F(AttackObjectsTest, AnUnknownSpecialAttackIsReportedAndPlayedPlain) {
  EntityBase* m = MakeEntity(3001, 5, 5);
  ScriptAI ai;
  ai.SetEntity(m);
  ai.AttackSpecial(4242, true);
  EXPECT_EQ(Reports("EntityAttack4242"), 1);
  ASSERT_NE(dynamic_cast<EntityAttack*>(ai.GetEntityAttack()), nullptr);
  EXPECT_EQ(Count("press"), 1);
  ai.AttackSpecial(5013, true);
  EXPECT_NE(dynamic_cast<EntityAttack5013*>(ai.GetEntityAttack()), nullptr);
}

TEST_F(AttackObjectsTest, ANewAttackDuringTheAimUninstallsTheOldOne) {
  EntityBase* m = MakeEntity(3001, 5, 5);
  ScriptAI ai;
  ai.SetEntity(m);
  ai.AttackSpecial(1007, true);
  Steps(10);
  auto* aim = dynamic_cast<EntityAttackAimBase*>(ai.GetEntityAttack());
  ASSERT_NE(aim, nullptr);
  ASSERT_NE(aim->mRedLinesCtrl, nullptr);
  ai.Attack(1234, true);
  // The old attack was uninstalled (its pose ended, its lines with it).
  EXPECT_EQ(Count("event Idle"), 1);
  Steps(90);
  EXPECT_EQ(Count("press"), 1);  // only the new plain attack
}

// The weapon's attack-end notice, as the game's weapons raise it.
TEST_F(AttackObjectsTest, AnAttackThatIgnoresTheBodyGetsItBackAtTheWeaponsAttackEnd) {
  // The attack switches to a weapon of the game's own kind: the plain one.
  engine::ClassRegistry<EntityWeapon>::Instance().Replace("Weapon1234", nullptr);
  EntityBase* m = MakeEntity(3018, 5, 5);  // its row ignores the body while attacking
  const int32_t before = m->collidercount;
  EntityAttack attack;
  attack.Init(m, 1234);
  auto* weapon = dynamic_cast<WeaponBase*>(m->m_Weapon.get());
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(m->collidercount, before - 1);
  weapon->OnAttackEnd();
  EXPECT_EQ(m->collidercount, before);
  // The attack left the notice when it heard it: a second end changes nothing.
  weapon->OnAttackEnd();
  EXPECT_EQ(m->collidercount, before);
  attack.UnInstall();
}

TEST_F(AttackObjectsTest, TheAttackEndNoticeReachesItsListenersAndNotOneThatLeftDuringIt) {
  WeaponBase weapon;
  int first = 0, second = 0;
  const int a = 0, b = 0;
  weapon.SubscribeAttackEnd(&a, [&] {
    ++first;
    weapon.UnsubscribeAttackEnd(&a);
    weapon.UnsubscribeAttackEnd(&b);
  });
  weapon.SubscribeAttackEnd(&b, [&] { ++second; });
  weapon.OnAttackEnd();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  weapon.OnAttackEnd();
  EXPECT_EQ(first, 1);
  // A listener that comes back hears the next end once.
  weapon.SubscribeAttackEnd(&b, [&] { ++second; });
  weapon.SubscribeAttackEnd(&b, [&] { ++second; });
  weapon.OnAttackEnd();
  EXPECT_EQ(second, 1);
}

// An attack object on an entity whose weapon has no notice (the recording
// weapon) subscribes to nothing and uninstalls cleanly.
TEST_F(AttackObjectsTest, AnAttackOnAWeaponWithoutTheNoticeListensToNothing) {
  EntityBase* m = MakeEntity(3001, 5, 5);
  EntityAttack attack;
  attack.Init(m, 1234);
  EXPECT_FALSE(attack.bAddActionEnd);
  attack.UnInstall();
}

}  // namespace
}  // namespace aitest
