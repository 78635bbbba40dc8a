// Callbacks compare by owner and method; events tolerate changes while they
// dispatch; an engine-object owner that is gone silences its callbacks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

using engine::Callback;
using engine::Event;
using ::testing::ElementsAre;

namespace {

// Lets free functions, which have no state of their own, write to the running test's list. The
// fixture's SetUp points it there, so the handlers may be called only within a CallbackTest.
std::vector<std::string>* g_heard = nullptr;

struct Listener {
  std::string name;
  void OnHit(int damage) { g_heard->push_back(name + ".OnHit " + std::to_string(damage)); }
  void OnMiss(int) { g_heard->push_back(name + ".OnMiss"); }
  int Twice(int v) const { return v * 2; }
};

// Adds nothing, so a method named through it is the inherited one; the table uses this to show
// that both spellings make equal callbacks.
struct DerivedListener : Listener {};

void FreeHandler(int damage) { g_heard->push_back("free " + std::to_string(damage)); }
void OtherFree(int) {}

// An owner that is an engine object, whose destruction a callback can notice; a plain struct such
// as Listener gives no such sign.
class Target : public engine::Component {
 public:
  void OnHit(int) { ++hits; }
  int hits = 0;
};

}  // namespace

class CallbackTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_heard = &heard;
  }
  std::vector<std::string> heard;
};

TEST_F(CallbackTest, EqualityIsByOwnerAndMethod) {
  Listener a{"a"};
  Listener b{"b"};
  DerivedListener d;
  using C = Callback<void(int)>;
  struct Row {
    C left;
    C right;
    bool equal;
  };
  // Lambdas cannot be compared, so a callback made from one is identified by owner and name. The
  // two "hit" rows on the same owner are therefore equal although their bodies differ, while
  // another name or another owner makes them unequal.
  const Row rows[] = {
      {C(&a, &Listener::OnHit), C(&a, &Listener::OnHit), true},
      {C(&a, &Listener::OnHit), C(&b, &Listener::OnHit), false},
      {C(&a, &Listener::OnHit), C(&a, &Listener::OnMiss), false},
      {C(&d, &Listener::OnHit), C(&d, &DerivedListener::OnHit), true},
      {C(&FreeHandler), C(&FreeHandler), true},
      {C(&FreeHandler), C(&OtherFree), false},
      {C(&a, "hit", [](int) {}), C(&a, "hit", [](int) { FreeHandler(1); }), true},
      {C(&a, "hit", [](int) {}), C(&a, "miss", [](int) {}), false},
      {C(&a, "hit", [](int) {}), C(&b, "hit", [](int) {}), false},
      {C(), C(), true},
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(rows[i].left == rows[i].right, rows[i].equal) << "row " << i;
    // The identity (which keys lists of callbacks of any signature) agrees,
    // and equal identities hash alike.
    EXPECT_EQ(rows[i].left.id() == rows[i].right.id(), rows[i].equal) << "row " << i;
    // Hashes are compared only for equal rows, since unequal identities are allowed to collide.
    if (rows[i].equal) {
      EXPECT_EQ(engine::CallbackIdHash{}(rows[i].left.id()), engine::CallbackIdHash{}(rows[i].right.id()));
    }
  }
  EXPECT_FALSE(C().id() == C(&FreeHandler).id());
  Callback<int(int)> twice(&a, &Listener::Twice);
  EXPECT_EQ(twice(21), 42);
}

TEST_F(CallbackTest, RemovingWithAFreshlyBuiltCallback) {
  Listener a{"a"};
  Listener b{"b"};
  Event<int> onHit;
  onHit += Callback<void(int)>(&a, &Listener::OnHit);
  onHit += Callback<void(int)>(&b, &Listener::OnHit);
  onHit += &FreeHandler;
  // The argument is a new object, so removal must go by equality and not by address. The second
  // try finds no match and returns false.
  EXPECT_TRUE(onHit.Remove(Callback<void(int)>(&a, &Listener::OnHit)));
  EXPECT_FALSE(onHit.Remove(Callback<void(int)>(&a, &Listener::OnHit)));
  onHit -= &FreeHandler;
  onHit.Invoke(3);
  EXPECT_THAT(heard, ElementsAre("b.OnHit 3"));
  EXPECT_EQ(onHit.size(), 1u);
}

TEST_F(CallbackTest, ChangesDuringDispatch) {
  Listener a{"a"};
  Listener b{"b"};
  Listener c{"c"};
  Event<int> onHit;
  // a removes c (later in the list) and adds b: c is not called any more,
  // b is first heard at the next dispatch.
  onHit += Callback<void(int)>(&a, "a", [&](int) {
    heard.push_back("a");
    onHit -= Callback<void(int)>(&c, &Listener::OnHit);
    onHit += Callback<void(int)>(&b, &Listener::OnHit);
  });
  // Added after a's callback, so c is still waiting its turn when a removes it.
  onHit += Callback<void(int)>(&c, &Listener::OnHit);
  onHit.Invoke(1);
  EXPECT_THAT(heard, ElementsAre("a"));
  heard.clear();
  // The empty body does not matter, because the owner and the name "a" select the callback. Left
  // in place, it would add b again at the next dispatch.
  onHit -= Callback<void(int)>(&a, "a", [](int) {});
  onHit.Invoke(2);
  EXPECT_THAT(heard, ElementsAre("b.OnHit 2"));
}

TEST_F(CallbackTest, ThrowingListenerIsLoggedAndTheRestAreCalled) {
  Listener b{"b"};
  Event<int> onHit;
  // Comes first in the list, so the second listener being heard proves that Invoke catches the
  // exception and goes on.
  onHit += Callback<void(int)>(&b, "boom", [](int) { throw std::runtime_error("listener failed"); });
  onHit += Callback<void(int)>(&b, &Listener::OnHit);
  onHit.Invoke(5);
  EXPECT_THAT(heard, ElementsAre("b.OnHit 5"));
  ASSERT_EQ(Count(engine::LogKind::Exception), 1);
  EXPECT_EQ(lines_[0].text, "listener failed");
}

TEST_F(CallbackTest, DestroyedComponentOwnerIsNotCalled) {
  engine::Ref<engine::GameObject> o = engine::GameObject::Create("t");
  auto* target = o->AddComponent<Target>();
  Event<int> onHit;
  onHit += Callback<void(int)>(target, &Target::OnHit);
  onHit.Invoke(1);
  // Read before the object is destroyed, because target dangles afterwards.
  EXPECT_EQ(target->hits, 1);
  engine::DestroyImmediate(o.Get());
  onHit.Invoke(1);  // would touch freed memory if called
  // The dead owner's callback is gone from the list, not merely skipped.
  EXPECT_TRUE(onHit.empty());
}
