// The move base: move numbers from type names, a move whose entity is gone,
// stun ends that are not undone by the stun's end, one stun hook per run
// across list wraps, timed and random timed ends on the battle clock, the
// 101-draw free-run rule and point steering toward the entity's own place.
#include <cmath>
#include <string>

#include "MovesFixture.h"
#include "ai_moves/AIMove1065.h"
#include "ai_moves/AIMove1066.h"
#include "ai_moves/BaseAIMoveSymmetric.h"

namespace {

using engine::Vector3;

// A move that only counts its ticks and ends on its timed-end condition.
class TimedMove : public AIMoveBase {
 public:
  TimedMove(EntityBase* e, int32_t min, int32_t max) : AIMoveBase(e, "Probe.TimedMove"), min_(min), max_(max) {}
  int ticks = 0;
  float startedAt = 0;
  void PointAt(Vector3 p) { SteerPoint(p); }

 protected:
  void OnInitBase() override {
    startedAt = Now();
    SetTimedEnd(min_ == max_ ? GetConditionTime(min_) : GetConditionRandomTime(min_, max_));
  }
  void OnUpdate() override { ++ticks; }

 private:
  int32_t min_, max_;
};

TEST_F(MovesTest, MoveNumbersComeFromTheLastFourCharactersOfTheTypeName) {
  const struct {
    const char* name;
    int32_t id;
  } cases[] = {
      {"GameAI.AIMoves.AIMove1318", 1318},
      {"AIMove3027Attack02", 0},
      {"AIMoveBomberman", 0},
      {"GameFunctional.FunctionalMoves.Abstracts.BaseAIMoveRandom", 0},
      {"AIMove1002", 1002},
      {"x12", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(AIMoveBase::ParseClassID(c.name), c.id) << c.name;

  Walker w = MakeWalker({0, 0, 0});
  AIMove1318 bounce(w.entity);
  EXPECT_EQ(bounce.ClassID, 1318);
  EXPECT_EQ(bounce.name, "GameAI.AIMoves.AIMove1318");
  EXPECT_EQ(bounce.Data, nullptr);  // no row in the move table: it works the same
  EXPECT_EQ(bounce.m_MoveData.name, "MoveJoy");
  EXPECT_EQ(bounce.m_MoveData.action, "Run");
}

TEST_F(MovesTest, AMoveWhoseEntityIsGoneEndsAtItsStartWithoutSteering) {
  Walker w = MakeWalker({0, 0, 0});
  walkers.clear();
  auto move = std::make_shared<AIMove1066>(w.entity, 1);
  engine::DestroyImmediate(w.entity->gameObject());
  list.Add(move);
  engine::Engine::Instance().Step(kDt);
  list.Tick();
  EXPECT_EQ(list.Ends(move), 1);
}

TEST_F(MovesTest, AStunEndsTheMoveAndItsEndDoesNotRestartIt) {
  Walker w = MakeWalker({0, 0, 0});
  hero->SetPosition({5, 0, 0});
  auto chase = std::make_shared<AIMove1066>(w.entity, 1);
  auto next = std::make_shared<TimedMove>(w.entity, 10000, 10000);
  list.Add(chase);
  list.Add(next);
  Frames(10);
  ASSERT_TRUE(w.move->bMoveing);
  EXPECT_EQ(w.entity->OnDizzy.size(), 1u);
  w.entity->OnDizzy.Invoke(true);
  EXPECT_TRUE(chase->IsEnd());
  EXPECT_EQ(w.entity->OnDizzy.size(), 0u);
  // The end stops the walk: the entity does not slide on after the stun.
  EXPECT_FALSE(w.move->bMoveing);
  const Vector3 at = w.entity->position();
  w.entity->OnDizzy.Invoke(false);
  EXPECT_TRUE(chase->IsEnd());
  Frames(5);
  EXPECT_EQ(w.entity->position(), at);
  EXPECT_GT(next->ticks, 0);  // the list went on to its next action
}

TEST_F(MovesTest, TheSameMoveRunsAgainAfterTheWrapWithOneStunHookPerRun) {
  Walker w = MakeWalker({0, 0, 0});
  auto a = std::make_shared<TimedMove>(w.entity, 100, 100);
  auto b = std::make_shared<TimedMove>(w.entity, 100, 100);
  list.Add(a);
  list.Add(b);
  float firstStart = -1;
  for (int i = 0; i < 60; ++i) {
    Frame();
    if (firstStart < 0) firstStart = a->startedAt;
    EXPECT_LE(w.entity->OnDizzy.size(), 1u) << "frame " << i;
  }
  EXPECT_GT(a->startedAt, firstStart);  // started afresh after the wrap
  w.entity->OnDizzy.Invoke(true);
  EXPECT_EQ(w.entity->OnDizzy.size(), 0u);
}

TEST_F(MovesTest, TimedEndsCountScaledTimeFromTheStart) {
  const struct {
    const char* name;
    int32_t min, max;
    float seconds;
  } cases[] = {{"1500 ms", 1500, 1500, 1.5f}, {"random 1000 to 1000 ms", 1000, 1000, 1.0f}};
  for (const auto& c : cases) {
    SetUp();
    Walker w = MakeWalker({0, 0, 0});
    auto m = std::make_shared<TimedMove>(w.entity, c.min, c.max);
    list.Add(m);
    float lastTick = 0;
    for (int i = 0; i < 200 && list.Ends(m) == 0; ++i) {
      const int before = m->ticks;
      Frame();
      if (m->ticks > before) lastTick = Now();
    }
    ASSERT_EQ(list.Ends(m), 1) << c.name;
    const float endedAt = Now();
    EXPECT_GE(endedAt - m->startedAt, c.seconds - 1e-4f) << c.name;
    EXPECT_LT(lastTick - m->startedAt, c.seconds) << c.name;  // the ending tick did not run OnUpdate
    TearDown();
  }
  // Paused: the battle clock stands and the move never ends.
  SetUp();
  Walker w = MakeWalker({0, 0, 0});
  auto m = std::make_shared<TimedMove>(w.entity, 1500, 1500);
  list.Add(m);
  Frame();
  engine::Time::SetTimeScale(0);
  Frames(200);
  EXPECT_EQ(list.Ends(m), 0);
  EXPECT_EQ(AIMoveBase::GetConditionRandomTime(1000, 1000)->time, 1.0f);
}

TEST_F(MovesTest, AFullyBlockedDrawKeepsTheHundredAndFirstDrawAndWalksIt) {
  // Walls a unit away on every side: no direction is free for 3 units.
  for (Vector3 at : {Vector3(1.5f, 0, 0), Vector3(-1.5f, 0, 0), Vector3(0, 0, 1.5f), Vector3(0, 0, -1.5f)})
    Box(at, {1, 2, 4}, "MapOutWall");
  Box({0, 0, 1.5f}, {4, 2, 1}, "MapOutWall");
  Box({0, 0, -1.5f}, {4, 2, 1}, "MapOutWall");
  Walker w = MakeWalker({0, 0, 0}, 300);
  auto m = std::make_shared<AIMove1065>(w.entity, 1000, -1);
  GameLogic::SetRandomSeed(5);
  list.Add(m);
  Frame();
  // Replay the generator: each draw takes a duration, then x and y.
  GameLogic::SetRandomSeed(5);
  float x = 0, y = 0;
  for (int i = 0; i < 101; ++i) {
    GameLogic::Random(1.0f, 1.0f);
    x = GameLogic::Random(-1.0f, 1.0f);
    y = GameLogic::Random(-1.0f, 1.0f);
  }
  const float len = std::sqrt(x * x + y * y);
  EXPECT_NEAR(m->Move_NextX, x / len, 1e-5f);
  EXPECT_NEAR(m->Move_NextY, y / len, 1e-5f);
  EXPECT_TRUE(w.move->bMoveing);
}

TEST_F(MovesTest, PointSteeringTowardTheEntitysOwnPlaceStandsStill) {
  Walker w = MakeWalker({2, 0, 1});
  TimedMove m(w.entity, 1000, 1000);
  m.PointAt({2, 0, 1});
  EXPECT_EQ(m.m_MoveData.direction, Vector3());
  EXPECT_EQ(m.m_MoveData._moveDirection, Vector3());
  m.PointAt({2, 0, 4});
  EXPECT_EQ(m.m_MoveData._moveDirection, Vector3(0, 0, 1));
  EXPECT_FLOAT_EQ(m.m_MoveData.angle, 0);
}

}  // namespace
