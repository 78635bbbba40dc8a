// The survivor-style AIs' steps: the distance and chance tests, aimed and
// dropped shots, the sprint strike, strikes from points around the target,
// the spawn of a stopped crowd agent and the animation mark, each against a
// live and a missing target; and a list of an opening and a crowd move that
// chases for the monster's whole life.
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "AIFixture.h"
#include "ai/SurvivorPatterns.h"
#include "ai_moves/AIMoveInSurvivorBase.h"
#include "entities/EntityData.h"
#include "entities/EntityMonsterBase.h"
#include "framework/links/GameLogic.h"
#include "maps/MapCreator.h"
#include "maps/RVOManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace aitest {
namespace {

using engine::Vector3;
using Point = SurvivorPatterns::BodyPoint;

std::string At(Vector3 p) {
  return std::to_string(static_cast<int>(std::lround(p.x * 10))) + "," +
         std::to_string(static_cast<int>(std::lround(p.z * 10)));
}

class SurvivorPatternsTest : public AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    MakeBattle();
  }
  // Records what the patterns made since the last call, read back from the
  // battle: the shared pool's new bullets, where they start and their
  // heading, and the sprint effects shown.
  void ReadBack() {
    for (const auto& [serial, object] : BulletPools::Bullet().m_UseList) {
      if (serial <= lastBullet_) continue;
      lastBullet_ = serial;
      engine::GameObject* o = object.Get();
      BulletBase* b = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
      if (b == nullptr) continue;
      Record().push_back("shot " + std::to_string(b->mBulletTransmit.GetBulletId()) + " from " +
                         At(o->transform()->position()) + " heading " + Degrees(o->transform()->eulerAngles().y) +
                         (b->Target.Get() != nullptr ? "" : " no target"));
    }
    for (engine::GameObject* o : engine::GameObject::AllObjects())
      if (o->activeInHierarchy() && o->name() == "Effect/Test/Fx6000053" && effectsSeen_.insert(o).second)
        Record().push_back("fx 6000053 at " + At(o->transform()->position()));
  }
  // A heading in whole degrees within (-180, 180].
  static std::string Degrees(float heading) {
    float d = std::fmod(heading, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return std::to_string(static_cast<int>(std::lround(d)));
  }
  // The heading from one point to another (0 along +z, 90 along +x).
  static std::string HeadingTo(Vector3 from, Vector3 to) {
    return Degrees(std::atan2(to.x - from.x, to.z - from.z) * 57.29578f);
  }
  uint64_t lastBullet_ = 0;
  std::set<engine::GameObject*> effectsSeen_;
  void Kill(EntityBase* e) { e->m_EntityData->CurrentHP = 0; }
};

TEST_F(SurvivorPatternsTest, WithinMeasuresToTheHatredTargetAndIsFalseWithoutOne) {
  EntityBase* m = MakeEntity(3001, 0, 2);  // 3 from the hero
  EXPECT_TRUE(SurvivorPatterns::Within(m, 3));
  EXPECT_FALSE(SurvivorPatterns::Within(m, 2.9f));
  EXPECT_FALSE(SurvivorPatterns::Within(nullptr, 100));
}

TEST_F(SurvivorPatternsTest, TheEvenChanceAndTheCoinSplitTheDrawsOnEitherSideOfFifty) {
  // The same seed gives the same draws: each test is compared with its draw.
  std::vector<int32_t> draws;
  Zek::link::GameLogic::SetRandomSeed(42);
  for (int i = 0; i < 400; ++i) draws.push_back(Zek::link::GameLogic::Random(0, 100));
  Zek::link::GameLogic::SetRandomSeed(42);
  int fifties = 0;
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(SurvivorPatterns::EvenChance(), 50 > draws[2 * i]) << draws[2 * i];
    EXPECT_EQ(SurvivorPatterns::Coin(), draws[2 * i + 1] > 50) << draws[2 * i + 1];
    fifties += (draws[2 * i] == 50) + (draws[2 * i + 1] == 50);
  }
  EXPECT_GT(fifties, 0) << "the draws reach the edge case 50, which neither test takes";
}

// Points drawn in the room around the live target, apart and within the
// radius on each axis, each the start of one strike.
TEST_F(SurvivorPatternsTest, StrikesComeFromRoomPointsAroundTheTarget) {
  const MapCreator& map = MakeOpenRoom();
  EntityBase* m = MakeEntity(3001, 2, -2);
  const std::vector<Vector3> points = SurvivorPatterns::PointsAroundTarget(m, 2, 3, 6);
  ASSERT_EQ(points.size(), 2u);
  std::vector<std::string> expected;
  for (const Vector3 p : points) {
    // Each axis is drawn within the radius of the target's.
    EXPECT_LE(std::abs(p.x - hero->position().x), 6.0f + 1e-3f);
    EXPECT_LE(std::abs(p.z - hero->position().z), 6.0f + 1e-3f);
    EXPECT_TRUE(map.IsValid(map.GetRoomXY(p).x, map.GetRoomXY(p).y));
    expected.push_back("shot 1303 from " + At(p) + " heading " + HeadingTo(p, Vector3()));
  }
  EXPECT_GE((points[0] - points[1]).Magnitude(), 3.0f - 1e-3f);
  SurvivorPatterns::StrikeFromPoints(m, points, 1303);
  ReadBack();
  EXPECT_EQ(Record(), expected);
}

