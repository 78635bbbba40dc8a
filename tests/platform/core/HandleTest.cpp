// Handles turn null when their object is destroyed and never point at a
// newer object that reuses the memory or the slot.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"

using engine::GameObject;
using engine::Ref;

namespace {
// Keeps handles to objects and components past their destruction and checks that they read as
// null, even when newer objects occupy the same slots. Immediate destruction must null a handle at
// once, deferred destruction only after the frame has ended. The two empty component kinds exist
// to be attached, converted and cast.
class Marker : public engine::Component {};
class Other : public engine::Component {};
}  // namespace

class HandleTest : public EngineTest {};

TEST_F(HandleTest, DestroyedObjectReadsAsNullEvenWhenMemoryIsReused) {
  std::vector<Ref<GameObject>> dead;
  std::vector<Ref<Marker>> deadComponents;
  std::set<std::uint32_t> deadSlots;
  for (int i = 0; i < 64; ++i) {
    Ref<GameObject> o = GameObject::Create("o");
    deadComponents.emplace_back(o->AddComponent<Marker>());
    dead.push_back(o);
    // The slot index must be read while the object lives; after the next line the handle is null.
    deadSlots.insert(o->handleIndex());
    engine::DestroyImmediate(o.Get());
  }
  // New objects now sit in the freed memory and slots.
  std::vector<Ref<GameObject>> live;
  // These are all kept alive together, so they spread over the freed slots instead of taking one
  // slot in turn.
  for (int i = 0; i < 64; ++i) {
    live.push_back(GameObject::Create("n"));
    live.back()->AddComponent<Marker>();
  }
  for (auto& r : dead) {
    EXPECT_EQ(r, nullptr);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.Get(), nullptr);
  }
  for (auto& r : deadComponents) EXPECT_EQ(r, nullptr);
  // Counts new objects sitting in a slot that a dead one had. With none, the null checks above
  // would prove nothing about reuse, so at least one is required.
  int reused = 0;
  for (auto& r : live) {
    EXPECT_NE(r, nullptr);
    reused += deadSlots.count(r->handleIndex()) > 0 ? 1 : 0;
  }
  EXPECT_GT(reused, 0) << "the dead handles' slots are in use again, yet they read as null";
}

TEST_F(HandleTest, CopiesConversionsAndComparisons) {
  Ref<GameObject> a = GameObject::Create("a");
  auto* m = a->AddComponent<Marker>();
  Ref<Marker> marker = m;
  Ref<engine::Component> asBase = marker;
  EXPECT_EQ(asBase, marker);
  EXPECT_EQ(engine::RefCast<Marker>(asBase), marker);
  // A cast to a kind the component does not have gives a null handle, just as a dead object would.
  EXPECT_EQ(engine::RefCast<Other>(asBase), nullptr);
  EXPECT_EQ(marker->gameObject(), a.Get());
  Ref<GameObject> copy = a;
  engine::Destroy(a.Get());
  EXPECT_NE(copy, nullptr) << "deferred: alive until the end of the frame";
  // The request is visible at once, while the object can still be reached until the frame ends.
  EXPECT_TRUE(a->IsDestroyRequested());
  Steps(1);
  EXPECT_EQ(copy, nullptr);
  EXPECT_EQ(asBase, nullptr);
  EXPECT_EQ(Ref<GameObject>(), nullptr);
}

TEST_F(HandleTest, InstanceIdsAreUniqueAndNeverReused) {
  Ref<GameObject> a = GameObject::Create("a");
  int first = a->GetInstanceID();
  engine::DestroyImmediate(a.Get());
  Ref<GameObject> b = GameObject::Create("b");
  EXPECT_NE(b->GetInstanceID(), first);
  // An object and its transform each have an id of their own.
  EXPECT_NE(b->GetInstanceID(), b->transform()->GetInstanceID());
}

TEST_F(HandleTest, ResetDestroysEverything) {
  Ref<GameObject> a = GameObject::Create("a");
  Ref<GameObject> child = GameObject::Create("c", a->transform());
  engine::Engine::Instance().Reset();
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(child, nullptr);
  EXPECT_EQ(engine::Engine::Instance().objectCount(), 0u);
}

TEST_F(HandleTest, DestroyTakesHandlesDirectly) {
  Ref<GameObject> a = GameObject::Create("a");
  Ref<Marker> m = a->AddComponent<Marker>();
  engine::DestroyImmediate(m);
  EXPECT_EQ(m, nullptr);
  // Destroying a component through its handle leaves the object that carried it alive.
  EXPECT_NE(a, nullptr);
  engine::Destroy(a);
  engine::Destroy(Ref<GameObject>());  // a null handle is ignored
  Steps(1);
  EXPECT_EQ(a, nullptr);
}
