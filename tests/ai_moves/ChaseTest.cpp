// Chases and follows in the fixture room: the table of paths and timings,
// the near stop that needs a clear line for walkers (distance alone for
// flyers), just inside the near distance, and the 0.2 s wait after it, time
// limits, the once-drawn limit of move 1063, the parkour shift, chases that
// lose the hero, a flight with nowhere to go, and the stun cases: every
// move's end stops the walk so the entity does not slide on.
#include <cmath>
#include <functional>
#include <string>

#include "MovesFixture.h"
#include "ai_moves/AIMove1002.h"
#include "ai_moves/AIMove1011.h"
#include "ai_moves/AIMove1014.h"
#include "ai_moves/AIMove1018.h"
#include "ai_moves/AIMove1022.h"
#include "ai_moves/AIMove1044.h"
#include "ai_moves/AIMove1052.h"
#include "ai_moves/AIMove1062.h"
#include "ai_moves/AIMove1063.h"
#include "ai_moves/AIMove1065.h"
#include "ai_moves/AIMove1066.h"
#include "ai_moves/BaseAIMoveFollow.h"
#include "ai_moves/BaseAIMoveKeepAway.h"
#include "ai_moves/BaseAIMoveRandom.h"
#include "ai_moves/BaseAIMoveRandomMultipleWay.h"
#include "ai_moves/BaseAIMoveSymmetric.h"
#include "battle/links/SideModeLink.h"

