// Colliders, bodies and contacts on real game objects stepped by the engine,
// and the static query API over them, the slide of a mover among walls
// included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace engine {
namespace {

std::vector<std::string>& Journal() {
  static std::vector<std::string> lines;
  return lines;
}

// Writes every contact it hears as "<object>: <Kind> <other object>".
class ContactProbe : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider* other) override { Note("TriggerEnter", other); }
  void OnTriggerStay(Collider* other) override { Note("TriggerStay", other); }
  void OnTriggerExit(Collider* other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(const Collision& c) override {
    Note("CollisionEnter", c.collider);
    lastNormal = c.normal;
  }
  void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c.collider); }
  Vector3 lastNormal;

 private:
  void Note(const char* kind, Collider* other) {
    ASSERT_NE(other, nullptr);
    Journal().push_back(gameObject()->name() + ": " + kind + " " + other->gameObject()->name());
  }
};

class PhysicsComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    Engine::Instance().Reset();
    Time::SetFixedDeltaTime(Engine::kFixedFrame);  // one physics step per frame
    PhysicsLayers& layers = Physics::layers();
    layers.Reset();
    int i = 8;
    for (const char* name : {"Player", "Map", "Goods", "MapOutWall", "Stone", "Waters", "PlayerAbsorb", "Bullet"})
      layers.SetLayerName(i++, name);
    Journal().clear();
  }
  void TearDown() override {
    Engine::Instance().Reset();
    Time::SetFixedDeltaTime(0.02f);
    Time::SetTimeScale(1);
    Log::SetConsole(true);
  }

  GameObject* Object(const char* name, Vector3 position, const char* layer = "Default") {
    GameObject* o = GameObject::Create(name).Get();
    o->transform()->SetPosition(position);
    o->SetLayer(LayerMask::NameToLayer(layer));
    return o;
  }
  BoxCollider* Wall(const char* name, Vector3 position, Vector3 size, const char* layer = "MapOutWall") {
    BoxCollider* box = Object(name, position, layer)->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
  }
  std::vector<std::string> Frame() {
    Journal().clear();
    Engine::Instance().Step();
    return Journal();
  }
};

TEST_F(PhysicsComponentsTest, TriggerMovedThroughAnotherReportsToBothObjects) {
  GameObject* pickup = Object("pickup", {0, 0, 0}, "Goods");
  pickup->AddComponent<BoxCollider>()->SetTrigger(true);
  pickup->AddComponent<ContactProbe>();
  GameObject* magnet = Object("magnet", {-3, 0, 0}, "PlayerAbsorb");
  auto* field = magnet->AddComponent<SphereCollider>();
  field->SetTrigger(true);
  field->SetRadius(0.5f);
  magnet->AddComponent<Rigidbody>()->SetKinematic(true);
  magnet->AddComponent<ContactProbe>();

  using V = std::vector<std::string>;
  const V enter{"pickup: TriggerEnter magnet", "magnet: TriggerEnter pickup"};
  const V stay{"pickup: TriggerStay magnet", "magnet: TriggerStay pickup"};
  const V exit{"pickup: TriggerExit magnet", "magnet: TriggerExit pickup"};
  struct Step {
    float x;
    V expect;
  } steps[] = {{-3, {}}, {-0.9f, enter}, {0, stay}, {0.9f, stay}, {1.2f, exit}, {3, {}}, {0, enter}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.x);
    magnet->transform()->SetPosition({s.x, 0, 0});
    EXPECT_EQ(Frame(), s.expect);
  }

  // Disabled mid-contact: the exit is heard at once, then silence.
  Journal().clear();
  field->SetEnabled(false);
  EXPECT_EQ(Journal(), exit);
  EXPECT_EQ(Frame(), V{});
  field->SetEnabled(true);
  EXPECT_EQ(Frame(), enter);
  // The object deactivated: the same. The collider goes first, so the
  // magnet's probe, still enabled, hears it too.
  Journal().clear();
  magnet->SetActive(false);
  EXPECT_EQ(Journal(), exit);
  EXPECT_EQ(Frame(), V{});
  magnet->SetActive(true);
  EXPECT_EQ(Frame(), enter);
  // Destroyed mid-contact: the survivor hears the exit with the collider still alive.
  Journal().clear();
  DestroyImmediate(pickup);
  EXPECT_EQ(Journal(), exit);
  EXPECT_EQ(Frame(), V{});
  // Time stopped: no physics step, no contacts.
  GameObject* coin = Object("coin", {5, 0, 0}, "Goods");
  coin->AddComponent<SphereCollider>()->SetTrigger(true);
  Time::SetTimeScale(0);
  magnet->transform()->SetPosition({5, 0, 0});
  EXPECT_EQ(Frame(), V{});
  Time::SetTimeScale(1);
  EXPECT_EQ(Frame(), (V{"magnet: TriggerEnter coin"}));
}

