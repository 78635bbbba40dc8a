// Our collision world against raw Box2D on the same busy room, in one run:
// the same shapes go into both, each measure runs the same inputs through
// both in turn, and the counters give the time per item on each side and
// their ratio (ours / Box2D; below 1 means ours is faster).
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kBox2DSideBySideWidth = 30;
constexpr float kBox2DSideBySideDepth = 50;
constexpr int kStatics = 1500;
constexpr int kBox2DSideBySideMovers = 500;
constexpr int kBox2DSideBySideQueries = 5000;
constexpr float kDt = 0.02f;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// Box2D's side of the contact step: the listener turns begins and ends into
// our events; stays are read from the contact list afterwards.
struct Listener : b2ContactListener {
  std::vector<ContactEvent>* events = nullptr;
  void BeginContact(b2Contact*) override { events->push_back({ContactKind::TriggerEnter, {}, {}, {}, {}}); }
  void EndContact(b2Contact*) override { events->push_back({ContactKind::TriggerExit, {}, {}, {}, {}}); }
};

// The room of the physics benchmark: walls, 1,500 static boxes and balls
// (some of them triggers) and 500 moving trigger balls, in both worlds.
struct Scene {
  PhysicsWorld ours;
  b2World box2d{b2Vec2(0, 0)};
  Listener listener;
  std::vector<ColliderId> movers;
  std::vector<b2Body*> bodies;
  std::vector<Vector3> positions;
  std::vector<Vector3> velocities;
  std::mt19937 random{12345};

  float U(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }

  // Static colliders go into Box2D as the very shapes our world placed.
  void AddStatic(const ColliderShape& s, const ColliderPose& pose, int layer, bool trigger, b2Body* ground) {
    ColliderId id = ours.CreateCollider(s, pose, layer, trigger, ColliderMotion::Static);
    b2FixtureDef def;
    def.shape = &ours.planeShape(id)->shape();
    def.isSensor = trigger;
    ground->CreateFixture(&def);
  }

  Scene() {
    box2d.SetContactListener(&listener);
    b2BodyDef groundDef;
    b2Body* ground = box2d.CreateBody(&groundDef);
    auto wall = [&](float x, float z, float sx, float sz) {
      ColliderShape s;
      s.size = {sx, 2, sz};
      AddStatic(s, {{x, 0, z}, Quaternion::Identity(), {1, 1, 1}}, 1, false, ground);
    };
    wall(-0.5f, kBox2DSideBySideDepth / 2, 1, kBox2DSideBySideDepth + 2);
    wall(kBox2DSideBySideWidth + 0.5f, kBox2DSideBySideDepth / 2, 1, kBox2DSideBySideDepth + 2);
    wall(kBox2DSideBySideWidth / 2, -0.5f, kBox2DSideBySideWidth + 2, 1);
    wall(kBox2DSideBySideWidth / 2, kBox2DSideBySideDepth + 0.5f, kBox2DSideBySideWidth + 2, 1);
    for (int i = 0; i < kStatics; ++i) {
      ColliderShape s;
      if (i % 3 == 0) {
        s.kind = ShapeKind::Sphere;
        s.radius = U(0.15f, 0.4f);
      } else {
        s.size = {U(0.3f, 0.8f), 1, U(0.3f, 0.8f)};
      }
      ColliderPose pose{
          {U(0, kBox2DSideBySideWidth), 0, U(0, kBox2DSideBySideDepth)}, Quaternion::Yaw(U(0, 360)), {1, 1, 1}};
      AddStatic(s, pose, 2 + i % 4, i % 7 == 0, ground);
    }
    // Box2D makes contacts only where a dynamic body takes part; the movers
    // are dynamic sensor bodies that are placed, not simulated.
    for (int i = 0; i < kBox2DSideBySideMovers; ++i) {
      ColliderShape s;
      s.kind = ShapeKind::Sphere;
      s.radius = U(0.2f, 0.5f);
      Vector3 p{U(1, kBox2DSideBySideWidth - 1), 0, U(1, kBox2DSideBySideDepth - 1)};
      float a = U(0, 2 * kPi);
      positions.push_back(p);
      velocities.push_back(Vector3{std::sin(a), 0, std::cos(a)} * 3.0f);
      movers.push_back(
          ours.CreateCollider(s, {p, Quaternion::Identity(), {1, 1, 1}}, 8, true, ColliderMotion::Kinematic));
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = ToPlane(p);
      b2Body* body = box2d.CreateBody(&def);
      b2CircleShape circle;
      circle.m_radius = s.radius;
      b2FixtureDef fixture;
      fixture.shape = &circle;
      fixture.isSensor = true;
      body->CreateFixture(&fixture);
      bodies.push_back(body);
    }
  }

