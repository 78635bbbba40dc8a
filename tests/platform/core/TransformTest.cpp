// World and local placement through the hierarchy, headings, paths.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

// Checks placement in the hierarchy against values worked out by hand, comparing vectors one
// component at a time within 1e-4 because rotations bring in rounding. Heading 0 looks along +Z
// and heading 90 along +X, and the expected positions below all rest on that. A child's local
// position is scaled, then rotated, then moved by its parent to give the world position. The
// remaining tests cover sibling order, path lookup, refused parenting and turning toward a point.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

}  // namespace

class TransformTest : public EngineTest {};

TEST_F(TransformTest, HeadingsPointAlongTheGroundAxes) {
  struct Row {
    float heading;
    Vector3 forward;
    Vector3 right;
  };
  // Right is the forward of a heading 90 degrees further on: at 90 it is (0, 0, -1), the forward
  // at 180.
  const Row rows[] = {
      {0, {0, 0, 1}, {1, 0, 0}},
      {90, {1, 0, 0}, {0, 0, -1}},
      {180, {0, 0, -1}, {-1, 0, 0}},
      {270, {-1, 0, 0}, {0, 0, 1}},
  };
  Ref<GameObject> o = GameObject::Create("o");
  for (const Row& row : rows) {
    o->transform()->SetEulerAngles({0, row.heading, 0});
    ExpectNear(o->transform()->forward(), row.forward, "forward");
    ExpectNear(o->transform()->right(), row.right, "right");
    // Angles read back in the range from 0 up to 360, so 270 must not return as -90.
    EXPECT_NEAR(o->transform()->eulerAngles().y, row.heading, 1e-3f);
  }
}

TEST_F(TransformTest, ChildPlacementComposesWithTheParent) {
  Ref<GameObject> parent = GameObject::Create("parent");
  Transform* p = parent->transform();
  p->SetPosition({10, 0, 0});
  p->SetEulerAngles({0, 90, 0});
  p->SetLocalScale({2, 2, 2});
  Ref<GameObject> child = GameObject::Create("child", p);
  Transform* c = child->transform();
  c->SetLocalPosition({0, 0, 1});  // one unit ahead of the parent, scaled by 2

  // (0, 0, 1) scaled by 2 is (0, 0, 2), turned by 90 degrees it is (2, 0, 0), and added to the
  // parent's (10, 0, 0) it makes 12.
  ExpectNear(c->position(), {12, 0, 0}, "world from local");
  EXPECT_NEAR(c->eulerAngles().y, 90, 1e-3f);
  ExpectNear(c->lossyScale(), {2, 2, 2}, "lossy scale");

  c->SetPosition({10, 0, -4});
  // The way back: the offset (0, 0, -4) lies 4 units along the parent's right, and dividing by the
  // scale of 2 leaves a local x of 2.
  ExpectNear(c->localPosition(), {2, 0, 0}, "local from world");
  ExpectNear(p->InverseTransformPoint(p->TransformPoint({1, 2, 3})), {1, 2, 3}, "round trip");
  c->SetRotation(Quaternion::Yaw(180));
  // The world heading of 180 less the parent's 90.
  EXPECT_NEAR(c->localEulerAngles().y, 90, 1e-3f);
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseOrLocalValues) {
  Ref<GameObject> parent = GameObject::Create("parent");
  parent->transform()->SetPosition({5, 0, 5});
  parent->transform()->SetEulerAngles({0, 90, 0});
  // X and Z are scaled alike, so a child turned about the Y axis is not skewed and its world scale
  // of 1 can be kept exactly.
  parent->transform()->SetLocalScale({2, 1, 2});

  Ref<GameObject> kept = GameObject::Create("kept");
  kept->transform()->SetPosition({1, 0, 0});
  kept->transform()->SetEulerAngles({0, 45, 0});
  // With true the local values are recomputed so that the world pose stays; with false, further
  // down, they stay and the world pose changes.
  kept->transform()->SetParent(parent->transform(), true);
  ExpectNear(kept->transform()->position(), {1, 0, 0}, "world position kept");
  EXPECT_NEAR(kept->transform()->eulerAngles().y, 45, 1e-3f);
  ExpectNear(kept->transform()->lossyScale(), {1, 1, 1}, "world scale kept");

  Ref<GameObject> local = GameObject::Create("local");
  local->transform()->SetPosition({1, 0, 0});
  local->transform()->SetParent(parent->transform(), false);
  ExpectNear(local->transform()->localPosition(), {1, 0, 0}, "local kept");
  // Local (1, 0, 0) becomes 2 units along the parent's right, which is (0, 0, -2), and from (5, 0,
  // 5) that leads to (5, 0, 3).
  ExpectNear(local->transform()->position(), {5, 0, 3}, "moved with the parent");

  // And back out to the root, both ways.
  local->transform()->SetParent(nullptr, true);
  ExpectNear(local->transform()->position(), {5, 0, 3}, "world kept leaving");
  kept->transform()->SetParent(nullptr, false);
  ExpectNear(kept->transform()->position(), kept->transform()->localPosition(), "root: local is world");
}

