// The collision world on its own: casts, overlaps, ordering, filters, the
// contact step and bad input, without game objects.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Places boxes, spheres and capsules at round coordinates in a PhysicsWorld and compares casts,
// overlaps and contact events with distances worked out by hand on the x-z plane. Small builders
// turn plane numbers into shapes and poses, and the fixture pairs a fresh world with a listener
// that collects warnings, so a test can also require silence or one report for each bad call.
// Contact tests move or alter colliders, run a step and compare the events as text, which relies
// on serials counting from 1 in each new world. The last test covers the layer table alone.
constexpr float kTol = 1e-3f;
// NaN makes every ordered comparison false, so a plain check such as length < 0 would let it
// through; the bad input test uses it for that reason.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Counts warnings while alive and keeps the console quiet.
class WarningProbe {
 public:
  WarningProbe() {
    Log::SetConsole(false);
    // The listener holds this, so the probe has to stay at one address and must unregister before
    // lines goes away; the destructor body does so, as members are destroyed after it.
    id_ = Log::AddListener([this](const std::string& text, const std::string&, LogKind kind) {
      if (kind == LogKind::Warning) lines.push_back(text);
    });
  }
  ~WarningProbe() {
    Log::RemoveListener(id_);
    Log::SetConsole(true);
  }
  std::vector<std::string> lines;

 private:
  int id_;
};

// Takes full sizes, not half sizes: a box of 1 by 10 placed at x = 12.5 has its faces at x = 12
// and 13. The box casts and box overlaps further down take half sizes instead.
ColliderShape BoxShape(float sx, float sz) {
  ColliderShape s;
  s.kind = ShapeKind::Box;
  s.size = {sx, 1, sz};
  return s;
}

ColliderShape SphereShape(float r) {
  ColliderShape s;
  s.kind = ShapeKind::Sphere;
  s.radius = r;
  return s;
}

// Yaw is in degrees and heading 90 points along +x. The height stays 0, as the expected values are
// worked out on the plane.
ColliderPose At(float x, float z, float yaw = 0, Vector3 scale = {1, 1, 1}) {
  return {{x, 0, z}, Quaternion::Yaw(yaw), scale};
}

class PhysicsWorldTest : public ::testing::Test {
 protected:
  ColliderId Box(float x, float z, float sx, float sz, int layer = 0, bool trigger = false,
                 ColliderMotion motion = ColliderMotion::Static) {
    return world.CreateCollider(BoxShape(sx, sz), At(x, z), layer, trigger, motion);
  }
  ColliderId Sphere(float x, float z, float r, int layer = 0, bool trigger = false,
                    ColliderMotion motion = ColliderMotion::Static) {
    return world.CreateCollider(SphereShape(r), At(x, z), layer, trigger, motion);
  }

  PhysicsWorld world;
  // Built after the world and destroyed before it, so the lines hold what is logged during the
  // test itself.
  WarningProbe warnings;
};