// Listeners found for a collider follow its object's components and its
// body: one added mid-contact hears the next stay, one destroyed or disabled
// hears nothing more, and a body's object is told once the body is there.
TEST_F(PhysicsComponentsTest, ListenersFollowComponentsAddedOrRemovedMidContact) {
  using V = std::vector<std::string>;
  GameObject* pad = Object("pad", {0, 0, 0});
  pad->AddComponent<BoxCollider>()->SetTrigger(true);
  GameObject* walker = Object("walker", {0, 0, 0});
  walker->AddComponent<SphereCollider>();
  walker->AddComponent<Rigidbody>()->SetKinematic(true);
  EXPECT_EQ(Frame(), V{});  // entered, heard by no one

  auto* first = pad->AddComponent<ContactProbe>();
  EXPECT_EQ(Frame(), (V{"pad: TriggerStay walker"}));
  pad->AddComponent<ContactProbe>();
  EXPECT_EQ(Frame(), (V{"pad: TriggerStay walker", "pad: TriggerStay walker"}));
  first->SetEnabled(false);
  EXPECT_EQ(Frame(), (V{"pad: TriggerStay walker"}));
  first->SetEnabled(true);
  EXPECT_EQ(Frame(), (V{"pad: TriggerStay walker", "pad: TriggerStay walker"}));
  DestroyImmediate(first);
  EXPECT_EQ(Frame(), (V{"pad: TriggerStay walker"}));

  // A collider on a child: its own object and its parent's body's object.
  GameObject* foot = Object("foot", {0, 0, 0});
  foot->transform()->SetParent(walker->transform());
  foot->AddComponent<SphereCollider>()->SetRadius(0.2f);
  foot->AddComponent<ContactProbe>();
  walker->AddComponent<ContactProbe>();
  Frame();  // the foot enters, the walker's new probe hears its own collider's stay
  EXPECT_EQ(Frame(), (V{"pad: TriggerStay walker", "walker: TriggerStay pad", "pad: TriggerStay foot",
                        "foot: TriggerStay pad", "walker: TriggerStay pad"}));
}

// Handlers that tear down what they touch.
class Destroyer : public Component, public ContactListener {
 public:
  enum class Mode { DestroyOther, DestroyOtherNow, DisableOther, DisableSelf, SpawnCollider };
  Mode mode = Mode::DestroyOther;
  void OnTriggerEnter(Collider* other) override {
    Journal().push_back(gameObject()->name() + " enters " + other->gameObject()->name());
    switch (mode) {
      case Mode::DestroyOther:
        Destroy(other->gameObject());
        break;
      case Mode::DestroyOtherNow:
        DestroyImmediate(other->gameObject());
        break;
      case Mode::DisableOther:
        other->SetEnabled(false);
        break;
      case Mode::DisableSelf:
        GetComponent<Collider>()->SetEnabled(false);
        break;
      case Mode::SpawnCollider: {
        GameObject* spawned = GameObject::Create("spawned").Get();
        spawned->transform()->SetPosition(transform()->position());
        spawned->AddComponent<SphereCollider>()->SetTrigger(true);
        spawned->AddComponent<ContactProbe>();
        break;
      }
    }
  }
  void OnTriggerExit(Collider* other) override {
    Journal().push_back(gameObject()->name() + " exits " + other->gameObject()->name());
  }
};

