// The path chases of the hero in the fixture room: their own time limits,
// the beat at which each renews its aim and drops passed nodes, the
// accelerating chase's speed and its near stop, the timed charge's fixed
// heading at five times the speed, and the line walk's sprint along a free
// row or column and its ends.
#include <cmath>
#include <functional>
#include <string>

#include "ShotsFixture.h"
#include "ai_moves/AIMove1011.h"
#include "ai_moves/AIMove1014.h"
#include "ai_moves/AIMove1018.h"
#include "ai_moves/AIMove1021.h"
#include "ai_moves/AIMove1022.h"
#include "ai_moves/AIMove1044.h"
#include "ai_moves/AIMoveRegistry.h"
#include "maps/TMXGoodsData.h"

namespace {

using engine::Vector3;

// Drives path-chasing moves through the looping list and judges them by their fields, the walker's
// position and whether it still moves. Tests that run several cases call SetUp and TearDown per
// case, inside the framework's own pair, so a case gets a new room, hero, clock and list, and
// nothing taken from the room outlives it. Within a case the order matters: wall cells first, then
// LoadGrid, which reads them, then the hero's place, then the walker and its move. The first Frame
// starts the move, so times and distances are sampled after it.
class PathChasesTest : public ShotsTest {
 protected:
  void SetUp() override {
    ShotsTest::SetUp();
    Map().TmxGoodsList.Reset(kSize, kSize, TMXGoodsData());
  }
  // A wall cell of the path grid and of the room's goods.
  void Block(int x, int y) {
    Map().findpathRect.At(x, y) = 1;
    // Unlike Stone, this adds no collider: the wall exists for code that reads cells, while a
    // physics ray passes through it.
    Map().TmxGoodsList.At(x, y).ParentType = TMXGoodsParentType::Obstacle_GroundUp;
  }
  AIMoveRegistry::Move Make(EntityBase* e, const char* name, AIMoveRegistry::Args args) {
    AIMoveRegistry::Move m = AIMoveRegistry::Instance().Create(e, name, args);
    // ASSERT_NE would return without a value, which a function with a result cannot do, so a null
    // move is reported here and still handed to the caller.
    EXPECT_NE(m, nullptr) << name;
    return m;
  }
};

TEST_F(PathChasesTest, TheChasesEndOnTheirOwnTimeLimitsOrNever) {
  struct Case {
    const char* name;
    AIMoveRegistry::Args args;
    float earliest, latest;  // seconds after the start; negative: no end in 5 s
  } const cases[] = {
      {"AIMove1011", {0, 0}, -1, -1},
      {"AIMove1011", {1000, 0}, 1, 1 + kDt},  // the first tick at which 1 s has passed
      {"AIMove1018", {0, 0}, -1, -1},
      {"AIMove1018", {2000, 3000}, 2, 3 + kDt},
      {"AIMove1014", {800}, 0.8f, 0.8f + kDt},  // the first tick after 0.8 s
      {"AIMove1021", {800}, 0.8f, 0.8f + kDt},
  };
  for (const Case& c : cases) {
    // The first value of a case has to be a plain int, since any_cast<int> throws on another type.
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(std::any_cast<int>(c.args[0])));
    SetUp();
    LoadGrid();
    hero->SetPosition(Map().GetWorldPosition(9, 9));
    // Half a unit a second is slow enough that reaching the hero plays no part: 5 s cover about
    // 2.5 of some 12.7 units (8 columns of 1 and 8 rows of 1.23).
    Walker w = MakeWalker(Map().GetWorldPosition(1, 1), 50);
    auto m = Make(w.entity, c.name, c.args);
    list.Add(m);
    // The long wait keeps the list from wrapping. With the move alone in it, its end would reset
    // it and the next tick would start it again.
    list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
    Frame();
    const float start = Now();
    EXPECT_TRUE(w.move->bMoveing);
    // 300 frames are the 5 s of the cases without an end; -1 means the limit ran out.
    const int frames = FramesUntilEnd(m, 300);
    if (c.earliest < 0) {
      EXPECT_EQ(frames, -1);
    } else {
      ASSERT_GT(frames, 0);
      EXPECT_GE(Now() - start, c.earliest - 1e-4f);
      EXPECT_LE(Now() - start, c.latest + 1e-4f);
      EXPECT_FALSE(w.move->bMoveing);
    }
    TearDown();
  }
}