TEST_F(PhysicsWorldTest, RayStopsAtNearestWallWithinItsLength) {
  // Created far wall first so that creation order cannot pick the answer.
  ColliderId far = Box(30.5f, 0, 1, 10);
  // The near face lies at 12.5 - 0.5 = 12 and the far one at 30.5 - 0.5 = 30, which are the
  // distances expected below.
  ColliderId near = Box(12.5f, 0, 1, 10);
  PhysicsHit hit;
  ASSERT_TRUE(world.Raycast({0, 0.5f, 0}, {1, 0, 0}, 50, {}, hit));
  EXPECT_EQ(hit.collider, near);
  EXPECT_NEAR(hit.distance, 12, kTol);
  EXPECT_NEAR(hit.point.x, 12, kTol);
  EXPECT_NEAR(hit.point.y, 0.5f, kTol);
  EXPECT_NEAR(hit.normal.x, -1, kTol);

  // The length is inclusive: 12.0 just reaches the face and hits, 11.9 does not. A length of 0
  // hits nothing and, as the last check of this test shows, is not reported as bad input.
  struct Case {
    float length;
    bool hits;
    float distance;
  } cases[] = {{11.9f, false, 0}, {12.0f, true, 12}, {kInfiniteDistance, true, 12}, {0, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    EXPECT_EQ(world.Raycast({0, 0, 0}, {1, 0, 0}, c.length, {}, hit), c.hits);
    if (c.hits) {
      EXPECT_NEAR(hit.distance, c.distance, kTol);
    }
  }

  // Only the far wall on its mask: the near one is passed through.
  world.SetLayer(far, 3);
  QueryFilter farOnly;
  farOnly.layerMask = 1 << 3;
  // The direction has length 2, yet the distance must come out as 30 and not 15, so callers need
  // not normalise it.
  ASSERT_TRUE(world.Raycast({0, 0, 0}, {2, 0, 0}, 50, farOnly, hit));
  EXPECT_EQ(hit.collider, far);
  EXPECT_NEAR(hit.distance, 30, kTol);
  // A direction with height is projected: the distance runs along it.
  ASSERT_TRUE(world.Raycast({0, 0, 0}, {3, 4, 0}, 50, {}, hit));
  // The direction (3, 4, 0) has length 5, so each unit of travel covers 0.6 on the plane and
  // climbs 0.8. The face 12 away on the plane is met after 12 / 0.6 = 20, at height 20 * 0.8 = 16.
  // The division also enlarges small plane errors, which the doubled tolerance allows for.
  EXPECT_NEAR(hit.distance, 20, 2 * kTol);
  EXPECT_NEAR(hit.point.y, 16, 2 * kTol);
  EXPECT_TRUE(warnings.lines.empty());
}

TEST_F(PhysicsWorldTest, LayerMasksAndTriggerSwitchChooseWhatIsHit) {
  ColliderId wall = Box(5.5f, 0, 1, 4, 2);
  // The sensor spans x = 3 to 4 and stands in front of the wall at 5 to 6, so the ray names the
  // sensor whenever triggers and its layer count, and the wall only when the sensor is filtered
  // out.
  ColliderId sensor = Box(3.5f, 0, 1, 4, 4, true);
  struct Case {
    int32_t mask;
    QueryTriggerInteraction triggers;
    bool global;
    ColliderId expect;  // invalid: nothing
  } cases[] = {
      {kAllLayers, QueryTriggerInteraction::UseGlobal, true, sensor},
      {kAllLayers, QueryTriggerInteraction::UseGlobal, false, wall},
      {kAllLayers, QueryTriggerInteraction::Ignore, true, wall},
      {kAllLayers, QueryTriggerInteraction::Collide, false, sensor},
      {1 << 2, QueryTriggerInteraction::Collide, true, wall},
      {1 << 4, QueryTriggerInteraction::Ignore, true, {}},
      {1 << 0 | 1 << 1, QueryTriggerInteraction::Collide, true, {}},
      {0, QueryTriggerInteraction::Collide, true, {}},
  };
  // Reused without clearing, so each overlap must replace the old contents; a leftover entry would
  // break the size check.
  std::vector<ColliderId> overlaps;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mask " << c.mask << " triggers " << int(c.triggers) << " global " << c.global);
    world.SetQueriesHitTriggers(c.global);
    QueryFilter f{c.mask, c.triggers, {}};
    PhysicsHit hit;
    bool got = world.Raycast({0, 0, 0}, {1, 0, 0}, 20, f, hit);
    EXPECT_EQ(got, c.expect.valid());
    if (got) {
      EXPECT_EQ(hit.collider, c.expect);
    }
    // An overlap covering both sees the same filter.
    world.OverlapSphere({4.5f, 0, 0}, 1.2f, f, overlaps);
    size_t expected = 0;
    for (ColliderId id : {wall, sensor}) {
      // This restates the filter rule: a trigger counts if the query asks for triggers, or if it
      // defers to the world's switch and that is on. An explicit Collide or Ignore overrides the
      // switch.
      bool triggerOk = !world.trigger(id) || c.triggers == QueryTriggerInteraction::Collide ||
                       (c.triggers == QueryTriggerInteraction::UseGlobal && c.global);
      if (((c.mask >> world.layer(id)) & 1) && triggerOk) ++expected;
    }
    EXPECT_EQ(overlaps.size(), expected);
  }
}

TEST_F(PhysicsWorldTest, AllHitsComeNearestFirstWithTiesInCreationOrder) {
  ColliderId inside = Box(0, 0, 2, 2);
  // Created before the two nearer boxes, so a list left in creation order would fail; creation
  // order may settle only equal distances.
  ColliderId c = Box(8.5f, 0, 1, 1);
  ColliderId a = Box(4.5f, 0, 1, 1);  // the same place as b: created first
  ColliderId b = Box(4.5f, 0, 1, 1);
  ColliderId behind = Box(-5, 0, 1, 1);
  // Its face at 29.5 lies past the ray's 20, and the box at -5 lies behind the start, so four of
  // the six boxes remain.
  ColliderId beyond = Box(30, 0, 1, 1);
  std::vector<PhysicsHit> hits;
  world.RaycastAll({0, 0, 0}, {1, 0, 0}, 20, {}, hits);
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(hits[0].collider, inside);
  // Compared exactly, since a start inside a collider gives a plain zero and not a computed
  // distance.
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[1].collider, a);
  EXPECT_EQ(hits[2].collider, b);
  EXPECT_NEAR(hits[1].distance, 4, kTol);
  EXPECT_NEAR(hits[2].distance, 4, kTol);
  EXPECT_EQ(hits[3].collider, c);
  EXPECT_NEAR(hits[3].distance, 8, kTol);

  // The nearest ray agrees with the head of the list, and skipping the
  // caster's own collider moves on to the next.
  PhysicsHit hit;
  ASSERT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, 20, {}, hit));
  EXPECT_EQ(hit.collider, inside);
  ColliderId own[] = {inside};
  QueryFilter skipOwn;
  skipOwn.skip = own;
  ASSERT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, 20, skipOwn, hit));
  EXPECT_EQ(hit.collider, a);
  (void)behind;
  (void)beyond;
}