  b2ContactManager& Contacts() { return const_cast<b2ContactManager&>(box2d.GetContactManager()); }

  void MoveAll() {
    for (int i = 0; i < kBox2DSideBySideMovers; ++i) {
      Vector3& p = positions[i];
      p += velocities[i] * kDt;
      if (p.x < 1 || p.x > kBox2DSideBySideWidth - 1) velocities[i].x = -velocities[i].x;
      if (p.z < 1 || p.z > kBox2DSideBySideDepth - 1) velocities[i].z = -velocities[i].z;
    }
  }

  void StepOurs(bool move, std::vector<ContactEvent>& events) {
    if (move) {
      for (int i = 0; i < kBox2DSideBySideMovers; ++i)
        ours.SetPose(movers[i], {positions[i], Quaternion::Identity(), {1, 1, 1}});
    }
    events.clear();
    ours.Step(events);
  }

  // Box2D's contact step without its solver: new pairs from the moved
  // proxies, then every contact updated, then the touching ones listed.
  void StepBox2D(bool move, std::vector<ContactEvent>& events) {
    if (move) {
      for (int i = 0; i < kBox2DSideBySideMovers; ++i) bodies[i]->SetTransform(ToPlane(positions[i]), 0);
    }
    events.clear();
    listener.events = &events;
    b2ContactManager& contacts = Contacts();
    contacts.FindNewContacts();
    contacts.Collide();
    for (b2Contact* c = box2d.GetContactList(); c; c = c->GetNext()) {
      if (c->IsTouching()) events.push_back({ContactKind::TriggerStay, {}, {}, {}, {}});
    }
  }
};

Scene& SharedScene() {
  static Scene scene;
  return scene;
}

struct Box2DSideBySideQuery {
  Vector3 origin, direction;
  float size;
  float angle;
};

std::vector<Box2DSideBySideQuery> Box2DSideBySideQueries(unsigned seed, float minSize, float maxSize) {
  std::mt19937 random(seed);
  auto u = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  std::vector<Box2DSideBySideQuery> out;
  for (int i = 0; i < kBox2DSideBySideQueries; ++i) {
    float a = u(0, 2 * kPi);
    out.push_back({{u(0, kBox2DSideBySideWidth), 0.5f, u(0, kBox2DSideBySideDepth)},
                   {std::sin(a), 0, std::cos(a)},
                   u(minSize, maxSize),
                   u(0, 360)});
  }
  return out;
}

// Runs `ours` and `theirs` alternately, once each per iteration, and reports
// the time per item of each and the ratio.
template <class Ours, class Theirs>
void SideBySide(benchmark::State& state, double items, Ours&& ours, Theirs&& theirs) {
  double oursTime = 0, theirTime = 0;
  int64_t oursFound = 0, theirFound = 0;
  for (auto _ : state) {
    Clock::time_point t = Clock::now();
    oursFound += ours();
    oursTime += Seconds(t);
    t = Clock::now();
    theirFound += theirs();
    theirTime += Seconds(t);
  }
  const double n = static_cast<double>(state.iterations()) * items;
  state.counters["ours_ns"] = oursTime / n * 1e9;
  state.counters["box2d_ns"] = theirTime / n * 1e9;
  state.counters["ratio"] = oursTime / theirTime;
  state.counters["found_ours"] = static_cast<double>(oursFound) / n;
  state.counters["found_box2d"] = static_cast<double>(theirFound) / n;
}