TEST_F(PhysicsComponentsTest, HandlersMayDestroyDisableOrCreateCollidersDuringDelivery) {
  using V = std::vector<std::string>;
  struct Case {
    Destroyer::Mode mode;
    V first;   // the frame they meet
    V second;  // the frame after
  } cases[] = {
      // Deferred destroy: both enter; the exits come when the prey is swept
      // at the end of the same frame.
      {Destroyer::Mode::DestroyOther, {"hunter enters a", "hunter enters b", "hunter exits a", "hunter exits b"}, {}},
      // Immediate destroy or disable: each exit at once.
      {Destroyer::Mode::DestroyOtherNow,
       {"hunter enters a", "hunter exits a", "hunter enters b", "hunter exits b"},
       {}},
      {Destroyer::Mode::DisableOther, {"hunter enters a", "hunter exits a", "hunter enters b", "hunter exits b"}, {}},
      // The hunter switches itself off on the first enter: the second pair,
      // never entered, has no exit either.
      {Destroyer::Mode::DisableSelf, {"hunter enters a", "hunter exits a"}, {}},
      // Colliders made by handlers take part from the next step (the two
      // spawned are static, so they meet only the moving hunter).
      {Destroyer::Mode::SpawnCollider,
       {"hunter enters a", "hunter enters b"},
       {"hunter enters spawned", "spawned: TriggerEnter hunter", "hunter enters spawned",
        "spawned: TriggerEnter hunter"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Engine::Instance().Reset();
    Time::SetFixedDeltaTime(Engine::kFixedFrame);
    Journal().clear();
    GameObject* hunter = Object("hunter", {0, 0, 0});
    hunter->AddComponent<SphereCollider>()->SetTrigger(true);
    hunter->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* destroyer = hunter->AddComponent<Destroyer>();
    ASSERT_NE(destroyer, nullptr);
    destroyer->mode = c.mode;
    for (const char* name : {"a", "b"}) {
      GameObject* prey = Object(name, {0.5f, 0, 0});
      prey->AddComponent<BoxCollider>();
    }
    EXPECT_EQ(Frame(), c.first);
    EXPECT_EQ(Frame(), c.second);
  }
}

TEST_F(PhysicsComponentsTest, BodiesMoveByVelocityAndReportSolidContacts) {
  GameObject* ball = Object("ball", {0, 0, 0}, "Player");
  ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
  auto* body = ball->AddComponent<Rigidbody>();
  auto* probe = ball->AddComponent<ContactProbe>();
  Wall("wall", {3, 0, 0}, {1, 1, 10})->gameObject()->AddComponent<ContactProbe>();
  body->SetVelocity({60, 0, 0});  // 1 unit per frame
  EXPECT_EQ(Frame(), std::vector<std::string>{});
  EXPECT_NEAR(ball->transform()->position().x, 1, 1e-4f);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"ball: CollisionEnter wall", "wall: CollisionEnter ball"}));
  EXPECT_NEAR(probe->lastNormal.x, -1, 1e-3f);  // from the wall back toward the ball
  body->SetConstraints(RigidbodyConstraints::FreezeAll);
  EXPECT_EQ(Frame(), std::vector<std::string>{});
  EXPECT_NEAR(ball->transform()->position().x, 2, 1e-4f);
  body->SetConstraints(RigidbodyConstraints::None);
  body->SetVelocity({-120, 0, 0});
  EXPECT_EQ(Frame(), (std::vector<std::string>{"ball: CollisionExit wall", "wall: CollisionExit ball"}));
  // A kinematic body ignores its velocity and has no solid contacts.
  body->SetKinematic(true);
  ball->transform()->SetPosition({2.5f, 0, 0});
  EXPECT_EQ(Frame(), std::vector<std::string>{});
  EXPECT_NEAR(ball->transform()->position().x, 2.5f, 1e-4f);
  // Layers set to ignore each other never touch.
  body->SetKinematic(false);
  body->SetVelocity({});
  Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Player"), LayerMask::NameToLayer("MapOutWall"));
  EXPECT_EQ(Frame(), std::vector<std::string>{});
  Physics::IgnoreLayerCollision(LayerMask::NameToLayer("Player"), LayerMask::NameToLayer("MapOutWall"), false);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"ball: CollisionEnter wall", "wall: CollisionEnter ball"}));
}