TEST_F(PhysicsWorldTest, SphereCastMeetsOrPassesACorner) {
  // A 2x2 box with a corner at (10, 1); a sphere of radius 0.5 moves along +x.
  Box(11, 0, 2, 2);
  // Face on, the centre stops one radius short of x = 10, at 9.5. In lane 1.3 it passes 0.3 above
  // the corner and touches when the gap along x is sqrt(0.25 - 0.09) = 0.4, so it travels 9.6.
  // Lane 1.51 is 0.51 from the corner, more than the radius, and misses.
  struct Case {
    float z;  // the sphere's lane
    bool hits;
    float distance;  // centre travel until the sphere touches
  } cases[] = {
      {0.0f, true, 9.5f},                              // face on
      {1.3f, true, 10.0f - std::sqrt(0.25f - 0.09f)},  // grazes the corner
      {1.49f, true, 10.0f - std::sqrt(0.25f - 0.49f * 0.49f)},
      {1.51f, false, 0},  // passes just clear
      {3.0f, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    PhysicsHit hit;
    ASSERT_EQ(world.SphereCast({0, 0, c.z}, 0.5f, {1, 0, 0}, 20, {}, hit), c.hits);
    if (!c.hits) continue;
    EXPECT_NEAR(hit.distance, c.distance, 5e-3f);
    std::vector<PhysicsHit> all;
    world.SphereCastAll({0, 0, c.z}, 0.5f, {1, 0, 0}, 20, {}, all);
    ASSERT_EQ(all.size(), 1u);
    // Much tighter than the check against the worked value: the single cast and the full list must
    // agree with each other more closely than with the geometry.
    EXPECT_NEAR(all[0].distance, hit.distance, 1e-5f);
  }
  // Too short to reach the face.
  PhysicsHit hit;
  // Contact needs 9.5 of travel, so 9.4 ends just before it.
  EXPECT_FALSE(world.SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, 9.4f, {}, hit));
}