namespace {

using engine::Vector3;
using Make = std::function<std::shared_ptr<ActionBasic::ActionBase>(EntityBase*)>;

TEST_F(MovesTest, MovesFollowTheirPathsFrameByFrame) {
  struct Point {
    int frame;
    Vector3 at;
  };
  // Flyable cells: every cell around the centre (5, 5) but the one east of it
  // holds a no-fly value, so the flight's drawn cell is that one.
  const auto oneFlyableCell = [this] {
    for (int x = 4; x <= 6; ++x)
      for (int y = 4; y <= 6; ++y) Map().findpathRect.At(x, y) = 1001;
    Map().findpathRect.At(6, 5) = 0;
  };
  const struct {
    const char* name;
    Vector3 start, hero;
    int64_t speed;
    Make make;
    std::vector<Point> points;
    int endFrame;  // the frame whose tick ends the move; 0: it runs past the last point
    float tolerance = 2e-3f;
    std::function<void()> room = {};
  } cases[] = {
      // The bounce walks its diagonal at the square root of two times 3.
      {"AIMove1318 from the centre",
       {0, 0, 0},
       {5, 0, 0},
       300,
       [](EntityBase* e) { return std::make_shared<AIMove1318>(e); },
       {{1, {-0.05f, 0, 0.05f}}, {20, {-1, 0, 1}}, {60, {-3, 0, 3}}},
       0},
      // The follows walk at 3 and stand 4 short of the hero (near 1.025): the
      // near tick of frame 81 stops them, and the 0.2 s countdown of frame
      // times that starts at the next tick runs out at the 13th (frame 94):
      // twelve float sixtieths leave a trace above 0.
      {"AIMove1066 to the hero",
       {0, 0, 0},
       {5, 0, 0},
       300,
       [](EntityBase* e) { return std::make_shared<AIMove1066>(e, 1.025f); },
       {{1, {0.05f, 0, 0}}, {20, {1, 0, 0}}, {60, {3, 0, 0}}, {81, {4, 0, 0}}, {92, {4, 0, 0}}},
       94},
      {"AIMove1066 at 1.5 a second",
       {-2, 0, 1},
       {-2, 0, -4},
       150,
       [](EntityBase* e) { return std::make_shared<AIMove1066>(e, 1.0125f); },
       {{40, {-2, 0, 0}}, {80, {-2, 0, -1}}, {200, {-2, 0, -3}}},
       174},
      {"AIMove1062 along its path",
       {0, 0, 0},
       {5, 0, 0},
       300,
       [](EntityBase* e) { return std::make_shared<AIMove1062>(e, 1.025f, false); },
       {{1, {0.05f, 0, 0}}, {20, {1, 0, 0}}, {60, {3, 0, 0}}, {81, {4, 0, 0}}, {92, {4, 0, 0}}},
       94},
      {"AIMove1067 along its path",
       {0, 0, 0},
       {5, 0, 0},
       300,
       [](EntityBase* e) { return std::make_shared<AIMove1067>(e, 1.025f, false); },
       {{20, {1, 0, 0}}, {81, {4, 0, 0}}, {92, {4, 0, 0}}},
       94},
      {"AIMoveFollowWithDistance along its path",
       {0, 0, 0},
       {5, 0, 0},
       300,
       [](EntityBase* e) { return std::make_shared<AIMoveFollowWithDistance>(e, 1.025f, false); },
       {{20, {1, 0, 0}}, {81, {4, 0, 0}}, {92, {4, 0, 0}}},
       94},
      {"AIMoveFollowWithDistanceOrTime, near first",
       {0, 0, 0},
       {5, 0, 0},
       300,
       [](EntityBase* e) { return std::make_shared<AIMoveFollowWithDistanceOrTime>(e, 1.025f, 10.0f, false); },
       {{20, {1, 0, 0}}, {81, {4, 0, 0}}, {92, {4, 0, 0}}},
       94},
      // Timed chases walk 61 frames of 0.05 (the 62nd tick is 1.0167 s on);
      // 1063 steers by direction, so its first frame runs along the facing
      // it had (heading 0, along z) and it bends onto the row after the turn.
      {"AIMove1063 for 1010 ms",
       {0, 0, 0},
       {5, 0, 0},
       300,
       [](EntityBase* e) { return std::make_shared<AIMove1063>(e, 1010, 0); },
       {{1, {0, 0, 0.05f}}, {30, {1.45f, 0, 0.003f}}, {61, {3.0f, 0, 0}}, {90, {3.0f, 0, 0}}},
       62,
       1e-2f},
      {"AIMoveFollowWithTime for 1.01 s",
       {0, 0, 0},
       {5, 0, 0},
       300,
       [](EntityBase* e) { return std::make_shared<AIMoveFollowWithTime>(e, 1.01f); },
       {{30, {1.5f, 0, 0}}, {61, {3.05f, 0, 0}}, {90, {3.05f, 0, 0}}},
       62},
      {"AIMoveFollowWithDistanceOrTime, time first",
       {0, 0, 0},
       {5, 0, 0},
       300,
       [](EntityBase* e) { return std::make_shared<AIMoveFollowWithDistanceOrTime>(e, 0.5f, 1.01f, false); },
       {{30, {1.5f, 0, 0}}, {61, {3.05f, 0, 0}}, {90, {3.05f, 0, 0}}},
       62},
      // The flight heads for the one flyable cell, 1.23 east, after a first
      // frame along its old facing, and ends within 0.2 of it.
      {"AIMove1052 to its cell",
       {0, 0, 0},
       {5, 0, 5},
       300,
       [](EntityBase* e) { return std::make_shared<AIMove1052>(e, 1); },
       {{1, {0, 0, 0.05f}}, {10, {0.45f, 0, 0.032f}}, {22, {1.05f, 0, 0.008f}}, {40, {1.05f, 0, 0.008f}}},
       23,
       1e-2f,
       oneFlyableCell},
      // A flyer that cannot move (held against a body or a stone short of
      // its cell) ends the flight once a whole second has not moved it,
      // instead of flying on the spot for good: the tick of frame 61, sixty
      // frame times after its first.
      {"AIMove1052 held in place",
       {0, 0, 0},
       {5, 0, 5},
       0,
       [](EntityBase* e) { return std::make_shared<AIMove1052>(e, 1); },
       {{1, {0, 0, 0}}, {30, {0, 0, 0}}},
       61,
       1e-2f,
       oneFlyableCell},
      // Keep-away and the corner flight start the controller at their first
      // tick and steer from the second: 119 frames of 0.05 toward their
      // corners, (5, -7.38) and (5, 7.38) from a target at (-3, 0, 0); the
      // tick 2 s after the start ends them.
      {"AIMoveKeepAway to the far corner",
       {0, 0, 0},
       {-3, 0, 0},
       300,
       [](EntityBase* e) { return std::make_shared<AIMoveKeepAway>(e, 100.0f, 2.0f, -1.0f); },
       {{1, {0, 0, 0}}, {30, {0.8133f, 0, -1.2004f}}, {60, {1.6546f, 0, -2.4423f}}, {150, {3.3373f, 0, -4.9259f}}},
       121},
      {"AIMove1315 to the far corner",
       {0, 0, 0},
       {-3, 0, 0},
       300,
       [](EntityBase* e) { return std::make_shared<AIMove1315>(e, 2000, -1); },
       {{1, {0, 0, 0}}, {30, {0.8133f, 0, 1.2004f}}, {60, {1.6546f, 0, 2.4423f}}, {150, {3.3373f, 0, 4.9259f}}},
       121},
  };
  for (const auto& c : cases) {
    SetUp();
    if (c.room) c.room();
    LoadGrid();
    hero->SetPosition(c.hero);
    Walker w = MakeWalker(c.start, c.speed);
    auto m = c.make(w.entity);
    list.Add(m);
    // A long wait after the move, so that the list does not start it again.
    list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
    int frame = 0, endedAt = 0;
    const auto frameTo = [&](int last) {
      for (; frame < last; ++frame) {
        Frame();
        if (endedAt == 0 && list.Ends(m) > 0) endedAt = frame + 1;
      }
    };
    for (const Point& p : c.points) {
      frameTo(p.frame);
      const Vector3 at = w.entity->position();
      EXPECT_NEAR(at.x, p.at.x, c.tolerance) << c.name << " frame " << p.frame;
      EXPECT_NEAR(at.z, p.at.z, c.tolerance) << c.name << " frame " << p.frame;
    }
    frameTo(std::max(frame, c.endFrame + 1));
    EXPECT_EQ(endedAt, c.endFrame) << c.name;
    TearDown();
  }
}

TEST_F(MovesTest, FollowsStopJustInsideTheirNearDistance) {
  using MakeNear = std::function<std::shared_ptr<ActionBasic::ActionBase>(EntityBase*, float)>;
  const struct {
    const char* name;
    float near;
    MakeNear make;
  } cases[] = {
      {"AIMove1062 at 2.5", 2.5f, [](EntityBase* e, float n) { return std::make_shared<AIMove1062>(e, n, false); }},
      {"AIMove1062 flying at 2.5", 2.5f,
       [](EntityBase* e, float n) { return std::make_shared<AIMove1062>(e, n, true); }},
      {"AIMove1067 at 1.5", 1.5f, [](EntityBase* e, float n) { return std::make_shared<AIMove1067>(e, n, false); }},
      {"AIMove1066 at 3", 3.0f, [](EntityBase* e, float n) { return std::make_shared<AIMove1066>(e, n); }},
      {"AIMoveFollowWithDistance at 2", 2.0f,
       [](EntityBase* e, float n) { return std::make_shared<AIMoveFollowWithDistance>(e, n, false); }},
      {"AIMoveFollowWithDistanceOrTime at 4", 4.0f,
       [](EntityBase* e, float n) { return std::make_shared<AIMoveFollowWithDistanceOrTime>(e, n, 30.0f, false); }},
  };
  constexpr float kStep = 3.0f / 60;  // one frame's walk at 3
  for (const auto& c : cases) {
    SetUp();
    LoadGrid();
    // Across the room's diagonal, along the found path.
    hero->SetPosition(Map().GetWorldPosition(9, 9));
    Walker w = MakeWalker(Map().GetWorldPosition(1, 1), 300);
    auto m = c.make(w.entity, c.near);
    list.Add(m);
    list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
    float stoppedAt = -1;
    for (int i = 0; i < 900 && stoppedAt < 0; ++i) {
      Frame();
      if (!w.move->bMoveing) stoppedAt = (w.entity->position() - hero->position()).Magnitude();
    }
    ASSERT_GE(stoppedAt, 0) << c.name;
    EXPECT_LT(stoppedAt, c.near) << c.name;
    EXPECT_GE(stoppedAt, c.near - kStep - 1e-3f) << c.name;
    // It stands there until its end, 0.2 s on.
    const Vector3 at = w.entity->position();
    ASSERT_GT(FramesUntilEnd(m, 30), 0) << c.name;
    EXPECT_EQ(w.entity->position(), at) << c.name;
    TearDown();
  }
}

TEST_F(MovesTest, OnlyFlyersCountAsNearThroughAStone) {
  const struct {
    const char* name;
    std::function<std::shared_ptr<ActionBasic::ActionBase>(EntityBase*, bool)> make;
  } cases[] = {
      {"AIMove1062", [](EntityBase* e, bool fly) { return std::make_shared<AIMove1062>(e, 8.0f, fly); }},
      {"AIMove1067", [](EntityBase* e, bool fly) { return std::make_shared<AIMove1067>(e, 8.0f, fly); }},
      {"AIMoveFollowWithDistance",
       [](EntityBase* e, bool fly) { return std::make_shared<AIMoveFollowWithDistance>(e, 8.0f, fly); }},
      {"AIMoveFollowWithDistanceOrTime",
       [](EntityBase* e, bool fly) { return std::make_shared<AIMoveFollowWithDistanceOrTime>(e, 8.0f, 100.0f, fly); }},
  };
  for (const auto& c : cases) {
    for (bool fly : {true, false}) {
      SetUp();
      // A stone wall down the middle column, rows 2 to 8.
      for (int y = 2; y <= 8; ++y) Stone(5, y);
      LoadGrid();
      hero->SetPosition(Map().GetWorldPosition(8, 5));
      const Vector3 start = Map().GetWorldPosition(2, 5);
      Walker w = MakeWalker(start, 300);
      auto m = c.make(w.entity, fly);
      list.Add(m);
      bool stopped = false;
      float stopTime = 0, endTime = -1;
      for (int i = 0; i < 900 && endTime < 0; ++i) {
        const bool moving = w.move->bMoveing;
        Frame();
        if (!stopped && list.Ends(m) == 0 && moving && !w.move->bMoveing) {
          stopped = true;
          stopTime = Now();
          const Vector3 p = w.entity->position(), h = hero->position();
          const float d = (h - p).Magnitude();
          EXPECT_LT(d, 8.0f) << c.name;
          if (!fly) {
            EXPECT_FALSE(engine::Physics::Raycast(p, h - p, d, engine::LayerMask::GetMask({"Stone", "Waters"})))
                << c.name << ": stopped with the stone between";
          }
        }
        if (list.Ends(m) > 0) endTime = Now();
      }
      ASSERT_GT(endTime, 0) << c.name << (fly ? " flying" : " walking");
      if (fly) {
        // Near at once: it ends 0.2 s after its start without moving.
        EXPECT_EQ(w.entity->position(), start) << c.name;
      } else {
        ASSERT_TRUE(stopped) << c.name;
        EXPECT_GT(w.entity->position().x, start.x + 2) << c.name << ": it walked round the stone";
        EXPECT_GE(endTime - stopTime, 0.2f - 1e-4f) << c.name;
        EXPECT_LE(endTime - stopTime, 0.2f + kDt + 1e-4f) << c.name;
      }
      TearDown();
    }
  }
}

TEST_F(MovesTest, TimeLimitedFollowsEndOnTimeWhileFar) {
  const struct {
    const char* name;
    float seconds;
    Make make;
  } cases[] = {
      {"AIMoveFollowWithTime 1 s", 1.0f, [](EntityBase* e) { return std::make_shared<AIMoveFollowWithTime>(e, 1.0f); }},
      {"AIMoveFollowWithDistanceOrTime 3 s", 3.0f,
       [](EntityBase* e) { return std::make_shared<AIMoveFollowWithDistanceOrTime>(e, 1.0f, 3.0f, false); }},
  };
  for (const auto& c : cases) {
    SetUp();
    LoadGrid();
    hero->SetPosition(Map().GetWorldPosition(9, 9));
    Walker w = MakeWalker(Map().GetWorldPosition(1, 1), 50);
    auto m = c.make(w.entity);
    list.Add(m);
    Frame();
    const float start = Now();
    ASSERT_GT(FramesUntilEnd(m), 0) << c.name;
    EXPECT_NEAR(Now() - start, c.seconds, kDt + 1e-4f) << c.name;
    EXPECT_FALSE(w.move->bMoveing) << c.name;
    TearDown();
  }
}

TEST_F(MovesTest, TheTimedChaseDrawsItsLimitOnceForEveryRun) {
  LoadGrid();
  hero->SetPosition(Map().GetWorldPosition(9, 9));
  Walker w = MakeWalker(Map().GetWorldPosition(1, 1), 0);
  auto m = std::make_shared<AIMove1063>(w.entity, 1000, 3000);
  const float ms = m->updatetime * 1000.0f;
  EXPECT_NEAR(ms, std::round(ms), 1e-2f);
  EXPECT_GE(ms, 1000.0f);
  EXPECT_LE(ms, 2999.0f);
  list.Add(m);
  float lengths[2] = {0, 0};
  for (float& length : lengths) {
    Frame();
    const float start = Now();
    ASSERT_GT(FramesUntilEnd(m), 0);
    length = Now() - start;
  }
  EXPECT_NEAR(lengths[0], lengths[1], 1e-3f);
  EXPECT_NEAR(lengths[0], m->updatetime, kDt + 1e-4f);
  // Without a positive minimum there is no limit.
  EXPECT_FALSE(AIMove1063(w.entity, 0, 3000).bUpdateTime);
}

TEST_F(MovesTest, AStraightFollowStartedNearEndsWithoutMoving) {
  hero->SetPosition({0.5f, 0, 0});
  Walker w = MakeWalker({0, 0, 0});
  bool started = false;
  struct Probe {
    bool* flag;
    void On(bool moving) { *flag = *flag || moving; }
  } probe{&started};
  w.entity->OnMoveEvent.Add(engine::Callback<void(bool)>(&probe, &Probe::On));
  auto m = std::make_shared<AIMove1066>(w.entity, 1.0f);
  list.Add(m);
  Frame();
  EXPECT_EQ(list.Ends(m), 1);
  EXPECT_FALSE(started);
}

TEST_F(MovesTest, ParkourRunsShiftNodePointsOnlyForTheShiftingChases) {
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eParkour);
  SideModeLink::Get().ParkourRoomStartX = [] { return 100.0f; };  // the parkour run is not built
  LoadGrid();
  const Vector3 shift(100, 0, 0);
  hero->SetPosition(Map().GetWorldPosition(9, 9) + shift);
  const struct {
    const char* name;
    bool shifted;
    std::function<Vector3(EntityBase*)> firstPoint;
  } cases[] = {
      {"AIMove1062", false,
       [this](EntityBase* e) {
         auto m = std::make_shared<AIMove1062>(e, 0.1f, false);
         list.Add(m);
         Frame();
         return m->nextpos;
       }},
      {"AIMove1063", true,
       [this](EntityBase* e) {
         auto m = std::make_shared<AIMove1063>(e, 0, 0);
         list.Add(m);
         Frame();
         return m->nextpos;
       }},
      {"AIMoveFollowWithDistanceOrTime", true,
       [this](EntityBase* e) {
         auto m = std::make_shared<AIMoveFollowWithDistanceOrTime>(e, 0.1f, 10.0f, false);
         list.Add(m);
         Frame();
         return m->nextpos;
       }},
  };
  const Vector3 start = Map().GetWorldPosition(1, 1) + shift;
  for (const auto& c : cases) {
    list = LoopList();
    Walker w = MakeWalker(start, 0);
    const Vector3 p = c.firstPoint(w.entity);
    // The first node lies next to the start cell, in the piece (shifted) or at the origin.
    const Vector3 near = c.shifted ? start : start - shift;
    EXPECT_LT((Vector3(p.x, 0, p.z) - near).Magnitude(), 2.0f) << c.name << " x " << p.x;
  }
}

