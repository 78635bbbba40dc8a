// Bullets that shape their own flight: to an end point, the summoning arc,
// the lobbed bullet's landing offset, homing with its limits and retargets,
// the curve-driven speed, the sideways drift and the growing fire line.
#include <cmath>
#include <memory>
#include <vector>

#include "WeaponsFixture.h"
#include "ai/AIBase.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityMonsterBase.h"
#include "framework/actions/CallData.h"
#include "framework/links/GameLogic.h"
#include "maps/MapCreator.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/res/ComponentTypes.h"
#include "tables/Weapon_weapon.h"
#include "tables/queries/CurveQueries.h"
#include "weapons/BulletCallBase.h"
#include "weapons/BulletFastSlowBase.h"
#include "weapons/BulletFireLineBase.h"
#include "weapons/BulletFlyOffsetBase.h"
#include "weapons/BulletParabolaBase.h"
#include "weapons/BulletSlopeBase.h"
#include "weapons/BulletTrackBase.h"
#include "weapons/WeaponCallBase.h"

namespace weaponstest {

// A monster whose AI the test gives it.
class CallerMonster : public EntityMonsterBase {
 public:
  AIBase* GiveAI() {
    m_AIBase = std::make_unique<AIBase>();
    m_AIBase->m_Entity = this;
    return m_AIBase.get();
  }
};

namespace {

const bool kCallerRegistered = [] {
  engine::ComponentTypes::Register<CallerMonster>("CallerMonster");
  return true;
}();

using engine::Vector3;

// The monster the callers summon: a soldier of the fixture's content,
// without an AI (see SetUp).
constexpr int32_t kSummoned = 3002;

// Steps until the bullet's flight has ended (at most `limit` steps); the
// number of steps taken.
int StepsToEnd(BulletBase* b, int limit) {
  for (int i = 1; i <= limit; ++i) {
    engine::Engine::Instance().Step();
    if (!b->bInit || !b->bbMoveEnable) return i;
  }
  return -1;
}

class BulletShapingTest : public WeaponsTest {
 protected:
  void SetUp() override {
    WeaponsTest::SetUp();
    // The callers are monsters of id 3002 whose AI the test gives them: the
    // game's own AI of that id is taken out, and put back at the end.
    gameAI = engine::ClassRegistry<AIBase>::Instance().Replace("AI3002", nullptr);
    // Summons are made by the run's map builder, in an open room of 15 x 15
    // cells round the origin.
    MapCreator& map = release->MapCreatorCtrl();
    map.width = map.height = 15;
    map.CombineOffset = {-7, 7};
    map.findpathRect.Reset(15, 15, 0);
    map.tiledata.Reset(15, 15, 0);
    map.mCallRect.Reset(15, 15, 0);
    map.TmxGoodsList.Reset(15, 15);
    // The per-frame driver, so that every step lasts the fixed 1/60 s.
    Zek::Util::Updater::GetUpdater();
    Steps(1);
  }
  CallerMonster* Caller(Vector3 pos) {
    auto* m = dynamic_cast<CallerMonster*>(EntityCreator::Create("Game/Monster/Caller", 3002).Get());
    EXPECT_NE(m, nullptr);
    if (m != nullptr) m->SetPosition(pos);
    return m;
  }
  void TearDown() override {
    engine::ClassRegistry<AIBase>::Instance().Replace("AI3002", gameAI);
    WeaponsTest::TearDown();
  }
  // The summoned monsters now in the scene.
  static std::vector<EntityMonsterBase*> Summons() {
    std::vector<EntityMonsterBase*> made;
    for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
      if (m->bCall) made.push_back(m);
    return made;
  }
  engine::ClassRegistry<AIBase>::Factory gameAI;
};

// Meteorites: at each attack, with the entry's weight as a percent chance,
// an end-point bullet falls from 21 above the attacker onto a free point of
// the room within 7 of it, carrying the entry's share of the attack.
TEST_F(BulletShapingTest, MeteoritesFallFromAboveOnAttacksByTheirPercentChance) {
  Zek::link::GameLogic::SetRandomSeed(11);
  EntityBase* e = Monster({0, 0, 0});
  EntityData& data = *e->m_EntityData;
  auto fallen = [] {
    std::vector<BulletSlopeBase*> out;
    for (BulletSlopeBase* b : engine::FindObjectsOfType<BulletSlopeBase>())
      if (b->BulletID == 9201) out.push_back(b);
    return out;
  };
  for (int i = 0; i < 100; ++i) e->Event_OnAttack.Invoke();
  EXPECT_TRUE(fallen().empty());  // no entry, no meteorite
  auto entry = std::make_shared<Zek::Util::AttackCallData>();
  entry->id = 9201;
  entry->weight = 30;
  entry->hitratio = 1.5f;
  data.AddAttackMeteorite(entry);
  data.attribute->AttackValue.InitValueCount(101);
  for (int i = 0; i < 400; ++i) e->Event_OnAttack.Invoke();
  const std::vector<BulletSlopeBase*> made = fallen();
  EXPECT_GT(made.size(), 90u);
  EXPECT_LT(made.size(), 150u);
  for (BulletSlopeBase* b : made) {
    EXPECT_NEAR(b->transform()->position().y, 21, 1e-3f);
    // Within 7 cells on each axis (cell centres of the room's grid).
    EXPECT_LE(std::abs(b->endpos.x), 7.5f);
    EXPECT_LE(std::abs(b->endpos.z), 7.5f);
    EXPECT_EQ(b->mBulletTransmit.GetAttack(), static_cast<int64_t>(std::ceil(1.5f * data.GetAttackBase())));
  }
}

TEST_F(BulletShapingTest, EndPointBulletsFlyStraightToTheirPointAndEndThere) {
  struct Case {
    Vector3 end;
    int steps;  // 6 m/s: 0.1 per step
  };
  for (const Case c : {Case{{3, 0, 4}, 50}, Case{{0.05f, 0, 0}, 1}}) {
    SCOPED_TRACE(c.steps);
    BulletSlopeBase* b = BulletPools::Bullet().CreateSlopeBullet(nullptr, 9201, {0, 0, 0}, c.end);
    ASSERT_NE(b, nullptr);
    float farthest = 0;
    int steps = 0;
    while (b->bInit && b->bbMoveEnable && steps < 100) {
      Steps(1);
      ++steps;
      farthest = std::max(farthest, b->transform()->position().Magnitude());
    }
    EXPECT_NEAR(steps, c.steps, 1);
    EXPECT_LE(farthest, c.end.Magnitude() + 1e-4f);
    EXPECT_NEAR(b->yaw, 0, 1e-4f);
  }
  // A template without an end-point bullet makes none and goes back idle.
  EXPECT_EQ(BulletPools::Bullet().CreateSlopeBullet(nullptr, 9901, {}, {0, 0, 3}), nullptr);
  EXPECT_EQ(BulletPools::Bullet().IdleCount(9901), 1u);
  EXPECT_EQ(Errors("end-point"), 1);
}

TEST_F(BulletShapingTest, TheSummoningArcSummonsOnlyForAMonsterWithAnAI) {
  enum class Shooter { None, Plain, MonsterWithoutAI, MonsterWithAI };
  for (Shooter who : {Shooter::None, Shooter::Plain, Shooter::MonsterWithoutAI, Shooter::MonsterWithAI}) {
    SCOPED_TRACE(static_cast<int>(who));
    for (EntityMonsterBase* m : Summons()) engine::DestroyImmediate(m->gameObject());
    EntityBase* shooter = nullptr;
    if (who == Shooter::Plain) shooter = Monster({0, 0, -5});
    if (who == Shooter::MonsterWithoutAI || who == Shooter::MonsterWithAI) {
      CallerMonster* m = Caller({0, 0, -5});
      ASSERT_NE(m, nullptr);
      m->SetCallID(kSummoned, {});
      if (who == Shooter::MonsterWithAI) m->GiveAI();
      shooter = m;
    }
    BulletBase* b = BulletPools::Bullet().CreateCallBullet(shooter, 9202, 0, {0, 0, 0}, {0, 0, 6});
    ASSERT_NE(b, nullptr);
    // Half way (0.5 s at 6 m/s) the arc is at its top: curve 1 x height 2.
    Steps(30);
    EXPECT_NEAR(b->transform()->position().z, 3, 0.01f);
    EXPECT_NEAR(b->transform()->position().y, 2, 0.01f);
    EXPECT_NEAR(StepsToEnd(b, 40), 30, 1);
    const size_t expected = who == Shooter::MonsterWithAI ? 1 : 0;
    const std::vector<EntityMonsterBase*> summons = Summons();
    ASSERT_EQ(summons.size(), expected);
    if (expected == 1) {
      EXPECT_EQ(summons[0]->ClassID, kSummoned);
      EXPECT_NEAR(summons[0]->position().z, 6, 1e-4f);
    }
  }
}

TEST_F(BulletShapingTest, TheSummoningShotFliesToItsOwnersCallPoint) {
  CallerMonster* m = Caller({0, 0, 0});
  ASSERT_NE(m, nullptr);
  m->GiveAI();
  m->SetCallID(kSummoned, {4, 0, 3});
  auto weapon = std::make_unique<WeaponCallBase>();
  WeaponCallBase* w = weapon.get();
  m->m_Weapon = std::move(weapon);
  w->Init(*m, 9202);
  w->OnAttack({});
  auto* call = dynamic_cast<BulletCallBase*>(w->lastCall);
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->endpos, (Vector3{4, 0, 3}));
  StepsToEnd(call, 120);
  const std::vector<EntityMonsterBase*> summons = Summons();
  ASSERT_EQ(summons.size(), 1u);
  EXPECT_NEAR(summons[0]->position().x, 4, 1e-4f);
  EXPECT_NEAR(summons[0]->position().z, 3, 1e-4f);
  // The summon's effect shows where it stands.
  int shown = 0;
  for (engine::GameObject* o : engine::GameObject::AllObjects())
    if (o->activeInHierarchy() && o->name() == "Effect/Tip/Summon") {
      ++shown;
      EXPECT_NEAR(o->transform()->position().x, 4, 1e-4f);
      EXPECT_NEAR(o->transform()->position().z, 3, 1e-4f);
    }
  EXPECT_EQ(shown, 1);
}

TEST_F(BulletShapingTest, ALobbedBulletLandsItsOffsetShortOfOrBeyondTheTarget) {
  // Beside the line of flight, so that the bullet never touches it.
  EntityBase* target = Monster({6, 0, 0});
  struct Case {
    float min, max, low, high;
  };
  // A maximum below the minimum takes the minimum.
  for (const Case c : {Case{1, 0, 7, 7}, Case{-2, -2, 4, 4}, Case{0.5f, 1.5f, 6.5f, 7.5f}}) {
    SCOPED_TRACE(c.min);
    BulletBase* b = BulletPools::Bullet().CreateBullet(nullptr, 5120, {0, 0, 0}, 0);
    auto* lob = dynamic_cast<BulletParabolaBase*>(b);
    ASSERT_NE(lob, nullptr);
    lob->PosOffsetMin = c.min;
    lob->PosOffsetMax = c.max;
    lob->SetTarget(target, 1);
    EXPECT_GE(lob->PosFromStart2Target, c.low - 1e-4f);
    EXPECT_LE(lob->PosFromStart2Target, c.high + 1e-4f);
    const float distance = lob->PosFromStart2Target;
    ASSERT_GT(StepsToEnd(lob, 120), 0);
    EXPECT_NEAR(lob->transform()->position().z, distance, 0.2f);
  }
}

TEST_F(BulletShapingTest, AHomingBulletTurnsItsLimitPerStepAndSnapsWhenClose) {
  EntityBase* shooter = Monster({0, 0, 0});
  // Target headings from the bullet's: far ahead to either side, and within
  // one step's turn.
  for (const float off : {10.0f, -10.0f, 0.5f}) {
    SCOPED_TRACE(off);
    const float r = off * 3.14159265f / 180;
    EntityBase* target = Monster({40 * std::sin(r), 0, 40 * std::cos(r)});
    shooter->m_HatredTargetP = target;
    auto* b = dynamic_cast<BulletTrackBase*>(BulletPools::Bullet().CreateBullet(shooter, 1089, {0, 0, 0}, 0));
    ASSERT_NE(b, nullptr);
    // The template's turn a step, which the first three steps do not finish.
    const float turn = b->curangle;
    ASSERT_GT(turn, 0.5f);
    ASSERT_LT(3 * turn, 10);
    const auto after = [&](int steps) { return std::copysign(std::min(std::fabs(off), turn * steps), off); };
    Steps(1);
    EXPECT_NEAR(std::remainder(b->yaw - after(1), 360.0f), 0, 0.05f);
    Steps(2);
    EXPECT_NEAR(std::remainder(b->yaw - after(3), 360.0f), 0, 0.05f);
    b->BulletDestroyNoEffect();
    target->gameObject()->SetActive(false);
  }
}

TEST_F(BulletShapingTest, HomingStopsAfterItsTimeOrARebound) {
  EntityBase* shooter = Monster({0, 0, 0});
  shooter->m_HatredTargetP = Monster({60, 0, 0});
  struct Case {
    const char* name;
    float trackTime;
    bool rebounded;
    float after;  // heading after 1.8 s at 0.25 degrees per step
  };
  for (const Case c : {Case{"no limit", 0.5f, false, 27}, Case{"a second and a half", 1.5f, false, 22.5f},
                       Case{"after a rebound", 0, true, 0}}) {
    SCOPED_TRACE(c.name);
    auto* b = dynamic_cast<BulletTrackBase*>(BulletPools::Bullet().CreateBullet(shooter, 1089, {0, 0, 0}, 0));
    ASSERT_NE(b, nullptr);
    b->curangle = 0.25f;
    b->trackTime = c.trackTime;
    if (c.rebounded) b->mReboundWallMaxCount = b->mReboundWallCount + 1;
    Steps(108);
    ASSERT_TRUE(b->GetInit()) << "still within its row's range";
    EXPECT_NEAR(b->yaw, c.after, 0.6f);
    b->BulletDestroyNoEffect();
  }
}

TEST_F(BulletShapingTest, AHomingBulletWithoutATargetLooksTwiceAndFliesStraight) {
  EntityBase* shooter = Monster({0, 0, 0});
  auto* b = dynamic_cast<BulletTrackBase*>(BulletPools::Bullet().CreateBullet(shooter, 1089, {0, 0, 0}, 0));
  ASSERT_NE(b, nullptr);
  Steps(1);
  EXPECT_EQ(b->targetCount, 1);
  Steps(5);
  EXPECT_EQ(b->targetCount, 2);
  EXPECT_NEAR(b->yaw, 0, 1e-4f);
  EXPECT_NEAR(b->transform()->position().z, 6 * b->m_Data->Speed / 60, 0.01f);
}

TEST_F(BulletShapingTest, AHomingBulletSpeedsUpOnceAfterItsDelay) {
  auto* b = dynamic_cast<BulletTrackBase*>(BulletPools::Bullet().CreateBullet(nullptr, 1089, {0, 0, 0}, 0));
  ASSERT_NE(b, nullptr);
  const float speed = b->m_Data->Speed;
  b->addSpeedVal = 3;
  b->hasIncreasedSpeed = false;
  Steps(55);
  EXPECT_FLOAT_EQ(b->GetSpeed(), speed);
  Steps(10);
  EXPECT_FLOAT_EQ(b->GetSpeed(), speed + 3);
  Steps(25);
  ASSERT_TRUE(b->GetInit());
  EXPECT_FLOAT_EQ(b->GetSpeed(), speed + 3);
}

TEST_F(BulletShapingTest, TheCurveSpeedMultipliesTheStepAndStretchesItsDepth) {
  // Each step flies the frame travel times 1 + 4 x the content's curve at
  // its share of the 0.7 s, and 1.23 times that in depth: fast at first,
  // then slower, then the plain travel; it ends at its row's range.
  BulletBase* b = BulletPools::Bullet().CreateBullet(nullptr, 5118, {0, 0, 0}, 0);
  ASSERT_NE(dynamic_cast<BulletFastSlowBase*>(b), nullptr);
  const engine::AnimationCurve& curve = TableTool::CurveQueries::GetCurve(100006);
  const float travel = b->m_Data->Speed / 60;
  Steps(1);
  const float first = travel * (1 + 4 * curve.Evaluate(1 / 60.0f / 0.7f));
  EXPECT_NEAR(b->CurrentDistance, first, 1e-4f);
  EXPECT_NEAR(b->transform()->position().z, 1.23f * first, 1e-4f);
  float last = first;
  for (int i = 2; i <= 50; ++i) {
    const float before = b->CurrentDistance;
    Steps(1);
    const float step = b->CurrentDistance - before;
    if (i <= 40) {
      EXPECT_LE(step, last + 1e-5f) << i;
    }
    if (i > 43) {
      EXPECT_NEAR(step, travel, 1e-4f) << i;
    }
    last = step;
  }
  EXPECT_GT(first, 2 * travel);
  ASSERT_GT(StepsToEnd(b, 200), 0);
  EXPECT_GE(b->CurrentDistance, b->m_Data->Distance);
  EXPECT_LT(b->CurrentDistance, b->m_Data->Distance + travel + 1e-3f);
}

TEST_F(BulletShapingTest, ADriftingBulletEndsItsOffsetBesideItsLine) {
  struct Case {
    float offset, speed, x;  // heading 0: left is -x
  };
  for (const Case c : {Case{-2, 4, 2}, Case{3, 6, -3}}) {
    SCOPED_TRACE(c.offset);
    auto* b = dynamic_cast<BulletFlyOffsetBase*>(BulletPools::Bullet().CreateBullet(nullptr, 9206, {0, 0, 0}, 0));
    ASSERT_NE(b, nullptr);
    b->SetOffset(c.offset, c.speed);
    Steps(29);
    EXPECT_LT(std::fabs(b->transform()->position().x), std::fabs(c.x));
    Steps(1);  // 0.5 s
    EXPECT_NEAR(b->transform()->position().x, c.x, 1e-3f);
    Steps(30);
    EXPECT_NEAR(b->transform()->position().x, c.x, 1e-3f);
    EXPECT_NEAR(b->transform()->position().z, 6, 0.01f);
    b->BulletDestroyNoEffect();
  }
  // The template's own side again at the next use.
  auto* again = dynamic_cast<BulletFlyOffsetBase*>(BulletPools::Bullet().CreateBullet(nullptr, 9206, {0, 0, 0}, 0));
  ASSERT_NE(again, nullptr);
  EXPECT_FLOAT_EQ(again->offsetcurrent, 0);
}

TEST_F(BulletShapingTest, TheFireLineGrowsStaysAndVanishes) {
  auto* b = dynamic_cast<BulletFireLineBase*>(BulletPools::Bullet().CreateBullet(nullptr, 9207, {0, 0, 0}, 0));
  ASSERT_NE(b, nullptr);
  ASSERT_NE(b->mBoxCollider, nullptr);
  EXPECT_FLOAT_EQ(b->mBoxCollider->size().z, 0);
  struct Case {
    int step;  // total steps so far
    float length;
  };
  int done = 0;
  for (const Case c : {Case{9, 3.5f}, Case{18, 7}, Case{47, 7}, Case{49, 0}, Case{80, 0}}) {
    Steps(c.step - done);
    done = c.step;
    SCOPED_TRACE(c.step);
    EXPECT_NEAR(b->mBoxCollider->size().z, c.length, 0.02f);
    EXPECT_NEAR(b->mBoxCollider->center().z, c.length / 2, 0.01f);
    EXPECT_FLOAT_EQ(b->mBoxCollider->size().x, 0.5f);
  }
}

TEST_F(BulletShapingTest, TheFireLineRidesItsShootersHandAndTurnsToItsTarget) {
  EntityBase* shooter = Monster({0, 0, 0});
  engine::GameObject* body = engine::GameObject::Create("body", shooter->transform()).Get();
  body->transform()->SetLocalPosition({0.5f, 1, 0});
  shooter->m_Body = engine::Ref<BodyMaskBase>(body->AddComponent<BodyMaskBase>());
  EntityBase* target = Monster({5, 0, 5});
  shooter->m_HatredTargetP = target;
  auto* b = dynamic_cast<BulletFireLineBase*>(BulletPools::Bullet().CreateBullet(shooter, 9207, {0, 0, 0}, 0));
  ASSERT_NE(b, nullptr);
  b->isMoveBullet = true;
  b->isBulletTrack = true;
  Steps(1);
  EXPECT_EQ(b->transform()->position(), (Vector3{0.5f, 1, 0}));
  shooter->SetPosition({-2, 0, 0});
  Steps(1);
  EXPECT_EQ(b->transform()->position(), (Vector3{-1.5f, 1, 0}));
  // From (-1.5, 1, 0) toward (5, 0, 5).
  EXPECT_NEAR(b->yaw, std::atan2(6.5f, 5.0f) * 180 / 3.14159265f, 0.05f);
  EXPECT_EQ(b->mTrackTarget.Get(), target);
}

}  // namespace
}  // namespace weaponstest