TEST_F(SurvivorPatternsTest, ShotsAndStrikesAimAtALiveTargetAndSkipAMissingOne) {
  struct Case {
    const char* name;
    bool targetAlive;
    std::function<void(EntityBase*)> step;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"aimed shot, alive",
       true,
       [](EntityBase* m) { SurvivorPatterns::AimedShot(m, 1301, Point::Head); },
       {"shot 1301 from 20,-20 heading " + HeadingTo({2, 0, -2}, {0, 0, 5})}},
      {"aimed shot, dead", false, [](EntityBase* m) { SurvivorPatterns::AimedShot(m, 1301, Point::Head); }, {}},
      {"dropped bullet, dead",
       false,
       [](EntityBase* m) { SurvivorPatterns::DroppedBullet(m, 1302, m->position(), 45); },
       {"shot 1302 from 20,-20 heading 45 no target"}},
      {"points, dead", false, [](EntityBase* m) { (void)SurvivorPatterns::PointsAroundTarget(m, 2, 3, 6); }, {}},
      {"strike, dead",
       false,
       [](EntityBase* m) { SurvivorPatterns::StrikeFromPoints(m, {Vector3(1, 0, 1)}, 1303); },
       {}},
      {"sprint, dead",
       false,
       [](EntityBase* m) { SurvivorPatterns::SprintStrike(m, Point::Foot, 20); },
       {"fx 6000053 at 20,-20"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Record().clear();
    hero->m_EntityData->CurrentHP = c.targetAlive ? 100 : 0;
    EntityBase* m = MakeEntity(3001, 2, -2);  // no body: every point is its position
    if (!c.targetAlive) m->SetHatredTarget(nullptr);
    c.step(m);
    ReadBack();
    EXPECT_EQ(Record(), c.expected);
  }
}

TEST_F(SurvivorPatternsTest, TheSprintStrikeDashesTenUnitsTowardTheTarget) {
  EntityBase* m = MakeEntity(3001, 0, -20);  // the hero is 25 away
  SurvivorPatterns::SprintStrike(m, Point::Position, 20);
  ReadBack();
  EXPECT_EQ(Count("fx 6000053 at 0,-200"), 1);
  Steps(120);
  EXPECT_NEAR(m->position().x, 0, 1e-3f);
  EXPECT_NEAR(m->position().z, -10, 0.05f);
}

TEST_F(SurvivorPatternsTest, ASpawnedMonsterIsAStoppedCrowdAgent) {
  MakeOpenRoom();
  Summonable({3002});
  EntityBase* made = SurvivorPatterns::SpawnMonster(3002, Vector3(1, 0, 2));
  ASSERT_NE(made, nullptr);
  ASSERT_EQ(Made().size(), 1u);
  EXPECT_EQ(made, Made()[0]);
  EXPECT_EQ(made->ClassID, 3002);
  EXPECT_EQ(made->position(), Vector3(1, 0, 2));
  EXPECT_TRUE(made->isReuse);
  EXPECT_FALSE(made->IsAgentMoveEnable);
  // The crowd holds it as an agent that does not walk.
  ASSERT_TRUE(made->IsAgent);
  EXPECT_FLOAT_EQ(RVOManager::Instance()->GetSimulator().GetAgentMaxSpeed(made->rvoAgentId), 0);
  // No template for the id: nothing.
  EXPECT_EQ(SurvivorPatterns::SpawnMonster(3999, Vector3()), nullptr);
}

TEST_F(SurvivorPatternsTest, TheAnimationMarkForcesRunAndSetsTheFlagOnlyWhenAsked) {
  for (const bool flag : {false, true}) {
    Record().clear();
    EntityBase* m = MakeEntity(3001);
    SurvivorPatterns::AnimationMark(m, flag);
    EXPECT_EQ(Count("event Run"), 1);
    EXPECT_EQ(m->IsSurvivorAnimation, flag);
  }
}

TEST_F(SurvivorPatternsTest, AnOpeningAndAnEndlessCrowdMoveChaseForTheMonstersWholeLife) {
  EntityBase* m = MakeEntity(3001, 0, -4);
  m->SetFindable(false);
  ScriptAI* ai = Script(m, [](ScriptAI& s) {
    s.AddAction(s.WaitAtStart());
    // The AIs pass a third value, which the move does not read.
    s.AddAction(s.GetMove("AIMoveInSurvivorBase", {-1.0f, -1.0f, 0.5f}));
  });
  Steps(60 * 20);
  EXPECT_TRUE(m->IsFindable());
  ASSERT_NE(m->survivorMoveAction, nullptr);
  EXPECT_FALSE(m->survivorMoveAction->Ended());
  EXPECT_EQ(ai->GetActionList().size(), 2u);
  EXPECT_EQ(Reports("no move class"), 0);
}

}  // namespace
}  // namespace aitest