TEST_F(PhysicsWorldTest, ShapeCastsStopAtTheSurface) {
  Box(10.5f, 0, 1, 10);  // wall face at x = 10
  Sphere(0, 10, 1);      // post at z = 10, surface at 9
  struct Case {
    const char* name;
    bool hits;
    float distance;
  };
  PhysicsHit hit;
  // The cast takes half extents, so this is a 1 by 1 box whose leading face starts at x = 0.5 and
  // has 9.5 to go. The cast runs while the case is being initialised, which fills hit before the
  // checks read it.
  Case box{"box", world.BoxCast({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, Quaternion::Identity(), 20, {}, hit), 9.5f};
  EXPECT_TRUE(box.hits);
  EXPECT_NEAR(hit.distance, box.distance, 5e-3f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-2f);
  EXPECT_NEAR(hit.point.x, 10, 1e-2f);
  // A box turned 45 degrees leads with its corner.
  ASSERT_TRUE(world.BoxCast({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, Quaternion::Yaw(45), 20, {}, hit));
  // Half the diagonal is sqrt(0.25 + 0.25) = 0.707, so the corner touches after about 9.293.
  EXPECT_NEAR(hit.distance, 10 - std::sqrt(0.5f), 5e-3f);
  // A capsule lying along x reaches the wall with its end cap.
  ASSERT_TRUE(world.CapsuleCast({-1, 0, 0}, {1, 0, 0}, 0.5f, {1, 0, 0}, 20, {}, hit));
  // The front end is at 1 + 0.5 = 1.5: the two points are the centres of the caps and the radius
  // comes on top.
  EXPECT_NEAR(hit.distance, 8.5f, 5e-3f);
  // A sphere against a sphere.
  ASSERT_TRUE(world.SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 20, {}, hit));
  EXPECT_NEAR(hit.distance, 8.5f, 5e-3f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-2f);
  // A zero-length box cast tests where the box stands.
  EXPECT_FALSE(world.BoxCast({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, Quaternion::Identity(), 0, {}, hit));
  // The box now spans x = 9.3 to 10.3 and overlaps the wall by 0.3. Unlike a zero-length ray, a
  // box cast without travel still reports what it stands in, at distance 0.
  ASSERT_TRUE(world.BoxCast({9.8f, 0, 0}, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, Quaternion::Identity(), 0, {}, hit));
  EXPECT_EQ(hit.distance, 0);
}

TEST_F(PhysicsWorldTest, YawAndScaleTurnAndStretchBoxColliders) {
  // A 4 x 1 box (long along x) at the origin, seen by rays from -z and from -x.
  struct Case {
    float yaw;
    Vector3 scale;
    float fromSouth;  // ray from (0, 0, -10) along +z
    float fromWest;   // ray from (-10, 0, 0) along +x
  } cases[] = {
      {0, {1, 1, 1}, 9.5f, 8.0f},
      {90, {1, 1, 1}, 8.0f, 9.5f},
      {-90, {1, 1, 1}, 8.0f, 9.5f},
      {0, {2, 1, 1}, 9.5f, 6.0f},
      {0, {1, 1, 3}, 8.5f, 8.0f},
      {90, {2, 1, 1}, 6.0f, 9.5f},
      {0, {-2, 1, 1}, 9.5f, 6.0f},  // a mirrored box is the same box
      {45, {1, 1, 1}, 10 - 0.5f * std::sqrt(2.0f), 10 - 0.5f * std::sqrt(2.0f)},
  };
  // Scale works along the box's own axes before the turn: with yaw 90 and an x scale of 2, the
  // length of 8 lies along z, so the ray from the south stops at 10 - 4 = 6. At yaw 45 both rays
  // meet a long side, 0.5 from the centre but slanted, after 10 - 0.5 * sqrt(2) = 9.293.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << " scale " << c.scale.x << "," << c.scale.z);
    PhysicsWorld w;
    ColliderId id = w.CreateCollider(BoxShape(4, 1), At(0, 0, c.yaw, c.scale), 0, false, ColliderMotion::Static);
    PhysicsHit hit;
    ASSERT_TRUE(w.Raycast({0, 0, -10}, {0, 0, 1}, 20, {}, hit));
    EXPECT_NEAR(hit.distance, c.fromSouth, kTol);
    ASSERT_TRUE(w.Raycast({-10, 0, 0}, {1, 0, 0}, 20, {}, hit));
    EXPECT_NEAR(hit.distance, c.fromWest, kTol);
    (void)id;
  }
  // The centre offset turns and scales with the object too.
  ColliderShape offset = BoxShape(1, 1);
  offset.center = {0, 0, 2};  // 2 ahead of the object
  ColliderId id = world.CreateCollider(offset, At(0, 0, 90, {1, 1, 2}), 0, false, ColliderMotion::Static);
  // The offset of 2 is doubled along the object's z first and then turned onto +x. Turning before
  // scaling would leave it at x = 2, since the x scale is 1.
  Bounds b = world.bounds(id);
  EXPECT_NEAR(b.center.x, 4, kTol);  // heading 90 is +x, the offset doubled
  EXPECT_NEAR(b.center.z, 0, kTol);
  EXPECT_NEAR(b.extents.x, 1, kTol);  // the z size of 2 now lies along x
  EXPECT_NEAR(b.extents.z, 0.5f, kTol);
}

TEST_F(PhysicsWorldTest, SpheresAndCapsulesAnswerRaysOverlapsAndClosestPoints) {
  ColliderShape capsule;
  capsule.kind = ShapeKind::Capsule;
  capsule.radius = 0.5f;
  // The height includes the caps, so the capsule ends at x = -2 and 2 with cap centres at -1.5 and
  // 1.5. The ray at x = 1.9 is 0.4 off a cap centre and meets the curve at z = -0.3, which is 4.7
  // from its start.
  capsule.height = 4;
  capsule.direction = CapsuleAxis::X;
  ColliderId cap = world.CreateCollider(capsule, At(0, 0), 0, false, ColliderMotion::Static);
  ColliderId ball = Sphere(0, 10, 1);
  PhysicsHit hit;
  struct Ray {
    Vector3 origin, dir;
    ColliderId expect;
    float distance;
  } rays[] = {
      {{-10, 0, 0}, {1, 0, 0}, cap, 8},                               // end cap
      {{1.5f, 0, -5}, {0, 0, 1}, cap, 4.5f},                          // flat side
      {{1.9f, 0, -5}, {0, 0, 1}, cap, 5 - std::sqrt(0.25f - 0.16f)},  // around the cap
      {{2.6f, 0, -5}, {0, 0, 1}, {}, 0},                              // just past it
      {{0, 0, 20}, {0, 0, -1}, ball, 9},
  };
  for (const Ray& r : rays) {
    SCOPED_TRACE(testing::Message() << r.origin.x << "," << r.origin.z);
    bool got = world.Raycast(r.origin, r.dir, 30, {}, hit);
    ASSERT_EQ(got, r.expect.valid());
    if (!got) continue;
    EXPECT_EQ(hit.collider, r.expect);
    EXPECT_NEAR(hit.distance, r.distance, kTol);
  }
  // A vertical capsule is a circle on the plane.
  capsule.direction = CapsuleAxis::Y;
  // The collider keeps its id and pose while its shape changes. From here on it is a circle of
  // radius 0.5, which the overlaps below depend on.
  world.SetShape(cap, capsule);
  ASSERT_TRUE(world.Raycast({-10, 0, 0}, {1, 0, 0}, 30, {}, hit));
  EXPECT_NEAR(hit.distance, 9.5f, kTol);

  std::vector<ColliderId> found;
  // From z = 5 the ball's surface at z = 9 is 4 away and the upright capsule's at z = 0.5 is 4.5
  // away. A radius of 4.6 takes in both and 3.9 neither; the ball comes first although it was
  // created later.
  world.OverlapSphere({0, 0, 5}, 4.6f, {}, found);  // reaches both, the ball is nearer
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], ball);
  EXPECT_EQ(found[1], cap);
  world.OverlapSphere({0, 0, 5}, 3.9f, {}, found);
  EXPECT_TRUE(found.empty());
  // The half extent of 4.6 covers z = 0.4 to 9.6 and reaches both. Turned by 90 degrees the box
  // covers only z = 4 to 6 and falls between them.
  world.OverlapBox({0, 0, 5}, {1, 1, 4.6f}, Quaternion::Identity(), {}, found);
  EXPECT_EQ(found.size(), 2u);
  world.OverlapBox({0, 0, 5}, {1, 1, 4.6f}, Quaternion::Yaw(90), {}, found);
  EXPECT_TRUE(found.empty());

  Vector3 p;
  ASSERT_TRUE(world.ClosestPoint(ball, {0, 2, 20}, p));
  EXPECT_NEAR(p.z, 11, kTol);
  // The height is copied from the query point, as the nearest point is sought on the plane alone.
  EXPECT_NEAR(p.y, 2, kTol);
  ASSERT_TRUE(world.ClosestPoint(ball, {0.2f, 0, 10.1f}, p));  // inside: itself
  EXPECT_NEAR(p.x, 0.2f, kTol);
  EXPECT_NEAR(p.z, 10.1f, kTol);
}