TEST_F(PathChasesTest, TheReplanningChaseRenewsItsAimAndNodesOnlyAtItsFindsTheOtherAtEveryNode) {
  for (const bool replanning : {true, false}) {
    SCOPED_TRACE(replanning ? "AIMove1018" : "AIMove1011");
    SetUp();
    LoadGrid();
    hero->SetPosition(Map().GetWorldPosition(9, 8));
    Walker w = MakeWalker(Map().GetWorldPosition(1, 1), 300);
    std::shared_ptr<AIMoveCellPathBase> m;
    std::function<float()> findTime;
    // The two chases are held through their common base, so findTime is read by a lambda that
    // keeps the concrete type.
    if (replanning) {
      auto chase = std::make_shared<AIMove1018>(w.entity, 0, 0);
      findTime = [chase] { return chase->findTime; };
      m = chase;
    } else {
      auto chase = std::make_shared<AIMove1011>(w.entity, 0, 0);
      findTime = [chase] { return chase->findTime; };
      m = chase;
    }
    list.Add(m);
    Frame();
    const float startDistance = Ground(w.entity->position(), hero->position());
    int finds = 0, changesBetweenFinds = 0;
    // Sampled after the first tick, so the find made at the start is not counted below.
    float lastFind = findTime();
    std::vector<Grid::NodeItem> nodes = m->findpath;
    Vector3 aim = m->m_MoveData.direction;
    // 90 frames are 1.5 s, room for three beats of 0.4 s (24 frames, or 25 if one slips); two are
    // demanded.
    for (int i = 0; i < 90; ++i) {
      Frame();
      if (findTime() != lastFind) {
        if (replanning) {
          EXPECT_NEAR(findTime() - lastFind, 0.4f, kDt + 1e-4f);
        }
        lastFind = findTime();
        ++finds;
      } else if (m->findpath.size() != nodes.size() || !(m->m_MoveData.direction == aim)) {
        ++changesBetweenFinds;
      }
      // Refreshed after a find too, or its new path would count as a change one frame later.
      nodes = m->findpath;
      aim = m->m_MoveData.direction;
    }
    EXPECT_GE(finds, 2);
    EXPECT_LT(Ground(w.entity->position(), hero->position()), startDistance - 3);
    if (replanning) {
      EXPECT_EQ(changesBetweenFinds, 0);
    } else {
      EXPECT_GT(changesBetweenFinds, 0);
    }
    TearDown();
  }
}

TEST_F(PathChasesTest, TheAcceleratingChaseGainsThreeTenthsOfItsSpeedASecondUpToTwice) {
  LoadGrid();
  hero->SetPosition(Map().GetWorldPosition(10, 5));
  Walker w = MakeWalker(Map().GetWorldPosition(0, 5), 100);  // 1 unit a second
  auto chase = std::make_shared<AIMove1022>(w.entity, 0.5f);
  list.Add(chase);
  struct Sample {
    int frame;
    // The gain is 0.3 a second: 60 frames give 1 + 0.3 * 1 = 1.3, and 200 frames give 1 + 0.3 *
    // 3.33 = 2.0, just at the cap, which frame 300 shows to hold.
    float factor;
  } const samples[] = {{60, 1.3f}, {120, 1.6f}, {200, 2.0f}, {300, 2.0f}};
  int frame = 0;
  for (const Sample& s : samples) {
    while (frame < s.frame) {
      Frame();
      ++frame;
    }
    SCOPED_TRACE(s.frame);
    EXPECT_NEAR(chase->movetime, s.frame * kDt, 1e-3f);  // it walks from its first tick
    EXPECT_NEAR(chase->m_MoveData._moveDirection.Magnitude(), std::min(1 + 0.3f * chase->movetime, 2.0f), 1e-4f);
    const Vector3 from = w.entity->position();
    Frame();
    // The measuring frame counts towards the next sample, so frame stays the total walked and
    // still matches movetime.
    ++frame;
    // The base speed is 1 unit a second, so the speed over one frame equals the factor. The
    // tolerance covers that frame's own gain of 0.3 / 60 = 0.005.
    EXPECT_NEAR(Ground(w.entity->position(), from) / kDt, s.factor, 0.02f);
  }
  EXPECT_FALSE(chase->bNear);
  // The hero leaves the battle: no near stop, and the walk goes on with its
  // last record.
  const JoyData last = chase->m_MoveData;
  engine::DestroyImmediate(hero->gameObject());
  // The fixture's raw pointer would refer to a destroyed entity. Unlike SetHero(nullptr), this
  // leaves the registry's self untouched.
  hero = nullptr;
  Frames(30);
  EXPECT_FALSE(chase->bNear);
  EXPECT_TRUE(w.move->bMoveing);
  EXPECT_EQ(chase->m_MoveData.direction, last.direction);
  EXPECT_EQ(chase->m_MoveData._moveDirection, last._moveDirection);
}