// The contact step with every mover standing still: each side reports the
// touching pairs again.
void BM_VsBox2D_ContactStepAtRest(benchmark::State& state) {
  Scene& scene = SharedScene();
  std::vector<ContactEvent> events;
  // Settle both: the first steps find every pair.
  for (int i = 0; i < 3; ++i) {
    scene.StepOurs(true, events);
    scene.StepBox2D(true, events);
  }
  SideBySide(
      state, 1,
      [&] {
        scene.StepOurs(false, events);
        return static_cast<int64_t>(events.size());
      },
      [&] {
        scene.StepBox2D(false, events);
        return static_cast<int64_t>(events.size());
      });
}
BENCHMARK(BM_VsBox2D_ContactStepAtRest)->Unit(benchmark::kMicrosecond);

// The contact step with all 500 movers moving 6 cm a step.
void BM_VsBox2D_ContactStepMoving(benchmark::State& state) {
  Scene& scene = SharedScene();
  std::vector<ContactEvent> events;
  SideBySide(
      state, 1,
      [&] {
        scene.MoveAll();
        scene.StepOurs(true, events);
        return static_cast<int64_t>(events.size());
      },
      [&] {
        scene.StepBox2D(true, events);
        return static_cast<int64_t>(events.size());
      });
}
BENCHMARK(BM_VsBox2D_ContactStepMoving)->Unit(benchmark::kMicrosecond);

// Box2D's overlap: the broad phase, then the exact test per fixture.
template <class Shape>
int64_t Box2DOverlap(const b2World& world, const Shape& shape, const b2Transform& xf) {
  struct Callback : b2QueryCallback {
    const b2Shape* shape;
    b2Transform xf;
    int64_t found = 0;
    bool ReportFixture(b2Fixture* f) override {
      if (b2TestOverlap(f->GetShape(), 0, shape, 0, f->GetBody()->GetTransform(), xf)) ++found;
      return true;
    }
  } callback;
  callback.shape = &shape;
  callback.xf = xf;
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  world.QueryAABB(&callback, box);
  return callback.found;
}

void BM_VsBox2D_OverlapBox(benchmark::State& state) {
  Scene& scene = SharedScene();
  std::vector<Box2DSideBySideQuery> queries = Box2DSideBySideQueries(11, 0.3f, 1.0f);
  std::vector<ColliderId> found;
  SideBySide(
      state, kBox2DSideBySideQueries,
      [&] {
        int64_t n = 0;
        for (const Box2DSideBySideQuery& q : queries) {
          scene.ours.OverlapBox(q.origin, {q.size, 1, q.size * 0.6f}, Quaternion::Yaw(q.angle), {}, found);
          n += static_cast<int64_t>(found.size());
        }
        return n;
      },
      [&] {
        int64_t n = 0;
        for (const Box2DSideBySideQuery& q : queries) {
          b2PolygonShape box;
          box.SetAsBox(q.size, q.size * 0.6f);
          box.m_radius = 0;  // the exact box, as ours tests
          b2Transform xf(ToPlane(q.origin), b2Rot(PlaneAngle(Quaternion::Yaw(q.angle))));
          n += Box2DOverlap(scene.box2d, box, xf);
        }
        return n;
      });
}
BENCHMARK(BM_VsBox2D_OverlapBox)->Unit(benchmark::kMillisecond);