TEST_F(PhysicsWorldTest, CastsFromInsideReportTheColliderAtZero) {
  ColliderId room = Box(0, 0, 4, 4);
  struct Case {
    const char* name;
    bool hit;
    float distance;
    ColliderId collider;
  };
  PhysicsHit hit;
  std::vector<PhysicsHit> hits;
  // Every cast writes into the same hit, so its result is stored before the next one runs.
  std::vector<Case> cases;
  bool got = world.Raycast({0, 0, 0}, {1, 0, 0}, 10, {}, hit);
  cases.push_back({"ray", got, hit.distance, hit.collider});
  got = world.SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, 10, {}, hit);
  cases.push_back({"sphere", got, hit.distance, hit.collider});
  got = world.CapsuleCast({0, 0, -1}, {0, 0, 1}, 0.5f, {1, 0, 0}, 10, {}, hit);
  cases.push_back({"capsule", got, hit.distance, hit.collider});
  // This box spans x = 1.4 to 2.4 across the room's face at x = 2: a partial overlap at the start
  // is enough for distance 0.
  got = world.BoxCast({1.9f, 0, 0}, {0.5f, 0.5f, 0.5f}, {1, 0, 0}, Quaternion::Identity(), 10, {}, hit);
  cases.push_back({"box", got, hit.distance, hit.collider});
  got = world.Linecast({0, 0, 0}, {5, 0, 0}, {}, hit);
  cases.push_back({"line", got, hit.distance, hit.collider});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.hit);
    EXPECT_EQ(c.distance, 0);
    EXPECT_EQ(c.collider, room);
  }
  ColliderId own[] = {room};
  QueryFilter skip;
  skip.skip = own;
  // Skipping applies to the starting overlap too, so a caster standing in its own collider can
  // look past it.
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}, 10, skip, hit));
  EXPECT_FALSE(world.SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, 10, skip, hit));
}

// Events of one step, as "kind a b" strings with collider serials.
std::vector<std::string> Describe(const std::vector<ContactEvent>& events) {
  // Indexed by the numeric value of ContactKind, so the order here must follow the enum; a kind
  // inserted in the middle would shift the names after it.
  static const char* names[] = {"TriggerEnter", "TriggerStay", "TriggerExit", "CollisionEnter", "CollisionExit"};
  std::vector<std::string> out;
  for (const ContactEvent& e : events) {
    out.push_back(std::string(names[int(e.kind)]) + " " + std::to_string(e.a.serial) + " " +
                  std::to_string(e.b.serial));
  }
  return out;
}

