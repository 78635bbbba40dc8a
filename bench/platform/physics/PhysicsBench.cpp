// Cost of the ground-plane physics in a busy room: 2,000 colliders in a 30 x
// 50 room (walls, obstacles and 500 moving trigger bodies), timed per ray
// cast, per sphere overlap, per sphere cast, per slide of a walking body and
// per contact step.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Fills one room with colliders from a fixed random sequence and times physics queries and contact
// steps against it. SharedRoom builds the Room on first use and hands the same one to the
// benchmarks, so its state outlives each run. The query benchmarks draw their inputs with Queries
// before timing starts, run the whole batch once per iteration and report through PerQuery.
// BM_ContactStep is the one that sets new poses: it updates moverPositions and the world together,
// and later runs start from where it left the bodies.
constexpr float kWidth = 30;
constexpr float kDepth = 50;
constexpr int kColliders = 2000;
constexpr int kMovers = 500;
constexpr int kQueries = 10000;

// movers and moverPositions are parallel: index i names the same body in both, so a pose change
// has to reach the world and moverPositions alike.
struct Room {
  PhysicsWorld world;
  std::vector<ColliderId> movers;
  std::vector<Vector3> moverPositions;
  // The fixed seed gives each process the same room, which keeps timings comparable between runs.
  // Adding or reordering a Uniform call in the constructor changes everything drawn after it.
  std::mt19937 random{12345};

  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }

  Room() {
    auto wall = [&](float x, float z, float sx, float sz) {
      ColliderShape s;
      s.size = {sx, 2, sz};
      world.CreateCollider(s, {{x, 0, z}, Quaternion::Identity(), {1, 1, 1}}, 1, false, ColliderMotion::Static);
    };
    // Taking size as the full width, a centre of -0.5 and a width of 1 put the inner face at x =
    // 0. The length kDepth + 2 = 52 reaches one unit past both ends, so the corners close.
    wall(-0.5f, kDepth / 2, 1, kDepth + 2);
    wall(kWidth + 0.5f, kDepth / 2, 1, kDepth + 2);
    wall(kWidth / 2, -0.5f, kWidth + 2, 1);
    wall(kWidth / 2, kDepth + 0.5f, kWidth + 2, 1);
    // The four walls count towards the total: 2000 - 500 - 4 = 1496 obstacles.
    int statics = kColliders - kMovers - 4;
    for (int i = 0; i < statics; ++i) {
      ColliderShape s;
      if (i % 3 == 0) {
        s.kind = ShapeKind::Sphere;
        s.radius = Uniform(0.15f, 0.4f);
      } else {
        // Braced lists evaluate from left to right, so the two draws keep a fixed order; as plain
        // function arguments their order would be up to the compiler.
        s.size = {Uniform(0.3f, 0.8f), 1, Uniform(0.3f, 0.8f)};
      }
      ColliderPose pose{{Uniform(0, kWidth), 0, Uniform(0, kDepth)}, Quaternion::Yaw(Uniform(0, 360)), {1, 1, 1}};
      // Obstacles spread evenly over layers 2 to 5, 374 on each, while walls sit on layer 1 and
      // movers on layer 8. The layer masks of the benchmarks below depend on these numbers.
      world.CreateCollider(s, pose, 2 + i % 4, i % 7 == 0, ColliderMotion::Static);
    }
    for (int i = 0; i < kMovers; ++i) {
      ColliderShape s;
      s.kind = ShapeKind::Sphere;
      s.radius = Uniform(0.2f, 0.5f);
      // Starts one unit or more inside the walls, the same bounds at which BM_ContactStep turns
      // the bodies round.
      Vector3 p{Uniform(1, kWidth - 1), 0, Uniform(1, kDepth - 1)};
      moverPositions.push_back(p);
      movers.push_back(
          world.CreateCollider(s, {p, Quaternion::Identity(), {1, 1, 1}}, 8, true, ColliderMotion::Kinematic));
    }
  }
};

Room& SharedRoom() {
  // Built once, on the first call, so that setting up 2,000 colliders is not repeated each time
  // the library reruns a benchmark to settle its iteration count.
  static Room room;
  return room;
}

struct Query {
  Vector3 origin, direction;
  // The meaning depends on the benchmark: ray length, overlap or cast radius, or length of a
  // walking step.
  float size;
};

std::vector<Query> Queries(unsigned seed, float minSize, float maxSize) {
  std::mt19937 random(seed);
  auto u = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  std::vector<Query> out;
  for (int i = 0; i < kQueries; ++i) {
    float a = u(0, 2 * kPi);
    // Sine and cosine of one angle make a unit vector on the ground plane, so a length given with
    // it is in world units.
    out.push_back({{u(0, kWidth), 0.5f, u(0, kDepth)}, {std::sin(a), 0, std::cos(a)}, u(minSize, maxSize)});
  }
  return out;
}