TEST_F(MovesTest, TheFlightEndsWithinAFifthOfItsFlyableCell) {
  LoadGrid();
  hero->SetPosition(Map().GetWorldPosition(9, 9));
  Walker w = MakeWalker(Map().GetWorldPosition(5, 5), 300);
  auto m = std::make_shared<AIMove1052>(w.entity, 2);
  list.Add(m);
  Frame();
  const Vector3 goal = m->endpos;
  EXPECT_LE(std::abs(goal.x - w.entity->position().x), 3 * 1.23f + 1e-3f);
  ASSERT_GT(FramesUntilEnd(m), 0);
  EXPECT_LE((goal - w.entity->position()).Magnitude(), 0.2f);
  EXPECT_FALSE(w.move->bMoveing);
}

TEST_F(MovesTest, WithoutTheHeroTheChasesWalkOnWithTheirLastRecord) {
  const struct {
    const char* name;
    Make make;
  } cases[] = {
      {"AIMove1062", [](EntityBase* e) { return std::make_shared<AIMove1062>(e, 1.0f, true); }},
      {"AIMove1067", [](EntityBase* e) { return std::make_shared<AIMove1067>(e, 1.0f, false); }},
      {"AIMove1063", [](EntityBase* e) { return std::make_shared<AIMove1063>(e, 0, 0); }},
      {"AIMove1066", [](EntityBase* e) { return std::make_shared<AIMove1066>(e, 1.0f); }},
      {"AIMoveFollowWithDistance",
       [](EntityBase* e) { return std::make_shared<AIMoveFollowWithDistance>(e, 1.0f, false); }},
      {"AIMove1011", [](EntityBase* e) { return std::make_shared<AIMove1011>(e, 0, 0); }},
      {"AIMove1018", [](EntityBase* e) { return std::make_shared<AIMove1018>(e, 0, 0); }},
  };
  for (const auto& c : cases) {
    SetUp();
    LoadGrid();
    hero->SetPosition({4, 0, 0});
    Walker w = MakeWalker({-4, 0, 0}, 300);
    auto m = c.make(w.entity);
    list.Add(m);
    Frames(20);
    const Vector3 heading = static_cast<AIMoveBase*>(m.get())->m_MoveData.direction;
    // The hero leaves the battle: no new aim and no near stop.
    engine::DestroyImmediate(hero->gameObject());
    hero = nullptr;
    const Vector3 at = w.entity->position();
    Frames(30);
    EXPECT_EQ(list.Ends(m), 0) << c.name;
    EXPECT_TRUE(w.move->bMoveing) << c.name;
    EXPECT_EQ(static_cast<AIMoveBase*>(m.get())->m_MoveData.direction, heading) << c.name;
    EXPECT_NEAR((w.entity->position() - at).Magnitude(), 1.5f, 0.06f) << c.name << ": it walks on";
    TearDown();
  }
}