TEST_F(PhysicsWorldTest, TriggerMovedThroughAnotherEntersStaysAndExits) {
  ColliderId pickup = Box(0, 0, 1, 1, 0, true);                                 // serial 1, static trigger
  ColliderId magnet = Sphere(-3, 0, 0.5f, 0, true, ColliderMotion::Kinematic);  // serial 2
  using V = std::vector<std::string>;
  const V none;
  const V enter{"TriggerEnter 1 2"}, stay{"TriggerStay 1 2"}, exit{"TriggerExit 1 2"};
  // The half width and the radius are 0.5 each, so the two touch while the magnet is within 1 of
  // the centre: -1.1 is clear and -0.9 enters. A jump from 3 to 0.5 enters as well, since the
  // state after each move is compared with that of the step before.
  struct Step {
    float x;  // magnet position before the step
    V expect;
  } steps[] = {{-3, none},   {-1.1f, none}, {-0.9f, enter}, {0, stay},     {0.9f, stay},
               {1.1f, exit}, {3, none},     {0.5f, enter},  {-0.5f, stay}, {-5, exit}};
  std::vector<ContactEvent> events;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.x);
    world.SetPose(magnet, At(s.x, 0));
    // Cleared before every step so that only that step's events are compared.
    events.clear();
    world.Step(events);
    EXPECT_EQ(Describe(events), s.expect);
  }

  // Disabled while touching: the exit comes at once, then nothing until it
  // is enabled again.
  world.SetPose(magnet, At(0, 0));
  events.clear();
  world.Step(events);
  EXPECT_EQ(Describe(events), enter);
  std::vector<ContactEvent> ended;
  // The exit goes to the list passed here and not to the next step, so a caller must handle that
  // list or miss the end of the contact. The step that follows must not repeat it.
  world.SetEnabled(magnet, false, &ended);
  EXPECT_EQ(Describe(ended), exit);
  events.clear();
  world.Step(events);
  EXPECT_EQ(Describe(events), none);
  world.SetEnabled(magnet, true);
  events.clear();
  world.Step(events);
  EXPECT_EQ(Describe(events), enter);

  // Destroyed while touching: the same, and the id no longer resolves.
  ended.clear();
  // The exit still names serial 1 although the collider is gone afterwards, so whoever handles it
  // cannot count on the id being alive.
  world.DestroyCollider(pickup, &ended);
  EXPECT_EQ(Describe(ended), exit);
  EXPECT_FALSE(world.IsAlive(pickup));
  events.clear();
  world.Step(events);
  EXPECT_EQ(Describe(events), none);
}

TEST_F(PhysicsWorldTest, ContactsFollowBodiesAndTheLayerMatrix) {
  world.layers().SetLayerName(8, "Player");
  world.layers().SetLayerName(9, "Stone");
  // Pairs, each apart from the others, overlapping from the start.
  struct Case {
    // A pair needs at least one collider that is not static. If either is a trigger that is
    // enough, but two solids also need a dynamic one, so a solid kinematic against a static wall
    // gives nothing. The layer matrix comes on top of this and also silences triggers, whichever
    // way round the layers are given.
    const char* name;
    ColliderMotion motionA, motionB;
    bool triggerA, triggerB;
    int layerA, layerB;
    const char* expect;  // first step's event kind, "" for none
  } cases[] = {
      {"static pair", ColliderMotion::Static, ColliderMotion::Static, true, false, 0, 0, ""},
      {"kinematic trigger", ColliderMotion::Kinematic, ColliderMotion::Static, true, false, 0, 0, "TriggerEnter"},
      {"solid kinematic", ColliderMotion::Kinematic, ColliderMotion::Static, false, false, 0, 0, ""},
      {"solid dynamic", ColliderMotion::Dynamic, ColliderMotion::Static, false, false, 0, 0, "CollisionEnter"},
      {"dynamic pair", ColliderMotion::Dynamic, ColliderMotion::Kinematic, false, false, 0, 0, "CollisionEnter"},
      {"ignored layers", ColliderMotion::Dynamic, ColliderMotion::Static, false, false, 8, 9, ""},
      {"ignored layers trigger", ColliderMotion::Kinematic, ColliderMotion::Static, true, true, 9, 8, ""},
      {"other layers", ColliderMotion::Dynamic, ColliderMotion::Static, false, true, 8, 8, "TriggerEnter"},
  };
  world.layers().IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(world.layers().GetIgnoreLayerCollision(9, 8));
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own world, so the serials are 1 and 2 again. The layer matrix belongs to
    // the world too, which is why the ignored pair is set once more on this one.
    PhysicsWorld w;
    w.layers().IgnoreLayerCollision(8, 9);
    w.CreateCollider(SphereShape(1), At(x, 0), c.layerA, c.triggerA, c.motionA);
    w.CreateCollider(SphereShape(1), At(x + 1, 0), c.layerB, c.triggerB, c.motionB);
    std::vector<ContactEvent> events;
    w.Step(events);
    if (std::string(c.expect).empty()) {
      EXPECT_TRUE(events.empty());
      continue;
    }
    // Stops the test on a wrong count, because the checks below read the first event.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Describe(events)[0], std::string(c.expect) + " 1 2");
    if (events[0].kind == ContactKind::CollisionEnter) {
      EXPECT_NEAR(events[0].normal.x, 1, kTol);  // from the first toward the second
      EXPECT_NEAR(events[0].point.x, x + 1, kTol);
    }
  }

  // A solid contact that turns into a trigger one ends and begins again.
  ColliderId a = Sphere(0, 0, 1, 0, false, ColliderMotion::Dynamic);
  ColliderId b = Sphere(1, 0, 1);
  std::vector<ContactEvent> events;
  // Starts the solid contact; without this step there would be nothing for the change to end.
  world.Step(events);
  world.SetTrigger(b, true);
  events.clear();
  world.Step(events);
  // Both events come from a single step, the exit first and under the old kind, so a handler never
  // sees the pair in both kinds at once.
  EXPECT_EQ(Describe(events), (std::vector<std::string>{"CollisionExit 1 2", "TriggerEnter 1 2"}));
  world.SetPose(a, At(-5, 0));
  events.clear();
  world.Step(events);
  EXPECT_EQ(Describe(events), (std::vector<std::string>{"TriggerExit 1 2"}));
}