TEST_F(PathChasesTest, TheAcceleratingChaseStopsOnlyWithAClearLineAndEndsAFifthOfASecondLater) {
  // A stone wall down the middle column, rows 2 to 8.
  for (int y = 2; y <= 8; ++y) Stone(5, y);
  LoadGrid();
  hero->SetPosition(Map().GetWorldPosition(8, 5));
  const Vector3 start = Map().GetWorldPosition(2, 5);
  Walker w = MakeWalker(start, 300);
  // The near distance exceeds the 6 units between the two from the start, so the stone alone can
  // hold back the stop.
  auto chase = std::make_shared<AIMove1022>(w.entity, 8.0f);
  list.Add(chase);
  list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
  Frame();
  EXPECT_FALSE(chase->bNear);  // 6 units off, inside 8, but behind the stone
  float stopTime = -1;
  // At most 15 s; if the chase never stops or never ends, the two asserts after the loop fail.
  for (int i = 0; i < 900 && list.Ends(chase) == 0; ++i) {
    Frame();
    if (stopTime < 0 && chase->bNear) {
      stopTime = Now();
      EXPECT_FALSE(w.move->bMoveing);
      const Vector3 p = w.entity->position(), h = hero->position();
      EXPECT_LT((h - p).Magnitude(), 8.0f);
      // The ray is exactly as long as the gap to the hero, so a stone behind the hero does not
      // count as blocking.
      EXPECT_FALSE(
          engine::Physics::Raycast(p, h - p, (h - p).Magnitude(), engine::LayerMask::GetMask({"Stone", "Waters"})));
    }
  }
  ASSERT_GT(stopTime, 0);
  ASSERT_EQ(list.Ends(chase), 1);
  EXPECT_GT(w.entity->position().x, start.x + 2);  // it walked round the stone
  EXPECT_GE(Now() - stopTime, 0.2f - 1e-4f);
  EXPECT_LE(Now() - stopTime, 0.2f + kDt + 1e-4f);
}

TEST_F(PathChasesTest, TheChargeRunsAtFiveTimesItsSpeedAlongItsFirstHeadingWithItsSkillSound) {
  for (const char* name : {"AIMove1014", "AIMove1021"}) {
    SCOPED_TRACE(name);
    SetUp();
    LoadGrid();
    hero->SetPosition(Map().GetWorldPosition(9, 5));
    Walker w = MakeWalker(Map().GetWorldPosition(1, 5), 50);  // 0.5 a second
    // 2000 ms outlast the 16 frames run here, so the charge cannot end during the measurement.
    auto m = Make(w.entity, name, {2000});
    auto* charge = dynamic_cast<AIMove1014*>(m.get());
    ASSERT_NE(charge, nullptr);
    list.Add(m);
    Frame();
    EXPECT_EQ(charge->m_MoveData.action, "Skill");
    EXPECT_NEAR(charge->m_MoveData.direction.Magnitude(), 5, 1e-4f);
    const float heading = charge->m_MoveData.angle;
    EXPECT_NEAR(heading, 90, 1e-3f);                  // the hero along +x
    // The new place is behind the charge and four rows aside, so a renewed aim would show in the
    // angle, in x and in z.
    hero->SetPosition(Map().GetWorldPosition(1, 9));  // the hero steps aside
    Frames(5);
    const Vector3 from = w.entity->position();
    Frames(10);
    EXPECT_NEAR(charge->m_MoveData.angle, heading, 1e-4f);
    // Five times 0.5 is 2.5 units a second, about 0.42 units in 10 frames.
    EXPECT_NEAR(w.entity->position().x - from.x, 2.5f * 10 * kDt, 0.01f);
    EXPECT_NEAR(w.entity->position().z, from.z, 1e-4f);
    TearDown();
  }
}