TEST_F(TransformTest, ChildrenInOrderFoundByNameAndPath) {
  Ref<GameObject> root = GameObject::Create("root");
  Ref<GameObject> a = GameObject::Create("a", root->transform());
  Ref<GameObject> b = GameObject::Create("b", root->transform());
  Ref<GameObject> deep = GameObject::Create("deep", b->transform());
  ASSERT_EQ(root->transform()->childCount(), 2u);
  EXPECT_EQ(root->transform()->GetChild(0), a->transform());
  EXPECT_EQ(root->transform()->GetChild(1), b->transform());
  // An index past the end gives null, not a failure.
  EXPECT_EQ(root->transform()->GetChild(2), nullptr);

  struct Row {
    const char* path;
    Transform* expected;
  };
  // Paths start at the direct children and must match at every level. "deep" alone fails because
  // it is a grandchild, and an empty part fails wherever it stands: the whole path, the end or the
  // middle.
  const Row rows[] = {
      {"a", a->transform()}, {"b/deep", deep->transform()}, {"deep", nullptr}, {"b/", nullptr},
      {"", nullptr},         {"b//deep", nullptr},
  };
  for (const Row& row : rows) EXPECT_EQ(root->transform()->Find(row.path), row.expected) << row.path;
  EXPECT_EQ(GameObject::Find("root/b/deep"), deep.Get());
  // Unlike the lookup on a transform, this one finds a bare name at any depth.
  EXPECT_EQ(GameObject::Find("deep"), deep.Get());

  a->transform()->SetAsLastSibling();
  EXPECT_EQ(root->transform()->GetChild(1), a->transform());
  // Moving a to the end shifts b to index 0; the list has no gap.
  EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);

  // A destroyed child leaves the list at once with DestroyImmediate.
  engine::DestroyImmediate(b.Get());
  EXPECT_EQ(root->transform()->childCount(), 1u);
  // The grandchild went with its parent, so the whole path is gone.
  EXPECT_EQ(root->transform()->Find("b/deep"), nullptr);
}

TEST_F(TransformTest, ParentingIntoOwnSubtreeIsRefused) {
  Ref<GameObject> root = GameObject::Create("root");
  Ref<GameObject> child = GameObject::Create("child", root->transform());
  // Would make the root a child of its own child and close a loop. The call leaves both links as
  // they were and logs one error.
  root->transform()->SetParent(child->transform());
  EXPECT_EQ(root->transform()->parent(), nullptr);
  EXPECT_EQ(child->transform()->parent(), root->transform());
  EXPECT_EQ(Count(engine::LogKind::Error), 1);
}

TEST_F(TransformTest, LookAtTurnsForwardTowardThePoint) {
  Ref<GameObject> o = GameObject::Create("o");
  o->transform()->SetPosition({1, 0, 1});
  o->transform()->LookAt(Vector3{1, 0, 5});
  ExpectNear(o->transform()->forward(), {0, 0, 1}, "ahead");
  // From (1, 0, 1) the point lies 3 units along +X, which is heading 90.
  o->transform()->LookAt(Vector3{4, 0, 1});
  ExpectNear(o->transform()->forward(), {1, 0, 0}, "right");
  EXPECT_NEAR(o->transform()->eulerAngles().y, 90, 1e-3f);
  Quaternion before = o->transform()->rotation();
  o->transform()->LookAt(Vector3{1, 0, 1});  // on the point: no change
  // There is no direction to a point at zero distance, so the rotation has to stay exactly as it
  // was; hence the exact comparison.
  EXPECT_EQ(o->transform()->rotation(), before);
}