TEST_F(PhysicsWorldTest, BadInputIsReportedAndHitsNothing) {
  // The wall stands in the path of the casts along +x, so one that went ahead despite its bad
  // values could show up as a hit.
  Box(5.5f, 0, 1, 10);
  PhysicsHit hit;
  std::vector<PhysicsHit> hits;
  std::vector<ColliderId> found;
  const Vector3 nanPoint{kNaN, 0, 0};
  struct Case {
    const char* name;
    bool got;
  };
  // The calls run in the order written while the list is built. Each entry makes exactly one bad
  // call, because the number of warnings is later compared with the number of entries.
  std::vector<Case> cases = {
      {"zero direction", world.Raycast({0, 0, 0}, {0, 0, 0}, 10, {}, hit)},
      {"vertical direction", world.Raycast({0, 0, 0}, {0, -1, 0}, 10, {}, hit)},
      {"nan origin", world.Raycast(nanPoint, {1, 0, 0}, 10, {}, hit)},
      {"nan direction", world.Raycast({0, 0, 0}, {kNaN, 0, 0}, 10, {}, hit)},
      {"negative length", world.Raycast({0, 0, 0}, {1, 0, 0}, -1, {}, hit)},
      {"nan length", world.Raycast({0, 0, 0}, {1, 0, 0}, kNaN, {}, hit)},
      {"negative sphere", world.SphereCast({0, 0, 0}, -1, {1, 0, 0}, 10, {}, hit)},
      {"nan sphere", world.SphereCast({0, 0, 0}, kNaN, {1, 0, 0}, 10, {}, hit)},
      {"zero capsule direction", world.CapsuleCast({0, 0, 0}, {0, 0, 1}, 0.5f, {0, 0, 0}, 10, {}, hit)},
      {"negative box", world.BoxCast({0, 0, 0}, {-1, 1, 1}, {1, 0, 0}, Quaternion::Identity(), 10, {}, hit)},
      {"nan box rotation", world.BoxCast({0, 0, 0}, {1, 1, 1}, {1, 0, 0}, Quaternion{kNaN, 0, 0, 1}, 10, {}, hit)},
      {"nan line", world.Linecast({0, 0, 0}, nanPoint, {}, hit)},
  };
  world.RaycastAll({0, 0, 0}, {0, 0, 0}, 10, {}, hits);
  cases.push_back({"all zero direction", !hits.empty()});
  world.SphereCastAll(nanPoint, 1, {1, 0, 0}, 10, {}, hits);
  cases.push_back({"all nan origin", !hits.empty()});
  world.OverlapSphere(nanPoint, 1, {}, found);
  cases.push_back({"nan overlap", !found.empty()});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.got);
  }
  EXPECT_EQ(warnings.lines.size(), cases.size());

  // A zero-length line is a mover standing still, and a shape of no size (a
  // beam or ring that has not grown yet) meets nothing: no hit, no warning.
  warnings.lines.clear();
  // The point lies right on the wall's face at x = 5, so the miss comes from the zero length and
  // not from the position.
  EXPECT_FALSE(world.Linecast({5, 0, 0}, {5, 0, 0}, {}, hit));
  // A radius of 0 does not turn the cast into a ray, which would have met the wall at 5.
  EXPECT_FALSE(world.SphereCast({0, 0, 0}, 0, {1, 0, 0}, 10, {}, hit));
  world.BoxCastAll({0, 0, 0}, {0, 1, 1}, {1, 0, 0}, Quaternion::Identity(), 10, {}, hits);
  EXPECT_TRUE(hits.empty());
  world.OverlapSphere({5, 0, 0}, 0, {}, found);
  EXPECT_TRUE(found.empty());
  world.OverlapBox({5, 0, 0}, {0, 1, 1}, Quaternion::Identity(), {}, found);
  EXPECT_TRUE(found.empty());
  EXPECT_TRUE(warnings.lines.empty());

  // Bad colliders are kept but never hit, reported once each time they turn
  // bad (a shape of no size only when its pose goes bad too).
  struct Bad {
    const char* name;
    ColliderShape shape;
    ColliderPose pose;
  };
  ColliderShape zeroBox = BoxShape(0, 1);
  ColliderShape negBox = BoxShape(1, -2);
  ColliderShape zeroSphere = SphereShape(0);
  ColliderShape negCapsule;
  negCapsule.kind = ShapeKind::Capsule;
  negCapsule.height = -1;
  Bad bad[] = {
      {"zero box", zeroBox, At(0, 0)},
      {"negative box", negBox, At(0, 0)},
      {"zero sphere", zeroSphere, At(0, 0)},
      {"negative capsule", negCapsule, At(0, 0)},
      {"nan position", SphereShape(1), At(kNaN, 0)},
      {"zero scale", SphereShape(1), At(0, 0, 0, {0, 0, 0})},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.name);
    warnings.lines.clear();
    PhysicsWorld w;
    ColliderId id = w.CreateCollider(b.shape, b.pose, 0, false, ColliderMotion::Dynamic);
    w.SetPose(id, At(kNaN, 1));
    w.SetPose(id, At(kNaN, 2));
    // One warning covers the creation and both bad poses. A negative box is bad from the start and
    // stays silent afterwards, while a zero box is accepted quietly and reported only when the
    // first NaN pose arrives.
    EXPECT_EQ(warnings.lines.size(), 1u);
    EXPECT_FALSE(w.placed(id));
    EXPECT_FALSE(w.Raycast({-5, 0, 0}, {1, 0, 0}, 10, {}, hit));
    w.OverlapSphere({0, 0, 0}, 3, {}, found);
    EXPECT_TRUE(found.empty());
    std::vector<ContactEvent> events;
    w.Step(events);
    EXPECT_TRUE(events.empty());
    // Fixed again, it takes part.
    w.SetShape(id, SphereShape(1));
    // The calls above left a NaN pose in every case, so a good shape alone would not bring the
    // collider back.
    w.SetPose(id, At(0, 0));
    EXPECT_TRUE(w.Raycast({-5, 0, 0}, {1, 0, 0}, 10, {}, hit));
  }
}