TEST_F(PhysicsComponentsTest, QueriesSeeCollidersOnObjects) {
  BoxCollider* near = Wall("near", {12.5f, 0, 0}, {1, 2, 10});
  Wall("far", {30.5f, 0, 0}, {1, 2, 10});
  Wall("stone", {6.5f, 0, 0}, {1, 2, 1}, "Stone");
  GameObject* hero = Object("hero", {0, 0, 0}, "Player");
  auto* body = hero->AddComponent<CapsuleCollider>();
  body->SetRadius(0.4f);
  hero->AddComponent<Rigidbody>();
  Engine::Instance().Step();

  RaycastHit hit;
  int32_t walls = LayerMask::GetMask("MapOutWall");
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 50, walls));
  EXPECT_EQ(hit.collider, near);
  EXPECT_EQ(hit.gameObject()->name(), "near");
  EXPECT_NEAR(hit.distance, 12, 1e-3f);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 11, walls));
  // Against every layer the ray starts inside the hero; naming the hero's
  // colliders to skip finds the stone.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.gameObject(), hero);
  EXPECT_EQ(hit.distance, 0);
  Collider* own[] = {body};
  ASSERT_TRUE(
      Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 50, Physics::kAllLayers, QueryTriggerInteraction::UseGlobal, own));
  EXPECT_EQ(hit.gameObject()->name(), "stone");
  EXPECT_EQ(hit.rigidbody(), nullptr);
  std::vector<RaycastHit> all =
      Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 50, LayerMask::GetMask("MapOutWall", "Stone"));
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].gameObject()->name(), "stone");
  EXPECT_EQ(all[2].gameObject()->name(), "far");
  ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {20, 0, 0}, hit, walls));
  EXPECT_NEAR(hit.point.x, 12, 1e-3f);

  // Moved objects are seen after the next sync; a child follows its turned
  // and scaled parent.
  GameObject* gate = Object("gate", {-10, 0, 5}, "MapOutWall");
  GameObject* leaf = GameObject::Create("leaf", gate->transform()).Get();
  leaf->SetLayer(gate->layer());
  auto* leafBox = leaf->AddComponent<BoxCollider>();
  leafBox->SetSize({4, 1, 1});
  leafBox->SetCenter({2, 0, 0});
  gate->transform()->SetRotation(Quaternion::Yaw(90));
  gate->transform()->SetLocalScale({2, 1, 1});
  Physics::SyncTransforms();
  // The box spans local x 0..4, doubled to 0..8 and turned onto -z: from
  // z = 5 down to z = -3, one unit wide around x = -10.
  EXPECT_TRUE(Physics::Raycast({-15, 0, -2}, {1, 0, 0}, 10, walls));
  EXPECT_FALSE(Physics::Raycast({-15, 0, -3.2f}, {1, 0, 0}, 10, walls));
  Bounds b = leafBox->bounds();
  EXPECT_NEAR(b.center.x, -10, 1e-3f);
  EXPECT_NEAR(b.center.z, 1, 1e-3f);
  EXPECT_NEAR(b.extents.z, 4, 1e-3f);
  EXPECT_NEAR(Physics::ClosestPoint({-15, 0, 1}, leafBox).x, -10.5f, 1e-3f);

  // Layer changes count at the next sync; auto-sync sees moves at once.
  near->gameObject()->SetLayer(LayerMask::NameToLayer("Stone"));
  Physics::SetAutoSyncTransforms(true);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 50, walls));
  EXPECT_EQ(hit.gameObject()->name(), "far");
  near->transform()->SetPosition({12.5f, 0, 40});
  std::vector<Collider*> found = Physics::OverlapSphere({12, 0, 0}, 1, LayerMask::GetMask("Stone"));
  EXPECT_TRUE(found.empty());
  Physics::SetAutoSyncTransforms(false);
}

