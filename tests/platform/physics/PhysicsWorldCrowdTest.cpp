// A crowded world that keeps changing, checked against testing every collider
// in turn: rays, overlaps and contacts must not depend on where the world
// files a collider (grid or tree) or on how it got there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kFar = 1.0e5f;  // the world's own limit for endless casts

struct Filter {
  int32_t mask;
  QueryTriggerInteraction triggers;
};

// Layer 4 holds the floor too big for any cell scheme and the far-out
// colliders; the other filters look past them.
const Filter kFilters[] = {
    {kAllLayers, QueryTriggerInteraction::UseGlobal},
    {0b1111, QueryTriggerInteraction::Ignore},
    {0b0110, QueryTriggerInteraction::Collide},
    {1 << 4, QueryTriggerInteraction::UseGlobal},
};

struct Ray {
  Vector3 origin, direction;
  float length;
};

struct Expected {
  ColliderId id;
  float distance;
};

class PhysicsWorldCrowdTest : public ::testing::Test {
 protected:
  PhysicsWorldCrowdTest() { Log::SetConsole(false); }
  ~PhysicsWorldCrowdTest() override { Log::SetConsole(true); }

  float U(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

  ColliderShape RandomShape() {
    ColliderShape s;
    switch (Pick(3)) {
      case 0:
        s.kind = ShapeKind::Box;
        s.size = {U(0.2f, 1.5f), 1, U(0.2f, 1.5f)};
        break;
      case 1:
        s.kind = ShapeKind::Sphere;
        s.radius = U(0.1f, 0.8f);
        break;
      default:
        s.kind = ShapeKind::Capsule;
        s.radius = U(0.1f, 0.5f);
        s.height = U(1.0f, 4.0f);
        s.direction = Pick(2) ? CapsuleAxis::X : CapsuleAxis::Z;
        break;
    }
    return s;
  }
  ColliderPose RandomPose() { return {{U(-3, 23), 0, U(-3, 33)}, Quaternion::Yaw(U(0, 360)), {1, 1, 1}}; }
  ColliderMotion RandomMotion() {
    int m = Pick(6);
    return m < 4 ? ColliderMotion::Static : m == 4 ? ColliderMotion::Kinematic : ColliderMotion::Dynamic;
  }
  ColliderId Add(const ColliderShape& s, const ColliderPose& pose, int layer, bool trigger, ColliderMotion motion) {
    ColliderId id = world.CreateCollider(s, pose, layer, trigger, motion);
    live.push_back(id);
    return id;
  }

  bool Passes(ColliderId id, const Filter& f) const {
    if (((static_cast<uint32_t>(f.mask) >> world.layer(id)) & 1u) == 0) return false;
    return !world.trigger(id) || f.triggers != QueryTriggerInteraction::Ignore;
  }

  // Every collider the ray meets, each cast only as far as it reaches so the
  // distance stays precise.
  std::vector<Expected> RayHits(const Ray& ray, const Filter& f) const {
    b2Vec2 start = ToPlane(ray.origin);
    Vector3 unit = ray.direction / ray.direction.Magnitude();
    b2Vec2 flat(unit.x, unit.z);
    float scale = flat.Length();
    b2Vec2 dir = (1.0f / scale) * flat;
    float maxPlane = std::min(ray.length * scale, kFar);
    std::vector<Expected> out;
    for (ColliderId id : live) {
      if (!world.placed(id) || !Passes(id, f)) continue;
      const PlaneShape* shape = world.planeShape(id);
      float distance = 0;
      b2Vec2 normal;
      if (!shape->Contains(start)) {
        b2AABB box = shape->aabb();
        float reach = std::min(maxPlane, b2Distance(start, box.GetCenter()) + box.GetExtents().Length() + 1.0f);
        if (!shape->RayCast(start, dir, reach, distance, normal) || distance > maxPlane) continue;
      }
      out.push_back({id, distance / scale});
    }
    return out;
  }

  void CheckRay(const Ray& ray, const Filter& f) {
    std::vector<Expected> expected = RayHits(ray, f);
    auto tolerance = [](float d) { return 1.0e-3f + 1.0e-6f * d; };

    std::vector<PhysicsHit> all;
    world.RaycastAll(ray.origin, ray.direction, ray.length, {f.mask, f.triggers, {}}, all);
    std::set<uint32_t> want, got;
    for (const Expected& e : expected) want.insert(e.id.serial);
    for (const PhysicsHit& h : all) got.insert(h.collider.serial);
    EXPECT_EQ(got, want);
    EXPECT_EQ(got.size(), all.size()) << "a collider reported twice";
    for (size_t i = 1; i < all.size(); ++i) {
      const PhysicsHit& a = all[i - 1];
      const PhysicsHit& b = all[i];
      EXPECT_TRUE(a.distance < b.distance || (a.distance == b.distance && a.collider.serial < b.collider.serial));
    }
    for (const PhysicsHit& h : all) {
      for (const Expected& e : expected) {
        if (e.id == h.collider) {
          EXPECT_NEAR(h.distance, e.distance, tolerance(e.distance));
        }
      }
    }

    PhysicsHit hit;
    bool found = world.Raycast(ray.origin, ray.direction, ray.length, {f.mask, f.triggers, {}}, hit);
    ASSERT_EQ(found, !expected.empty());
    if (!found) return;
    float nearest = kFar;
    for (const Expected& e : expected) nearest = std::min(nearest, e.distance);
    EXPECT_NEAR(hit.distance, nearest, tolerance(nearest));
    bool amongNearest = false;
    for (const Expected& e : expected) {
      amongNearest |= e.id == hit.collider && e.distance <= nearest + tolerance(nearest);
    }
    EXPECT_TRUE(amongNearest) << "hit serial " << hit.collider.serial << " at " << hit.distance;
    // The nearest ray and the head of the full list agree, ties included.
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(hit.collider, all.front().collider);
  }

  void CheckOverlap(Vector3 center, float radius, const Filter& f) {
    std::vector<ColliderId> found;
    world.OverlapSphere(center, radius, {f.mask, f.triggers, {}}, found);
    std::set<uint32_t> want, got;
    std::map<uint32_t, float> distance;
    for (ColliderId id : live) {
      Vector3 p;
      if (!world.placed(id) || !Passes(id, f) || !world.ClosestPoint(id, center, p)) continue;
      float d = std::hypot(p.x - center.x, p.z - center.z);
      distance[id.serial] = d;
      if (d <= radius) want.insert(id.serial);
    }
    for (ColliderId id : found) got.insert(id.serial);
    EXPECT_EQ(got, want);
    for (size_t i = 1; i < found.size(); ++i) {
      EXPECT_LE(distance[found[i - 1].serial], distance[found[i].serial] + 1.0e-4f);
    }
  }

  // The pairs the contact step must see touching, as (first serial, second
  // serial, trigger).
  std::set<std::tuple<uint32_t, uint32_t, bool>> TouchingPairs() const {
    std::set<std::tuple<uint32_t, uint32_t, bool>> out;
    b2Transform xf;
    xf.SetIdentity();
    for (size_t i = 0; i < live.size(); ++i) {
      for (size_t j = i + 1; j < live.size(); ++j) {
        ColliderId a = live[i], b = live[j];
        if (!world.placed(a) || !world.placed(b)) continue;
        ColliderMotion ma = motion.at(a.serial), mb = motion.at(b.serial);
        if (ma == ColliderMotion::Static && mb == ColliderMotion::Static) continue;
        bool trigger = world.trigger(a) || world.trigger(b);
        if (!trigger && ma != ColliderMotion::Dynamic && mb != ColliderMotion::Dynamic) continue;
        if (!world.layers().Collides(world.layer(a), world.layer(b))) continue;
        if (!b2TestOverlap(&world.planeShape(a)->shape(), 0, &world.planeShape(b)->shape(), 0, xf, xf)) continue;
        out.insert({std::min(a.serial, b.serial), std::max(a.serial, b.serial), trigger});
      }
    }
    return out;
  }

  void Apply(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) {
      bool trigger = e.kind == ContactKind::TriggerEnter || e.kind == ContactKind::TriggerStay ||
                     e.kind == ContactKind::TriggerExit;
      auto key = std::make_tuple(e.a.serial, e.b.serial, trigger);
      switch (e.kind) {
        case ContactKind::TriggerEnter:
        case ContactKind::CollisionEnter:
          EXPECT_TRUE(touching.insert(key).second);
          break;
        case ContactKind::TriggerStay:
          EXPECT_TRUE(touching.count(key));
          break;
        case ContactKind::TriggerExit:
        case ContactKind::CollisionExit:
          EXPECT_EQ(touching.erase(key), 1u);
          break;
      }
    }
  }