TEST(PhysicsLayersTest, NamesMasksAndMatrix) {
  WarningProbe warnings;
  PhysicsLayers layers;
  EXPECT_EQ(layers.NameToLayer("Default"), 0);
  const char* names[] = {"UI", "Player", "Map", "Goods", "Fly", "MapOutWall", "Bullet", "Bullet2Map", "PlayerAbsorb"};
  // Numbering starts at 5, which puts Player on 6, MapOutWall on 10 and Bullet2Map on 12, the bits
  // used in the mask below.
  int layer = 5;
  for (const char* n : names) layers.SetLayerName(layer++, n);
  EXPECT_EQ(layers.NameToLayer("Player"), 6);
  EXPECT_EQ(layers.LayerToName(10), "MapOutWall");
  EXPECT_EQ(layers.NameToLayer("Nowhere"), -1);
  // Unnamed layers read back as an empty name, but looking up an empty name must not find one of
  // them.
  EXPECT_EQ(layers.NameToLayer(""), -1);
  EXPECT_EQ(layers.LayerToName(31), "");
  EXPECT_EQ(layers.LayerToName(32), "");
  EXPECT_EQ(layers.LayerToName(-1), "");
  EXPECT_EQ(layers.GetMask({"Player", "MapOutWall", "Bullet2Map"}), (1 << 6) | (1 << 10) | (1 << 12));
  EXPECT_TRUE(warnings.lines.empty());
  // An unknown name adds no bit and logs a warning, while the rest of the mask stands. NameToLayer
  // stayed quiet about the same name above.
  EXPECT_EQ(layers.GetMask({"Player", "Nowhere"}), 1 << 6);
  EXPECT_EQ(warnings.lines.size(), 1u);
  layers.SetLayerName(31, "Top");
  // Layer 31 is the sign bit of the 32-bit mask, so this mask is negative; code that tests for
  // mask > 0 would take it for empty.
  EXPECT_EQ(layers.GetMask({"Top"}), static_cast<int32_t>(0x80000000u));
  layers.SetLayerName(40, "Bad");
  EXPECT_EQ(warnings.lines.size(), 2u);

  EXPECT_FALSE(layers.GetIgnoreLayerCollision(6, 10));
  layers.IgnoreLayerCollision(6, 10);
  EXPECT_TRUE(layers.GetIgnoreLayerCollision(10, 6));
  EXPECT_FALSE(layers.Collides(6, 10));
  EXPECT_TRUE(layers.Collides(6, 6));
  // The pair is cleared in the opposite order from the one it was set in, as the matrix is
  // symmetric. The false argument switches the collision back on.
  layers.IgnoreLayerCollision(10, 6, false);
  EXPECT_TRUE(layers.Collides(6, 10));
  // A layer outside 0-31 collides with nothing instead of indexing past the matrix.
  EXPECT_FALSE(layers.Collides(6, 32));
}

}  // namespace
}  // namespace engine