// Colliders that stand still are not read again at every sync; whatever
// changes their world place or layer is still seen: their own move, a move
// or scale of an ancestor only, a new parent, a layer change. A static
// trigger moved into a body standing still reports its contact.
TEST_F(PhysicsComponentsTest, SyncsSeeEveryChangeOfPlaceOrLayer) {
  GameObject* root = Object("root", {0, 0, 0});
  GameObject* arm = GameObject::Create("arm", root->transform()).Get();
  GameObject* tip = GameObject::Create("tip", arm->transform()).Get();
  tip->SetLayer(LayerMask::NameToLayer("Stone"));
  tip->transform()->SetLocalPosition({5, 0, 0});
  auto* ball = tip->AddComponent<SphereCollider>();
  ball->SetRadius(0.5f);
  Engine::Instance().Step();
  const int32_t stones = LayerMask::GetMask("Stone");
  auto hitAt = [&](float z) {
    RaycastHit hit;
    return Physics::Raycast({-20, 0, z}, {1, 0, 0}, hit, 40, stones) ? hit.point.x : -1000.0f;
  };
  EXPECT_NEAR(hitAt(0), 4.5f, 1e-3f);
  Engine::Instance().Step();  // nothing moved: the same answer
  EXPECT_NEAR(hitAt(0), 4.5f, 1e-3f);

  root->transform()->SetPosition({0, 0, 3});  // the grandparent only
  Physics::SyncTransforms();
  EXPECT_EQ(hitAt(0), -1000.0f);
  EXPECT_NEAR(hitAt(3), 4.5f, 1e-3f);
  arm->transform()->SetLocalScale({2, 1, 1});  // the parent's scale
  Physics::SyncTransforms();
  EXPECT_NEAR(hitAt(3), 9, 1e-3f);  // centre at 10, radius 1
  GameObject* other = Object("other", {0, 0, -6});
  tip->transform()->SetParent(other->transform(), false);  // local values kept
  Physics::SyncTransforms();
  EXPECT_NEAR(hitAt(-6), 4.5f, 1e-3f);
  tip->SetLayer(LayerMask::NameToLayer("Map"));
  Physics::SyncTransforms();
  EXPECT_EQ(hitAt(-6), -1000.0f);

  GameObject* post = Object("post", {0, 0, 20}, "Player");
  post->AddComponent<BoxCollider>();
  post->AddComponent<Rigidbody>()->SetKinematic(true);
  post->AddComponent<ContactProbe>();
  GameObject* field = Object("field", {-5, 0, 20}, "Goods");
  field->AddComponent<SphereCollider>()->SetTrigger(true);
  EXPECT_EQ(Frame(), std::vector<std::string>{});
  field->transform()->SetPosition({0.5f, 0, 20});
  EXPECT_EQ(Frame(), std::vector<std::string>{"post: TriggerEnter field"});
}

TEST_F(PhysicsComponentsTest, OverlapsAndCastsHonourTheTriggerSwitch) {
  GameObject* coin = Object("coin", {0, 0, 2}, "Goods");
  coin->AddComponent<SphereCollider>()->SetTrigger(true);
  Wall("crate", {0, 0, 4}, {1, 1, 1}, "Stone");
  Engine::Instance().Step();
  struct Case {
    bool global;
    QueryTriggerInteraction triggers;
    std::vector<std::string> overlap;  // nearest first
    std::string cast;
  } cases[] = {
      {true, QueryTriggerInteraction::UseGlobal, {"coin", "crate"}, "coin"},
      {false, QueryTriggerInteraction::UseGlobal, {"crate"}, "crate"},
      {false, QueryTriggerInteraction::Collide, {"coin", "crate"}, "coin"},
      {true, QueryTriggerInteraction::Ignore, {"crate"}, "crate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.global << " " << int(c.triggers));
    Physics::SetQueriesHitTriggers(c.global);
    std::vector<std::string> names;
    for (Collider* col : Physics::OverlapSphere({0, 0, 0}, 4, Physics::kAllLayers, c.triggers))
      names.push_back(col->gameObject()->name());
    EXPECT_EQ(names, c.overlap);
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.2f, {0, 0, 1}, hit, 10, Physics::kAllLayers, c.triggers));
    EXPECT_EQ(hit.gameObject()->name(), c.cast);
  }
  Physics::SetQueriesHitTriggers(true);
  std::vector<Collider*> boxed = Physics::OverlapBox({0, 0, 4}, {0.6f, 1, 0.6f});
  ASSERT_EQ(boxed.size(), 1u);
  EXPECT_EQ(boxed[0]->gameObject()->name(), "crate");
}

