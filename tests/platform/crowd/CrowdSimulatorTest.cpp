// The ORCA crowd simulator: agents reach their goals without overlapping each
// other or the obstacles, ids and the bulk lists behave as the room manager
// relies on, and a step gives the same result on one thread and on many.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/crowd/CrowdSimulator.h"

namespace {

using engine::CrowdSimulator;
using engine::CrowdVector;

// Preferred velocity toward `goal`, at most unit length (the usual driver).
CrowdVector Toward(CrowdVector from, CrowdVector goal) {
  CrowdVector d = goal - from;
  if (engine::AbsSq(d) > 1.0f) d = engine::Normalize(d);
  return d;
}

float MinPairDistance(const CrowdSimulator& sim, const std::vector<int>& ids) {
  float best = 1e30f;
  for (size_t i = 0; i < ids.size(); ++i) {
    for (size_t j = i + 1; j < ids.size(); ++j) {
      best = std::min(best, engine::Abs(sim.GetAgentPosition(ids[i]) - sim.GetAgentPosition(ids[j])));
    }
  }
  return best;
}

struct Circle {
  CrowdSimulator sim;
  std::vector<int> ids;
  std::vector<CrowdVector> goals;

  Circle(int count, float circleRadius, bool parallel) {
    sim.SetParallel(parallel);
    sim.SetTimeStep(0.25f);
    sim.SetAgentDefaults(15.0f, 10, 10.0f, 10.0f, 1.5f, 2.0f, {});
    // Start radii staggered a little: a perfectly symmetric ring has every
    // agent's constraints mirror each other and jams by design of ORCA.
    for (int i = 0; i < count; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
      const float r = circleRadius + 0.4f * static_cast<float>((i * 37) % 7);
      const CrowdVector p{r * std::cos(a), r * std::sin(a)};
      ids.push_back(sim.AddAgent(p));
      goals.push_back(-p);
    }
  }
  void Step() {
    for (size_t i = 0; i < ids.size(); ++i) {
      sim.SetAgentPrefVelocity(ids[i], Toward(sim.GetAgentPosition(ids[i]), goals[i]));
    }
    sim.DoStep();
  }
  float WorstGoalDistance() const {
    float worst = 0.0f;
    for (size_t i = 0; i < ids.size(); ++i) {
      worst = std::max(worst, engine::Abs(sim.GetAgentPosition(ids[i]) - goals[i]));
    }
    return worst;
  }
};

TEST(CrowdSimulator, HeadOnAgentsPassWithoutOverlap) {
  CrowdSimulator sim;
  sim.SetTimeStep(0.1f);
  sim.SetAgentDefaults(10.0f, 10, 5.0f, 5.0f, 0.5f, 2.0f, {});
  const int a = sim.AddAgent({-5, 0});
  const int b = sim.AddAgent({5, 0});
  float closest = 1e9f;
  for (int step = 0; step < 200; ++step) {
    sim.SetAgentPrefVelocity(a, Toward(sim.GetAgentPosition(a), {5, 0}));
    sim.SetAgentPrefVelocity(b, Toward(sim.GetAgentPosition(b), {-5, 0}));
    sim.DoStep();
    closest = std::min(closest, engine::Abs(sim.GetAgentPosition(a) - sim.GetAgentPosition(b)));
  }
  EXPECT_GE(closest, 1.0f - 1e-3f);
  EXPECT_LT(engine::Abs(sim.GetAgentPosition(a) - CrowdVector{5, 0}), 0.05f);
  EXPECT_LT(engine::Abs(sim.GetAgentPosition(b) - CrowdVector{-5, 0}), 0.05f);
}

TEST(CrowdSimulator, CircleSwapReachesTheGoalsWithoutOverlap) {
  Circle circle(24, 20.0f, true);
  float closest = 1e9f;
  for (int step = 0; step < 600; ++step) {
    circle.Step();
    closest = std::min(closest, MinPairDistance(circle.sim, circle.ids));
  }
  // Two radii of 1.5. Where the crossing is packed and no velocity keeps
  // every neighbour's half-plane, ORCA yields the least penetration, so a few
  // hundredths of overlap are its nature; a fault shows as whole units.
  EXPECT_GE(closest, 2.9f);
  EXPECT_LT(circle.WorstGoalDistance(), 0.1f);
}

TEST(CrowdSimulator, AgentStopsAtAPolygonObstacle) {
  // A 2 x 2 square at (5, 0); the agent is driven straight into it.
  CrowdSimulator sim;
  sim.SetTimeStep(0.1f);
  sim.SetAgentDefaults(5.0f, 5, 2.0f, 2.0f, 0.5f, 2.0f, {});
  EXPECT_EQ(sim.AddObstacle({{4, -1}, {6, -1}, {6, 1}, {4, 1}}), 1);
  const int agent = sim.AddAgent({0, 0});
  EXPECT_EQ(agent, 2);
  for (int step = 0; step < 100; ++step) {
    sim.SetAgentPrefVelocity(agent, {1, 0});
    sim.DoStep();
    EXPECT_LE(sim.GetAgentPosition(agent).x, 4.0f - 0.5f + 1e-3f) << "step " << step;
  }
  EXPECT_GT(sim.GetAgentPosition(agent).x, 3.0f);  // it came up to the wall
}

TEST(CrowdSimulator, IdsCountUpSharedWithObstaclesAndNeverRepeatAfterClear) {
  CrowdSimulator sim;
  EXPECT_EQ(sim.AddAgent({0, 0}), 1);
  EXPECT_EQ(sim.AddObstacle({{1, 1}}), -1);  // one vertex adds nothing
  EXPECT_EQ(sim.AddObstacle({{1, 1}, {2, 1}}), 2);
  EXPECT_EQ(sim.AddAgent({3, 0}), 3);
  EXPECT_EQ(sim.ObstacleCount(), 1);
  sim.SetTimeStep(0.25f);

  sim.Clear();
  EXPECT_EQ(sim.AgentCount(), 0);
  EXPECT_EQ(sim.ObstacleCount(), 0);
  EXPECT_FLOAT_EQ(sim.TimeStep(), 0.1f);
  EXPECT_FALSE(sim.HasAgent(3));
  EXPECT_EQ(sim.AddAgent({0, 0}), 4);

  // Ids that name no agent are ignored.
  sim.SetAgentPosition(2, {9, 9});
  sim.SetAgentMaxSpeed(99, 1.0f);
  EXPECT_EQ(sim.GetAgentPosition(99), CrowdVector{});
}

TEST(CrowdSimulator, StepMovesByVelocityAndZeroSpeedStands) {
  CrowdSimulator sim;
  sim.SetAgentDefaults(5.0f, 4, 2.0f, 2.0f, 0.5f, 2.0f, {});
  const int mover = sim.AddAgent({0, 0});
  const int post = sim.AddAgent({0, 10});
  sim.SetAgentMaxSpeed(post, 0.0f);
  sim.SetAgentPrefVelocity(mover, {1, 0});
  sim.SetAgentPrefVelocity(post, {1, 0});
  sim.DoStep();  // default step 0.1 s
  EXPECT_NEAR(sim.GetAgentPosition(mover).x, 0.1f, 1e-6f);
  EXPECT_EQ(sim.GetAgentPosition(post), (CrowdVector{0, 10}));
  // A preferred velocity above the maximum speed is cut to it.
  sim.SetAgentPrefVelocity(mover, {30, 0});
  sim.DoStep();
  EXPECT_NEAR(sim.GetAgentVelocity(mover).x, 2.0f, 1e-5f);
}

TEST(CrowdSimulator, BulkListsGoBySlotFromTheFirstId) {
  CrowdSimulator sim;
  sim.AddObstacle({{50, 50}, {51, 50}});   // id 1
  sim.AddAgent({-60, 0});                  // id 2, before the slots
  const int first = sim.AddAgent({1, 1});  // id 3, slot 0
  sim.AddAgent({2, 2});                    // id 4, slot 1
  sim.AddAgent({3, 3});                    // id 5, outside a list of 2

  std::vector<CrowdVector> positions(2);
  sim.SyncAgentPosToList(positions, first);
  EXPECT_EQ(positions[0], (CrowdVector{1, 1}));
  EXPECT_EQ(positions[1], (CrowdVector{2, 2}));

  sim.SetAgentPrefVelocityByList({{0.5f, 0}, {0, 0.5f}}, first);
  EXPECT_EQ(sim.GetAgentPrefVelocity(3), (CrowdVector{0.5f, 0}));
  EXPECT_EQ(sim.GetAgentPrefVelocity(4), (CrowdVector{0, 0.5f}));
  EXPECT_EQ(sim.GetAgentPrefVelocity(5), CrowdVector{});
  EXPECT_EQ(sim.GetAgentPrefVelocity(2), CrowdVector{});
}

TEST(CrowdSimulator, CoincidentAgentsNeverTurnIntoNaN) {
  CrowdSimulator sim;
  sim.SetAgentDefaults(5.0f, 4, 2.0f, 2.0f, 0.5f, 1.0f, {});
  const int a = sim.AddAgent({0, 0});
  const int b = sim.AddAgent({0, 0});
  for (int step = 0; step < 20; ++step) sim.DoStep();
  for (int id : {a, b}) {
    EXPECT_TRUE(std::isfinite(sim.GetAgentPosition(id).x));
    EXPECT_TRUE(std::isfinite(sim.GetAgentPosition(id).y));
  }
}

TEST(CrowdSimulator, OneThreadAndAllThreadsGiveTheSamePositions) {
  struct Case {
    int count;
    float radius;
    bool obstacles;  // four squares inside the ring
  };
  // Large enough that the tree is built on the worker jobs too.
  const Case cases[] = {{300, 60.0f, false}, {1000, 160.0f, false}, {400, 70.0f, true}};
  for (const Case& c : cases) {
    Circle serial(c.count, c.radius, false);
    Circle parallel(c.count, c.radius, true);
    if (c.obstacles) {
      for (CrowdSimulator* sim : {&serial.sim, &parallel.sim}) {
        for (const CrowdVector at :
             {CrowdVector{20, 20}, CrowdVector{-25, 15}, CrowdVector{-10, -30}, CrowdVector{30, -5}}) {
          sim->AddObstacle(
              {at + CrowdVector{-4, -4}, at + CrowdVector{4, -4}, at + CrowdVector{4, 4}, at + CrowdVector{-4, 4}});
        }
      }
    }
    for (int step = 0; step < 120; ++step) {
      // Now and then two agents across the ring trade places between
      // steps, as the room manager moves an agent it takes back into use:
      // a step must see them where they were put.
      if (step % 10 == 5) {
        for (Circle* circle : {&serial, &parallel}) {
          const int a = circle->ids[static_cast<size_t>(step)];
          const int b = circle->ids[static_cast<size_t>(step + c.count / 2)];
          const CrowdVector at = circle->sim.GetAgentPosition(a);
          circle->sim.SetAgentPosition(a, circle->sim.GetAgentPosition(b));
          circle->sim.SetAgentPosition(b, at);
        }
      }
      serial.Step();
      parallel.Step();
    }
    int differ = 0;
    for (size_t i = 0; i < serial.ids.size(); ++i) {
      differ += !(serial.sim.GetAgentPosition(serial.ids[i]) == parallel.sim.GetAgentPosition(parallel.ids[i]));
    }
    EXPECT_EQ(differ, 0) << c.count << " agents" << (c.obstacles ? " among obstacles" : "");
  }
}

// A digest of every position bit; equal digests mean equal crowds.
uint64_t PositionDigest(const CrowdSimulator& sim, const std::vector<int>& ids) {
  uint64_t hash = 1469598103934665603ull;
  for (int id : ids) {
    const CrowdVector p = sim.GetAgentPosition(id);
    for (float v : {p.x, p.y}) {
      uint32_t bits = 0;
      std::memcpy(&bits, &v, sizeof bits);
      hash = (hash ^ bits) * 1099511628211ull;
    }
  }
  return hash;
}

// The crowd's result is part of every seeded run's record, so a faster step
// must keep it to the bit: the same neighbours kept on equal distances, the
// same arithmetic. These digests were taken from the step as first written;
// a change that moves them changes the game's records.
TEST(CrowdSimulator, StepsKeepTheRecordedPositions) {
  struct Case {
    const char* name;
    int count;
    float radius;
    bool stacked;  // every third agent starts on one of a few shared spots
    uint64_t digest;
  };
  const Case cases[] = {
      {"300 on a ring", 300, 60.0f, false, 5006820322926467071ull},
      {"1000 on a ring", 1000, 160.0f, false, 5141023644644492277ull},
      {"200 with shared spots", 200, 40.0f, true, 7315381620565729866ull},
      // Few neighbours each on the way in, ten each in the middle.
      {"60 from a wide ring", 60, 45.0f, false, 710361156196063372ull},
  };
  for (const Case& c : cases) {
    for (bool parallel : {false, true}) {
      Circle circle(c.count, c.radius, parallel);
      if (c.stacked) {
        for (size_t i = 0; i < circle.ids.size(); i += 3) {
          circle.sim.SetAgentPosition(circle.ids[i], {static_cast<float>(i % 4) * 3.0f, 0.0f});
        }
      }
      for (int step = 0; step < 150; ++step) circle.Step();
      EXPECT_EQ(PositionDigest(circle.sim, circle.ids), c.digest) << c.name << (parallel ? ", worker jobs" : "");
    }
  }
}

}  // namespace