TEST_F(MovesTest, AFlightWithNoFlyableCellAroundEndsAtItsFirstTick) {
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) Map().findpathRect.At(x, y) = 1007;
  LoadGrid();
  Walker w = MakeWalker({0, 0, 0}, 300);
  auto m = std::make_shared<AIMove1052>(w.entity, 2);
  list.Add(m);
  Frame();
  EXPECT_EQ(list.Ends(m), 1);
  EXPECT_EQ(m->endpos, Vector3());
  EXPECT_EQ(w.entity->position(), Vector3());
}

TEST_F(MovesTest, AStunStopsEveryMoveSoTheEntityDoesNotSlideOn) {
  const struct {
    const char* name;
    Make make;
  } cases[] = {
      {"AIMove1062", [](EntityBase* e) { return std::make_shared<AIMove1062>(e, 0.5f, false); }},
      {"AIMove1067", [](EntityBase* e) { return std::make_shared<AIMove1067>(e, 0.5f, false); }},
      {"AIMove1066", [](EntityBase* e) { return std::make_shared<AIMove1066>(e, 0.5f); }},
      {"AIMove1063", [](EntityBase* e) { return std::make_shared<AIMove1063>(e, 0, 0); }},
      {"AIMove1052", [](EntityBase* e) { return std::make_shared<AIMove1052>(e, 4); }},
      {"AIMove1065", [](EntityBase* e) { return std::make_shared<AIMove1065>(e, 5000, -1); }},
      {"AIMove1002", [](EntityBase* e) { return std::make_shared<AIMove1002>(e, 5000, -1); }},
      {"AIMoveRandom", [](EntityBase* e) { return std::make_shared<AIMoveRandom>(e, 5.0f, -1.0f); }},
      {"AIMove1318", [](EntityBase* e) { return std::make_shared<AIMove1318>(e); }},
      {"AIMoveRandomMultipleWay",
       [](EntityBase* e) { return std::make_shared<AIMoveRandomMultipleWay>(e, 5.0f, -1.0f, 0.1f); }},
      {"AIMoveRandomWithDistance",
       [](EntityBase* e) { return std::make_shared<AIMoveRandomWithDistance>(e, 0.5f, 5.0f, -1.0f); }},
      {"AIMoveFollowWithDistance",
       [](EntityBase* e) { return std::make_shared<AIMoveFollowWithDistance>(e, 0.5f, false); }},
      {"AIMoveFollowWithTime", [](EntityBase* e) { return std::make_shared<AIMoveFollowWithTime>(e, 10.0f); }},
      {"AIMoveFollowWithDistanceOrTime",
       [](EntityBase* e) { return std::make_shared<AIMoveFollowWithDistanceOrTime>(e, 0.5f, 10.0f, false); }},
      {"AIMoveKeepAway", [](EntityBase* e) { return std::make_shared<AIMoveKeepAway>(e, 100.0f, 5.0f, -1.0f); }},
      {"AIMoveKeepAwayWithFind",
       [](EntityBase* e) { return std::make_shared<AIMoveKeepAwayWithFind>(e, 100.0f, 5.0f, -1.0f); }},
      {"AIMove1315", [](EntityBase* e) { return std::make_shared<AIMove1315>(e, 5000, -1); }},
      {"AIMove1011", [](EntityBase* e) { return std::make_shared<AIMove1011>(e, 0, 0); }},
      {"AIMove1018", [](EntityBase* e) { return std::make_shared<AIMove1018>(e, 0, 0); }},
      {"AIMove1022", [](EntityBase* e) { return std::make_shared<AIMove1022>(e, 0.5f); }},
      {"AIMove1014", [](EntityBase* e) { return std::make_shared<AIMove1014>(e, 5000); }},
      {"AIMove1044", [](EntityBase* e) { return std::make_shared<AIMove1044>(e); }},
  };
  for (const auto& c : cases) {
    SetUp();
    LoadGrid();
    hero->SetPosition(Map().GetWorldPosition(9, 5));
    Walker w = MakeWalker(Map().GetWorldPosition(4, 5), 200);
    auto m = c.make(w.entity);
    list.Add(m);
    Frames(15);
    ASSERT_TRUE(w.move->bMoveing) << c.name;
    w.entity->OnDizzy.Invoke(true);
    EXPECT_EQ(list.Ends(m), 0) << c.name;
    EXPECT_TRUE(m->IsEnd()) << c.name;
    EXPECT_FALSE(w.move->bMoveing) << c.name;
    // The AI does not tick while stunned; after the stun the entity stands.
    list.ticking = false;
    w.entity->OnDizzy.Invoke(false);
    const Vector3 at = w.entity->position();
    Frames(10);
    EXPECT_EQ(w.entity->position(), at) << c.name;
    TearDown();
  }
}

}  // namespace