// A ball of radius 0.5 against a wall whose face is at x = 2 and one whose
// face is at z = 3, with a stone and a trigger in the way that the walls'
// mask leaves out.
TEST_F(PhysicsComponentsTest, ASlidingColliderStopsShortOfWallsAndSlidesAlongThem) {
  Wall("east", {2.5f, 0, 0}, {1, 1, 20});
  Wall("north", {0, 0, 3.5f}, {20, 1, 1});
  Wall("stone", {-2, 0, 0}, {1, 1, 1}, "Stone");
  Wall("pillar", {-6, 0, -6}, {1, 1, 1});
  Object("coin", {1, 0, 0}, "Goods")->AddComponent<SphereCollider>()->SetTrigger(true);
  GameObject* mover = Object("mover", {0, 0, 0}, "Player");
  auto* ball = mover->AddComponent<SphereCollider>();
  ball->SetRadius(0.5f);
  Engine::Instance().Step();
  const int32_t walls = LayerMask::GetMask("MapOutWall");
  const float stop = 2 - 0.5f - Physics::kSlideSkin;
  const float touch = 2 - 0.5f - 0.004f;
  const Vector3 corner = Vector3(-5.5f, 0, -5.5f) + Vector3(0.6f, 0, 0.8f) * (0.5f + 0.0016f);
  struct Case {
    const char* name;
    Vector3 from, delta, end;
  } cases[] = {
      {"straight at the wall", {0, 0, 0}, {3, 0, 0}, {stop, 0, 0}},
      {"slanting: slides the rest along it", {0, 0, 0}, {3, 0, 1}, {stop, 0, 1}},
      {"into the corner", {0, 0, 0}, {3, 0, 5}, {stop, 0, 3 - 0.5f - Physics::kSlideSkin}},
      {"away from the wall", {1, 0, 0}, {-1, 0, 0}, {0, 0, 0}},
      {"through a stone the mask leaves out", {0, 0, 0}, {-3, 0, 0}, {-3, 0, 0}},
      {"height passes unchanged", {0, 0, 0}, {1, 0.5f, 0}, {1, 0.5f, 0}},
      {"no move on the plane", {0, 0, 0}, {0, 1, 0}, {0, 1, 0}},
      // Already in the wall: not deeper, but out and along it freely.
      {"in the wall, deeper", {1.8f, 0, 0}, {0.5f, 0, 0}, {1.8f, 0, 0}},
      {"in the wall, out", {1.8f, 0, 0}, {-1, 0, 0}, {0.8f, 0, 0}},
      {"in the wall, along it", {1.8f, 0, 0}, {0.5f, 0, 1}, {1.8f, 0, 1}},
      // Out again, the wall it was in stops it as before.
      {"straight at the wall again", {0, 0, 0}, {3, 0, 0}, {stop, 0, 0}},
      // Resting against a wall closer than the skin (a push or a rounding
      // put it there): leaving it or running along it is free, so a mover
      // stopped there never stays stuck.
      {"touching the wall, away and aside", {touch, 0, 0}, {-1, 0, -1}, {touch - 1, 0, -1}},
      {"touching the wall, along it", {touch, 0, 0}, {0, 0, 1}, {touch, 0, 1}},
      {"touching the north wall, away from it", {0, 0, 3 - 0.5f - 0.004f}, {0.5f, 0, -1}, {0.5f, 0, 1.496f}},
      // A pillar's corner 0.0016 off, as a hero came to stand in play.
      {"touching a corner, away from it", corner, {0.7f, 0, -0.2f}, corner + Vector3(0.7f, 0, -0.2f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mover->transform()->SetPosition(c.from);
    const Vector3 end = c.from + Physics::Slide(*ball, c.delta, walls);
    EXPECT_NEAR(end.x, c.end.x, 1e-3f);
    EXPECT_NEAR(end.y, c.end.y, 1e-6f);
    EXPECT_NEAR(end.z, c.end.z, 1e-3f);
  }
  // A mover switched off meets nothing.
  mover->transform()->SetPosition({0, 0, 0});
  ball->SetEnabled(false);
  EXPECT_EQ(Physics::Slide(*ball, {3, 0, 0}, walls), Vector3(3, 0, 0));
}

}  // namespace
}  // namespace engine
