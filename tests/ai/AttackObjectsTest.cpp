// The attack objects: the plain tap toward the target or along the facing,
// the telegraphed aim with its tracking lines and delayed shot, the aiming
// pose without lines, and an early uninstall that cancels the shot.
#include <algorithm>

#include "AIFixture.h"
#include "ai/AILink.h"
#include "ai/EntityAttack.h"
#include "ai/EntityAttack1007.h"
#include "entities/EntityLink.h"
#include "framework/driver/Updater.h"
#include "weapons/WeaponBase.h"

namespace aitest {
namespace {

using Zek::Util::Updater;

struct LinesLog {
  int made = 0, updates = 0, removed = 0;
  int32_t count = 0;
  float perangle = 0;
  float removedAt = -1;
};

class RecLines : public AIAimLines {
 public:
  explicit RecLines(LinesLog& log) : log_(log) { ++log_.made; }
  void Init(EntityBase*, bool, int32_t, int32_t count, float perangle) override {
    log_.count = count;
    log_.perangle = perangle;
  }
  void Update() override { ++log_.updates; }
  void DeInit() override {
    ++log_.removed;
    log_.removedAt = Updater::AliveTime();
  }

 private:
  LinesLog& log_;
};

class AttackObjectsTest : public AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    AILink::Get().MakeAimLines = [this]() -> std::unique_ptr<AIAimLines> { return std::make_unique<RecLines>(lines); };
    AILink::Get().PlayEffect = [](int32_t id, engine::Vector3) { Record().push_back("effect " + std::to_string(id)); };
  }
  // Seconds from now until `entry` is recorded (-1: not within 2 s).
  float TimeUntil(const std::string& entry) {
    const float start = Updater::AliveTime();
    for (int i = 0; i < 120; ++i) {
      if (Count(entry) > 0) return Updater::AliveTime() - start;
      Steps(1);
    }
    return -1;
  }
  LinesLog lines;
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
  EntityLink::Get().FindTarget = [](EntityBase&) -> EntityBase* { return nullptr; };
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
               {"EntityAttack1007", 3018, true, 1, 0, 0.55f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.id));
    Record().clear();
    lines = {};
    EntityBase* m = MakeEntity(c.id, 5, 5);
    m->SetElite(c.elite);
    auto attack = EntityAttackBase::Registry::Instance().Create(c.cls);
    ASSERT_NE(attack, nullptr);
    const float start = Updater::AliveTime();
    attack->Init(m, 1007);
    EXPECT_EQ(lines.made, 1);
    EXPECT_EQ(lines.count, c.lines);
    EXPECT_FLOAT_EQ(lines.perangle, c.perangle);
    EXPECT_FALSE(attack->GetIsEnd());
    EXPECT_EQ(Count("event Skill"), 1);
    EXPECT_EQ(Count("press"), 0);
    const float fired = TimeUntil("press");
    // The entity's queue takes one step per frame for its two closing callbacks.
    EXPECT_GE(fired, c.fireAt - 0.001f);
    EXPECT_LE(fired, c.fireAt + 0.07f);
    EXPECT_TRUE(attack->GetIsEnd());
    EXPECT_EQ(Count("effect 1008009"), 1);
    EXPECT_EQ(Count("event Idle"), 1);
    // The lines followed the target for 0.65 s, then went.
    EXPECT_EQ(lines.removed, 1);
    EXPECT_GE(lines.removedAt - start, std::min(0.65f, c.fireAt) - 0.001f);
    EXPECT_LE(lines.removedAt - start, std::min(0.65f, c.fireAt) + 0.07f);
    EXPECT_GE(lines.updates, 30);
  }
}

TEST_F(AttackObjectsTest, UninstallingDuringTheAimCancelsTheShot) {
  EntityBase* m = MakeEntity(3001, 5, 5);
  EntityAttack1007 attack;
  attack.Init(m, 1007);
  Steps(10);
  attack.UnInstall();
  EXPECT_EQ(lines.removed, 1);
  EXPECT_EQ(Count("event Idle"), 1);
  Steps(90);
  EXPECT_EQ(Count("press"), 0);
  EXPECT_FALSE(attack.GetIsEnd());
}

TEST_F(AttackObjectsTest, TheAimingPoseWithoutLinesNeverPressesTheStick) {
  EntityBase* m = MakeEntity(3001, 5, 5);
  EntityAttack1222 attack;
  attack.Init(m, 1222);
  EXPECT_EQ(lines.made, 0);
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
  ai.Attack(1234, true);
  EXPECT_EQ(lines.removed, 1);
  EXPECT_EQ(Count("event Idle"), 1);
  Steps(90);
  EXPECT_EQ(Count("press"), 1);  // only the new plain attack
}

// The weapon's attack-end notice, as the game's weapons raise it.
TEST_F(AttackObjectsTest, AnAttackThatIgnoresTheBodyGetsItBackAtTheWeaponsAttackEnd) {
  // The attack switches to a weapon of the game's own kind.
  EntityLink::Get().MakePlainWeapon = [] { return std::make_unique<WeaponBase>(); };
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
  EntityBase* m = MakeEntity(3001, 5, 5);
  AILink::Hooks& link = AILink::Get();
  // The recording weapon has no notice to listen to.
  EXPECT_FALSE(link.SubscribeAttackEnd(m, this, [] {}));
  auto owned = std::make_unique<WeaponBase>();
  WeaponBase* weapon = owned.get();
  m->m_Weapon = std::move(owned);
  int first = 0, second = 0;
  const int a = 0, b = 0;
  ASSERT_TRUE(link.SubscribeAttackEnd(m, &a, [&] {
    ++first;
    link.UnsubscribeAttackEnd(m, &a);
    link.UnsubscribeAttackEnd(m, &b);
  }));
  ASSERT_TRUE(link.SubscribeAttackEnd(m, &b, [&] { ++second; }));
  weapon->OnAttackEnd();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  weapon->OnAttackEnd();
  EXPECT_EQ(first, 1);
  // A listener that comes back hears the next end once.
  ASSERT_TRUE(link.SubscribeAttackEnd(m, &b, [&] { ++second; }));
  ASSERT_TRUE(link.SubscribeAttackEnd(m, &b, [&] { ++second; }));
  weapon->OnAttackEnd();
  EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace aitest