  PhysicsWorld world;
  std::mt19937 random{20240611};
  std::vector<ColliderId> live;
  std::map<uint32_t, ColliderMotion> motion;  // by serial
  std::set<std::tuple<uint32_t, uint32_t, bool>> touching;
};

TEST_F(PhysicsWorldCrowdTest, QueriesAndContactsAgreeWithTestingEveryCollider) {
  auto addRandom = [&] {
    ColliderMotion m = RandomMotion();
    ColliderId id = Add(RandomShape(), RandomPose(), Pick(4), Pick(5) == 0, m);
    motion[id.serial] = m;
  };
  for (int i = 0; i < 250; ++i) addRandom();
  // Kept as placed here; the rounds below change only the long wall.
  std::set<uint32_t> fixedSerials;
  auto addFixed = [&](const ColliderShape& s, const ColliderPose& pose, int layer, ColliderMotion m) {
    ColliderId id = Add(s, pose, layer, false, m);
    motion[id.serial] = m;
    fixedSerials.insert(id.serial);
    return id;
  };
  ColliderShape wall;
  wall.size = {0.5f, 2, 40};
  ColliderId longWall = addFixed(wall, {{10.25f, 0, 15}, Quaternion::Identity(), {1, 1, 1}}, 1, ColliderMotion::Static);
  ColliderShape floor;
  floor.size = {300, 1, 300};
  addFixed(floor, {{10, 0, 15}, Quaternion::Identity(), {1, 1, 1}}, 4, ColliderMotion::Static);
  ColliderShape ball;
  ball.kind = ShapeKind::Sphere;
  ball.radius = 2;
  addFixed(ball, {{2.0e4f, 0, 3}, Quaternion::Identity(), {1, 1, 1}}, 4, ColliderMotion::Static);
  // The same box twice, the moving one created first: it wins every tie.
  ColliderShape crate;
  crate.size = {1, 1, 1};
  // A post beside the room, on the line of a ray from far out.
  addFixed(crate, {{0, 0, -100}, Quaternion::Identity(), {1, 1, 1}}, 1, ColliderMotion::Static);
  ColliderPose cratePose{{-6.5f, 0, 4.5f}, Quaternion::Identity(), {1, 1, 1}};
  ColliderId movingCrate = addFixed(crate, cratePose, 2, ColliderMotion::Kinematic);
  addFixed(crate, cratePose, 2, ColliderMotion::Static);

  // Rays along cell lines, through cell corners, straight along an axis, from
  // far out (toward the far ball, and toward the post clear of the crowd:
  // Box2D's circle ray loses precision from that far), endless, with height,
  // and from inside colliders.
  const std::vector<Ray> fixedRays = {
      {{5, 0, -10}, {0, 0, 1}, 60},
      {{-10, 0, 7}, {1, 0, 0}, 60},
      {{0, 0, 0}, {1, 0, 1}, 60},
      {{10.5f, 0, -5}, {0, 0, 1}, kInfiniteDistance},
      {{2.0e4f - 50, 0, 3}, {1, 0, 0}, 100},
      {{-2.0e4f, 0, -100}, {1, 0, 0}, kInfiniteDistance},
      {{-20, 0, 20}, {1, 0, -0.3f}, kInfiniteDistance},
      {{3, 0, 3}, {1, 2, 0.5f}, 30},
      {{23, 0, 33}, {-1, 0, -1}, kInfiniteDistance},
  };

  std::vector<ContactEvent> events, ended;
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    if (round > 0) {
      // Move, turn moving or static, disable or enable, reshape, destroy and
      // re-create (reusing slots).
      ended.clear();
      auto fixed = [&](ColliderId id) { return fixedSerials.count(id.serial) != 0; };
      for (int i = 0; i < 40; ++i) {
        ColliderId id = live[Pick(static_cast<int>(live.size()))];
        if (fixed(id)) continue;
        switch (Pick(5)) {
          case 0:
          case 1:
            world.SetPose(id, RandomPose());
            break;
          case 2: {
            ColliderMotion m = RandomMotion();
            world.SetMotion(id, m);
            motion[id.serial] = m;
            break;
          }
          case 3:
            world.SetEnabled(id, !world.enabled(id), &ended);
            break;
          default:
            world.SetShape(id, RandomShape());
            break;
        }
      }
      for (int i = 0; i < 20; ++i) {
        size_t at = static_cast<size_t>(Pick(static_cast<int>(live.size())));
        if (fixed(live[at])) continue;
        world.DestroyCollider(live[at], &ended);
        live.erase(live.begin() + static_cast<long>(at));
        addRandom();
      }
      Apply(ended);
      // The long wall slides across the cells, grows past what the grid files
      // and shrinks back.
      wall.size.z = round % 2 ? 400.0f : 40.0f;
      world.SetShape(longWall, wall);
      world.SetPose(longWall, {{10.25f + static_cast<float>(round) * 0.37f, 0, 15}, Quaternion::Identity(), {1, 1, 1}});
    }

    std::vector<Ray> rays = fixedRays;
    for (int i = 0; i < 80; ++i) {
      float a = U(0, 2 * kPi);
      rays.push_back({{U(-5, 25), 0, U(-5, 35)}, {std::sin(a), 0, std::cos(a)}, U(2, 40)});
    }
    for (int i = 0; i < 10; ++i) {
      const PlaneShape* inside = world.planeShape(live[Pick(static_cast<int>(live.size()))]);
      float a = U(0, 2 * kPi);
      rays.push_back({FromPlane(inside->center()), {std::sin(a), 0, std::cos(a)}, U(2, 40)});
    }
    for (size_t r = 0; r < rays.size(); ++r) {
      for (const Filter& f : kFilters) {
        SCOPED_TRACE(testing::Message() << "ray " << r << " mask " << f.mask);
        CheckRay(rays[r], f);
      }
    }
    for (int i = 0; i < 40; ++i) {
      Vector3 center{U(-5, 25), 0, U(-5, 35)};
      float radius = U(0.3f, 3.0f);
      for (const Filter& f : kFilters) {
        SCOPED_TRACE(testing::Message() << "overlap " << i << " mask " << f.mask);
        CheckOverlap(center, radius, f);
      }
    }

    PhysicsHit hit;
    ASSERT_TRUE(world.Raycast({-9, 0, 4.5f}, {1, 0, 0}, 10, {1 << 2, QueryTriggerInteraction::Collide, {}}, hit));
    EXPECT_EQ(hit.collider, movingCrate);
    EXPECT_NEAR(hit.distance, 2, 1.0e-3f);

    events.clear();
    world.Step(events);
    Apply(events);
    EXPECT_EQ(touching, TouchingPairs());

    // Casts: the nearest hit heads the full list, whatever the cast's length.
    for (int i = 0; i < 30; ++i) {
      Vector3 origin{U(-5, 25), 0, U(-5, 35)};
      float a = U(0, 2 * kPi);
      Vector3 direction{std::sin(a), 0, std::cos(a)};
      float radius = U(0.05f, 0.6f);
      float length = i % 3 == 0 ? kInfiniteDistance : U(0.1f, 12);
      for (const Filter& f : kFilters) {
        SCOPED_TRACE(testing::Message() << "cast " << i << " mask " << f.mask);
        std::vector<PhysicsHit> all;
        world.SphereCastAll(origin, radius, direction, length, {f.mask, f.triggers, {}}, all);
        PhysicsHit nearest;
        bool found = world.SphereCast(origin, radius, direction, length, {f.mask, f.triggers, {}}, nearest);
        ASSERT_EQ(found, !all.empty());
        if (!found) continue;
        EXPECT_EQ(nearest.collider, all.front().collider);
        EXPECT_EQ(nearest.distance, all.front().distance);
      }
    }

    // Small steps: movers drift inside and out of their padded bounds, and
    // a few change layer, trigger, motion or the layer table between steps.
    for (int step = 0; step < 6; ++step) {
      SCOPED_TRACE(testing::Message() << "small step " << step);
      for (ColliderId id : live) {
        if (fixedSerials.count(id.serial) != 0 || motion.at(id.serial) == ColliderMotion::Static || Pick(3) == 0 ||
            !world.placed(id))
          continue;
        Vector3 at = FromPlane(world.planeShape(id)->center());
        float reach = step % 3 == 2 ? 0.6f : 0.05f;
        world.SetPose(id, {at + Vector3{U(-reach, reach), 0, U(-reach, reach)}, Quaternion::Yaw(U(0, 360)), {1, 1, 1}});
      }
      for (int i = 0; i < 4; ++i) {
        ColliderId id = live[Pick(static_cast<int>(live.size()))];
        if (fixedSerials.count(id.serial) != 0) continue;
        switch (Pick(3)) {
          case 0:
            world.SetLayer(id, Pick(4));
            break;
          case 1:
            world.SetTrigger(id, !world.trigger(id));
            break;
          default: {
            ColliderMotion m = RandomMotion();
            world.SetMotion(id, m);
            motion[id.serial] = m;
            break;
          }
        }
      }
      world.layers().IgnoreLayerCollision(1, 2, step % 2 == 1);
      events.clear();
      world.Step(events);
      Apply(events);
      EXPECT_EQ(touching, TouchingPairs());
    }
    world.layers().IgnoreLayerCollision(1, 2, false);
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A turned box is met early along the ray (its bounds reach back toward the
// start) but hit further on; a small collider hit before it, met later, must
// still win.
TEST(PhysicsWorldNearestTest, AColliderMetEarlyButHitLateDoesNotHideANearerOne) {
  Log::SetConsole(false);
  struct Case {
    const char* name;
    ShapeKind kind;
    float x;  // the small collider's centre on the ray's line
    bool smallWins;
    float distance;  // of the nearest hit
  } cases[] = {
      {"box just before the corner", ShapeKind::Box, 4.3f, true, 3.7f},
      {"sphere just before the corner", ShapeKind::Sphere, 4.3f, true, 3.7f},
      {"box past the corner", ShapeKind::Box, 4.8f, false, 3.8686f},
      {"box far on", ShapeKind::Box, 12.5f, false, 3.8686f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    ColliderShape diamond;
    diamond.size = {1.6f, 1, 1.6f};
    // Its lowest corner dips to z = 1.5 - 0.8 * sqrt(2) = 0.369, so the ray
    // along z = 0.5 meets it at x = 4.5 - 0.131.
    ColliderId turned = world.CreateCollider(diamond, {{4.5f, 0, 1.5f}, Quaternion::Yaw(45), {1, 1, 1}}, 0, false,
                                             ColliderMotion::Static);
    ColliderShape small;
    small.kind = c.kind;
    small.size = {0.2f, 1, 0.4f};
    small.radius = 0.1f;
    ColliderId other = world.CreateCollider(small, {{c.x, 0, 0.5f}, Quaternion::Identity(), {1, 1, 1}}, 0, false,
                                            ColliderMotion::Static);
    PhysicsHit hit;
    ASSERT_TRUE(world.Raycast({0.5f, 0, 0.5f}, {1, 0, 0}, 20, {}, hit));
    EXPECT_EQ(hit.collider, c.smallWins ? other : turned);
    EXPECT_NEAR(hit.distance, c.distance, 1.0e-3f);
  }
  Log::SetConsole(true);
}

}  // namespace
}  // namespace engine