void BM_VsBox2D_OverlapSphere(benchmark::State& state) {
  Scene& scene = SharedScene();
  std::vector<Box2DSideBySideQuery> queries = Box2DSideBySideQueries(12, 0.5f, 2.0f);
  std::vector<ColliderId> found;
  SideBySide(
      state, kBox2DSideBySideQueries,
      [&] {
        int64_t n = 0;
        for (const Box2DSideBySideQuery& q : queries) {
          scene.ours.OverlapSphere(q.origin, q.size, {}, found);
          n += static_cast<int64_t>(found.size());
        }
        return n;
      },
      [&] {
        int64_t n = 0;
        for (const Box2DSideBySideQuery& q : queries) {
          b2CircleShape circle;
          circle.m_radius = q.size;
          b2Transform xf(ToPlane(q.origin), b2Rot(0));
          n += Box2DOverlap(scene.box2d, circle, xf);
        }
        return n;
      });
}
BENCHMARK(BM_VsBox2D_OverlapSphere)->Unit(benchmark::kMillisecond);

// Box2D has no world shape cast: the swept box through the broad phase, then
// its shape cast against every fixture found, keeping the nearest.
void BM_VsBox2D_SphereCast(benchmark::State& state) {
  Scene& scene = SharedScene();
  std::vector<Box2DSideBySideQuery> queries = Box2DSideBySideQueries(13, 0.1f, 0.3f);
  constexpr float kLength = 2;
  SideBySide(
      state, kBox2DSideBySideQueries,
      [&] {
        int64_t n = 0;
        for (const Box2DSideBySideQuery& q : queries) {
          PhysicsHit hit;
          n += scene.ours.SphereCast(q.origin, q.size, q.direction, kLength, {}, hit);
        }
        return n;
      },
      [&] {
        int64_t n = 0;
        for (const Box2DSideBySideQuery& q : queries) {
          struct Callback : b2QueryCallback {
            b2ShapeCastInput input;
            float best = 2;
            bool hit = false;
            bool ReportFixture(b2Fixture* f) override {
              input.proxyA.Set(f->GetShape(), 0);
              input.transformA = f->GetBody()->GetTransform();
              b2ShapeCastOutput out;
              if (b2ShapeCast(&out, &input) && out.lambda < best) {
                best = out.lambda;
                hit = true;
              }
              return true;
            }
          } callback;
          b2CircleShape circle;
          circle.m_radius = q.size;
          b2Vec2 from = ToPlane(q.origin);
          b2Vec2 dir = ToPlane(q.direction);
          callback.input.proxyB.Set(&circle, 0);
          callback.input.transformB.Set(from, 0);
          callback.input.translationB = kLength * dir;
          b2AABB box;
          box.lowerBound = b2Min(from, from + kLength * dir) - b2Vec2(q.size, q.size);
          box.upperBound = b2Max(from, from + kLength * dir) + b2Vec2(q.size, q.size);
          scene.box2d.QueryAABB(&callback, box);
          n += callback.hit;
        }
        return n;
      });
}
BENCHMARK(BM_VsBox2D_SphereCast)->Unit(benchmark::kMillisecond);

// The nearest hit of a 20-unit ray.
void BM_VsBox2D_Raycast(benchmark::State& state) {
  Scene& scene = SharedScene();
  std::vector<Box2DSideBySideQuery> queries = Box2DSideBySideQueries(14, 20, 20);
  SideBySide(
      state, kBox2DSideBySideQueries,
      [&] {
        int64_t n = 0;
        for (const Box2DSideBySideQuery& q : queries) {
          PhysicsHit hit;
          n += scene.ours.Raycast(q.origin, q.direction, q.size, {}, hit);
        }
        return n;
      },
      [&] {
        int64_t n = 0;
        for (const Box2DSideBySideQuery& q : queries) {
          struct Callback : b2RayCastCallback {
            bool hit = false;
            float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float fraction) override {
              hit = true;
              return fraction;
            }
          } callback;
          b2Vec2 from = ToPlane(q.origin);
          scene.box2d.RayCast(&callback, from, from + q.size * ToPlane(q.direction));
          n += callback.hit;
        }
        return n;
      });
}
BENCHMARK(BM_VsBox2D_Raycast)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