TEST_F(PathChasesTest, TheLineWalkSprintsAlongAFreeLineOrOverWallsWhenItFlies) {
  struct Case {
    const char* what;
    Cell walker, hero;
    bool wallBetween, fly, sprints;
    // Rows grow towards -z and columns towards +x: a hero in a higher row lies at 180, one in a
    // higher column at 90.
    float heading;  // of the sprint
  } const cases[] = {
      {"column, wall between", {5, 1}, {5, 9}, true, false, false, 0},
      {"column, wall between, flying", {5, 1}, {5, 9}, true, true, true, 180},
      {"column, free", {5, 1}, {5, 9}, false, false, true, 180},
      {"column, free, hero above", {5, 9}, {5, 1}, false, false, true, 0},
      {"row, free", {1, 5}, {9, 5}, false, false, true, 90},
      {"row, free, hero left", {9, 5}, {1, 5}, false, false, true, 270},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // The middle cell of the shared column; it has to be set before LoadGrid.
    if (c.wallBetween) Block(5, 5);
    LoadGrid();
    hero->SetPosition(Map().GetWorldPosition(c.hero));
    Walker w = MakeWalker(Map().GetWorldPosition(c.walker), 100);
    w.entity->bFlyStone = c.fly;
    RecordingAnimator* anim = Animate(w.entity);
    auto walk = std::make_shared<AIMove1044>(w.entity);
    list.Add(walk);
    Frames(2);
    EXPECT_EQ(walk->bSameLine, c.sprints);
    if (!c.sprints) {
      Frames(30);
      EXPECT_FALSE(walk->bSameLine);
      EXPECT_TRUE(w.move->bMoveing);
      EXPECT_EQ(list.Ends(walk), 0);
      // The continue skips the TearDown at the loop's end, so this branch does its own.
      TearDown();
      continue;
    }
    EXPECT_TRUE(anim->Has("Continuous"));
    EXPECT_NEAR(walk->m_MoveData.angle, c.heading, 1e-3f);
    EXPECT_NEAR(walk->m_MoveData.direction.Magnitude(), 3, 1e-4f);
    const float before = Ground(w.entity->position(), hero->position());
    Frames(20);
    // Sprinting straight at the hero, the walker closes the gap by what it covers: 3 units a
    // second for 20 frames, 1 unit.
    EXPECT_NEAR(before - Ground(w.entity->position(), hero->position()), 3 * 20 * kDt, 0.05f);
    TearDown();
  }
}

TEST_F(PathChasesTest, TheLineSprintEndsAfterASecondOrAtTheRoomsEdge) {
  struct Case {
    Cell walker, hero;
    bool fly;
    // In the long column 1 s covers 3 of 9.84 units, so time ends the sprint. From row 8 the last
    // row is 2 * 1.23 = 2.46 units off, 0.82 s at 3 units a second, so the edge comes before the
    // second is up.
    float earliest, latest;  // seconds of sprint
  } const cases[] = {
      {{5, 1}, {5, 9}, false, 1, 1 + kDt},  // the way stays free
      {{5, 1}, {5, 9}, true, 1, 1 + kDt},
      {{5, 8}, {5, 10}, false, 0.5f, 0.9f},  // two rows to the last: the cell ahead leaves the room
      {{5, 8}, {5, 10}, true, 0.5f, 0.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.walker.y) + (c.fly ? " flying" : ""));
    SetUp();
    LoadGrid();
    hero->SetPosition(Map().GetWorldPosition(c.hero));
    Walker w = MakeWalker(Map().GetWorldPosition(c.walker), 100);
    w.entity->bFlyStone = c.fly;
    RecordingAnimator* anim = Animate(w.entity);
    auto walk = std::make_shared<AIMove1044>(w.entity);
    list.Add(walk);
    list.Add(std::make_shared<ActionBasic::ActionWait>(100.0f));
    Frame();
    ASSERT_TRUE(walk->bSameLine);
    // Taken from the move's own start of the sprint, which runs on the same clock as Now().
    const float start = walk->starttime;
    ASSERT_GT(FramesUntilEnd(walk, 200), 0);
    EXPECT_GE(Now() - start, c.earliest - 1e-4f);
    EXPECT_LE(Now() - start, c.latest + 1e-4f);
    EXPECT_FALSE(w.move->bMoveing);
    EXPECT_TRUE(anim->Has("Idle!"));
    TearDown();
  }
}

}  // namespace