void PerQuery(benchmark::State& state, const char* name) {
  // The rate is queries per second and kInvert turns it into seconds per query: an iteration of 5
  // ms over 10,000 queries reports 0.0000005. Call it after the timed loop, when the iteration
  // count is final.
  state.counters[name] = benchmark::Counter(static_cast<double>(state.iterations()) * kQueries,
                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Nearest hit within 20 units against every layer, as bullets and line-of-sight tests cast.
void BM_Raycast(benchmark::State& state) {
  Room& room = SharedRoom();
  // Equal bounds make each size exactly 20 while the generator still advances as it does for a
  // real range.
  std::vector<Query> queries = Queries(1, 20, 20);
  int hits = 0;
  for (auto _ : state) {
    for (const Query& q : queries) {
      PhysicsHit hit;
      hits += room.world.Raycast(q.origin, q.direction, q.size, {}, hit);
    }
  }
  // Using the sum after the loop keeps the compiler from dropping the casts as dead work.
  benchmark::DoNotOptimize(hits);
  PerQuery(state, "s_per_ray");
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMillisecond);

// Every hit of a 50-unit ray against the wall layers, as the nearest-obstacle search casts.
void BM_RaycastAllWalls(benchmark::State& state) {
  Room& room = SharedRoom();
  std::vector<Query> queries = Queries(2, 50, 50);
  // Kept outside the loop so that its capacity can serve the next query instead of being allocated
  // anew.
  std::vector<PhysicsHit> hits;
  QueryFilter walls;
  // Layer 2 also carries a quarter of the obstacles, so the rays meet more than the four room
  // walls.
  walls.layerMask = (1 << 1) | (1 << 2);
  size_t total = 0;
  for (auto _ : state) {
    for (const Query& q : queries) {
      room.world.RaycastAll(q.origin, q.direction, q.size, walls, hits);
      total += hits.size();
    }
  }
  benchmark::DoNotOptimize(total);
  PerQuery(state, "s_per_ray");
}
BENCHMARK(BM_RaycastAllWalls)->Unit(benchmark::kMillisecond);

void BM_OverlapSphere(benchmark::State& state) {
  Room& room = SharedRoom();
  std::vector<Query> queries = Queries(3, 0.5f, 2.0f);
  std::vector<ColliderId> found;
  size_t total = 0;
  for (auto _ : state) {
    for (const Query& q : queries) {
      room.world.OverlapSphere(q.origin, q.size, {}, found);
      total += found.size();
    }
  }
  benchmark::DoNotOptimize(total);
  PerQuery(state, "s_per_overlap");
}
BENCHMARK(BM_OverlapSphere)->Unit(benchmark::kMillisecond);

// A bullet-sized sphere swept 2 units.
void BM_SphereCast(benchmark::State& state) {
  Room& room = SharedRoom();
  std::vector<Query> queries = Queries(4, 0.1f, 0.3f);
  int hits = 0;
  for (auto _ : state) {
    for (const Query& q : queries) {
      PhysicsHit hit;
      // Here the size is the sphere's radius, and the swept distance is the constant 2.
      hits += room.world.SphereCast(q.origin, q.size, q.direction, 2, {}, hit);
    }
  }
  benchmark::DoNotOptimize(hits);
  PerQuery(state, "s_per_cast");
}
BENCHMARK(BM_SphereCast)->Unit(benchmark::kMillisecond);

// A walking body's step of a frame (0.1 units) slid among the walls and
// obstacles, for each of the 500 moving bodies in turn.
void BM_Slide(benchmark::State& state) {
  Room& room = SharedRoom();
  std::vector<Query> steps = Queries(6, 0.1f, 0.1f);
  QueryFilter solids;
  solids.layerMask = 0b111110;  // the walls and the obstacle layers
  float moved = 0;
  for (auto _ : state) {
    for (int i = 0; i < kQueries; ++i) {
      // 10,000 steps over 500 bodies give each body 20 slides per iteration. The result is not
      // written to moverPositions, so the slides of a body start from the same point.
      const size_t m = static_cast<size_t>(i % kMovers);
      const Query& q = steps[static_cast<size_t>(i)];
      moved += room.world
                   .Slide(room.movers[m], {room.moverPositions[m], Quaternion::Identity(), {1, 1, 1}},
                          q.direction * q.size, solids, 0.01f)
                   .x;
    }
  }
  benchmark::DoNotOptimize(moved);
  PerQuery(state, "s_per_slide");
}
BENCHMARK(BM_Slide)->Unit(benchmark::kMillisecond);

// One contact step per frame: the 500 trigger bodies move, then contacts are found.
void BM_ContactStep(benchmark::State& state) {
  Room& room = SharedRoom();
  std::mt19937 random(5);
  std::vector<Vector3> velocity;
  for (int i = 0; i < kMovers; ++i) {
    float a = std::uniform_real_distribution<float>(0, 2 * kPi)(random);
    velocity.push_back(Vector3{std::sin(a), 0, std::cos(a)} * 3.0f);
  }
  std::vector<ContactEvent> events;
  size_t total = 0;
  const float dt = 0.02f;
  for (auto _ : state) {
    for (int i = 0; i < kMovers; ++i) {
      Vector3& p = room.moverPositions[i];
      // At 3 units per second and 0.02 s a body travels 0.06 units per step.
      p += velocity[i] * dt;
      if (p.x < 1 || p.x > kWidth - 1) velocity[i].x = -velocity[i].x;
      if (p.z < 1 || p.z > kDepth - 1) velocity[i].z = -velocity[i].z;
      room.world.SetPose(room.movers[i], {p, Quaternion::Identity(), {1, 1, 1}});
    }
    // Emptied first so that size() counts this step's events alone; the capacity stays for the
    // next step.
    events.clear();
    room.world.Step(events);
    total += events.size();
  }
  benchmark::DoNotOptimize(total);
  state.counters["events_per_step"] =
      benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ContactStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
