/*
 * Checks the static event hub: handlers are registered under a name, a dispatched message runs
 * through them in order, and a handler can stop it or hold it open. Small listeners append their
 * names to a shared string, so the calls and their order read as text such as "CBA". The hub keeps
 * its handlers and hook between tests, which is why the fixture clears it before and after each
 * one. The closing tests cover the object pool and the list and hash text helpers, which need no
 * fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventUtilities.h"
#include "framework/events/Msgs.h"
#include "framework/events/Pool.h"

using namespace GameEvents;
using GameEvents::Msgs::MSGOnAfterAddElement;
using GameEvents::Msgs::MSGOnTest;

namespace {

// Dispatch is given no name, only the message, so a handler is reached when it is registered under
// the message's own event name.
constexpr std::string_view kTest = MSGOnTest::kEventName;

// A handler owner that records its name on every message it receives.
struct Listener {
  std::string* log;
  std::string name;
  bool use = false, pend = false, removeSelf = false;
  Listener* removeOther = nullptr;
  // The name is recorded before the flags are acted on, so a listener that stops the dispatch or
  // removes itself still shows up in the log.
  void On(MSGOnTest& m) {
    *log += name;
    if (use) m.Use();
    if (pend) m.Pend();
    if (removeSelf) EventCenter::RemoveEventListener<MSGOnTest>(kTest, {this, &Listener::On});
    if (removeOther) EventCenter::RemoveEventListener<MSGOnTest>(kTest, {removeOther, &Listener::On});
  }
  // Builds a new callback on each call. The hub recognises a handler by its object and method, so
  // a fresh one is good enough for removal, while a copied Listener would count as a different
  // handler.
  engine::Callback<void(MSGOnTest&)> cb() { return {this, &Listener::On}; }
};

}  // namespace

class EventCenterTest : public ::testing::Test {
 protected:
  void SetUp() override { EventCenter::Clear(); }
  void TearDown() override { EventCenter::Clear(); }
  std::string log;
};

TEST_F(EventCenterTest, HigherOrderFirstThenLatestRegistrationFirst) {
  Listener a{&log, "A"}, b{&log, "B"}, c{&log, "C"}, first{&log, "1"};
  EventCenter::AddEventListener<MSGOnTest>(kTest, a.cb());
  EventCenter::AddEventListener<MSGOnTest>(kTest, b.cb());
  EventCenter::AddEventListener<MSGOnTest>(kTest, c.cb());
  MSGOnTest m;
  EventCenter::Dispatch(m);
  EXPECT_EQ(log, "CBA");
  EventCenter::AddEventListener<MSGOnTest>(kTest, first.cb(), 1);
  log.clear();
  EventCenter::Dispatch(m);
  EXPECT_EQ(log, "1CBA");
  // Counts this dispatch alone: the three calls of the first dispatch with the same message are
  // not added, which would give 7.
  EXPECT_EQ(m.ResponseNumber, 4);
  EXPECT_TRUE(m.IsDone);
}

TEST_F(EventCenterTest, UseStopsTheDispatchAfterTheCurrentHandler) {
  Listener a{&log, "A"}, b{&log, "B"}, c{&log, "C"};
  // B sits in the middle of the running order C, B, A, so C has already run and A is never
  // reached. The handler that uses the message is counted too, hence 2.
  b.use = true;
  for (Listener* l : {&a, &b, &c}) EventCenter::AddEventListener<MSGOnTest>(kTest, l->cb());
  MSGOnTest m;
  EventCenter::Dispatch(m);
  EXPECT_EQ(log, "CB");
  EXPECT_EQ(m.ResponseNumber, 2);
  EXPECT_TRUE(m.Used);
  b.use = false;
  log.clear();
  EventCenter::Dispatch(m);  // a dispatch resets the flags
  EXPECT_EQ(log, "CBA");
  EXPECT_FALSE(m.Used);
}

TEST_F(EventCenterTest, ChangesDuringADispatchTakeEffectNextTime) {
  Listener a{&log, "A"}, b{&log, "B"}, c{&log, "C"}, late{&log, "L"};
  c.removeSelf = true;
  // Registers the late listener in mid-dispatch. It writes nothing to the log, so its turn between
  // B and A doesn't show in "CBA".
  struct Adder {
    Listener* late;
    void On(MSGOnTest&) { EventCenter::AddEventListener<MSGOnTest>(kTest, late->cb()); }
  } adder{&late};
  EventCenter::AddEventListener<MSGOnTest>(kTest, a.cb());
  EventCenter::AddEventListener<MSGOnTest>(kTest, {&adder, &Adder::On});
  EventCenter::AddEventListener<MSGOnTest>(kTest, b.cb());
  EventCenter::AddEventListener<MSGOnTest>(kTest, c.cb());
  MSGOnTest m;
  EventCenter::Dispatch(m);
  EXPECT_EQ(log, "CBA");  // C removed itself, the rest still ran; L waits
  log.clear();
  // Left in place, the adder would try to register the late listener again on the next dispatch,
  // and a double registration is refused with an error.
  EventCenter::RemoveEventListener<MSGOnTest>(kTest, {&adder, &Adder::On});
  EventCenter::Dispatch(m);
  EXPECT_EQ(log, "LBA");

  // A handler removed by an earlier one in the same dispatch is skipped.
  log.clear();
  // Unlike additions, removals count at once: L runs first as the latest registration and takes
  // out A, which is still waiting its turn.
  late.removeOther = &a;
  EventCenter::Dispatch(m);
  EXPECT_EQ(log, "LB");
}

TEST_F(EventCenterTest, NamesStayKnownUntilClear) {
  Listener a{&log, "A"};
  EXPECT_FALSE(EventCenter::HasEventListener(kTest));
  EventCenter::AddEventListener<MSGOnTest>(kTest, a.cb());
  EventCenter::RemoveEventListener<MSGOnTest>(kTest, a.cb());
  EventCenter::RemoveEventListener<MSGOnTest>(kTest, a.cb());  // not registered: nothing
  // This asks whether the name has ever been registered since the last Clear, not whether anyone
  // listens. HandlerCount answers the latter.
  EXPECT_TRUE(EventCenter::HasEventListener(kTest));
  EXPECT_EQ(EventCenter::HandlerCount(kTest), 0u);
  EventCenter::Clear();
  EXPECT_FALSE(EventCenter::HasEventListener(kTest));
}

TEST_F(EventCenterTest, DoubleRegistrationIsRefusedAndWrongNameRemovalStillRemoves) {
  LogCapture capture;
  Listener a{&log, "A"};
  EventCenter::AddEventListener<MSGOnTest>(kTest, a.cb());
  EventCenter::AddEventListener<MSGOnTest>(kTest, a.cb());
  EXPECT_EQ(capture.Count(engine::LogKind::Error), 1);
  EXPECT_EQ(EventCenter::HandlerCount(kTest), 1u);
  // The handler is found by its identity, not by the name passed, so it leaves the test event
  // although another name is given.
  EventCenter::RemoveEventListener<MSGOnTest>("OtherName", a.cb());
  MSGOnTest m;
  EventCenter::Dispatch(m);
  EXPECT_EQ(log, "");
  EXPECT_EQ(EventCenter::HandlerCount(kTest), 0u);
}

TEST_F(EventCenterTest, HeldMessagesCompleteOnRestore) {
  Listener a{&log, "A"};
  a.pend = true;
  EventCenter::AddEventListener<MSGOnTest>(kTest, a.cb());
  MSGOnTest m;
  std::shared_ptr<AsyncCallback> handle = EventCenter::Dispatch(m);
  EXPECT_FALSE(handle->IsDone());
  EXPECT_FALSE(m.IsDone);
  int after = 0;
  // The amounts 1, 10 and 100 differ so that the sum tells which callbacks ran: 11 means both
  // waiting ones, once each, and 111 adds the one attached after completion.
  handle->After([&](AsyncCallback&) { after++; });
  handle->After([&](AsyncCallback&) { after += 10; });
  m.Restore();
  EXPECT_TRUE(handle->IsDone());
  EXPECT_TRUE(m.IsDone);
  EXPECT_EQ(after, 11);
  m.Restore();  // once each
  EXPECT_EQ(after, 11);
  handle->After([&](AsyncCallback&) { after += 100; });  // already done: at once
  EXPECT_EQ(after, 111);

  // Without holds the handle is done at return.
  a.pend = false;
  EXPECT_TRUE(EventCenter::Dispatch(m)->IsDone());
}

TEST_F(EventCenterTest, AHookMayTakeTheDispatchOver) {
  struct TakeAll : IEventCenterHook {
    int taken = 0;
    std::shared_ptr<AsyncCallback> Transfer(EventMessage&) override {
      taken++;
      return AsyncCallback::DoneState();
    }
  } hook;
  Listener a{&log, "A"};
  EventCenter::AddEventListener<MSGOnTest>(kTest, a.cb());
  EventCenter::Hook = &hook;
  MSGOnTest m;
  // A marker value: an ordinary dispatch would reset it and end at 1 for the single listener, so 7
  // proves that the hub left the message alone.
  m.ResponseNumber = 7;
  EXPECT_TRUE(EventCenter::Dispatch(m)->IsDone());
  EXPECT_EQ(hook.taken, 1);
  EXPECT_EQ(log, "");
  EXPECT_EQ(m.ResponseNumber, 7);  // flags untouched
  // The hook points to a local of this test, and Clear has to drop it along with the handlers.
  EventCenter::Clear();
  EXPECT_EQ(EventCenter::Hook, nullptr);
}

TEST_F(EventCenterTest, HandlersOfAnotherTypeAreNotHandedTheMessage) {
  int got = 0;
  struct Element {
    int* got;
    void On(MSGOnAfterAddElement& m) { *got += m.Type; }
  } e{&got};
  // Registered under the test message's name by mistake.
  EventCenter::AddEventListener<MSGOnAfterAddElement>(kTest, {&e, &Element::On});
  // The handler is found under this name but takes another message type, so the dispatch passes
  // over it instead of handing it a reference to the wrong kind of object.
  MSGOnTest m;
  EventCenter::Dispatch(m);
  EXPECT_EQ(got, 0);
}

TEST(EventPool, CapAndRestore) {
  struct Item : IPoolable {
    int restored = 0;
    void Restore() override { restored++; }
  };
  Pool<Item> pool(2);
  auto a = pool.GetInstance();
  EXPECT_EQ(a->Pool, &pool);
  // The move below empties the smart pointer. The pool then owns the item and keeps it alive, so
  // the plain pointer can still be read.
  Item* raw = a.get();
  EXPECT_TRUE(pool.ReturnInstance(std::move(a)));
  EXPECT_EQ(raw->restored, 1);
  EXPECT_TRUE(pool.ReturnInstance(std::make_unique<Item>()));
  EXPECT_FALSE(pool.ReturnInstance(std::make_unique<Item>()));  // the third is refused
  EXPECT_EQ(pool.Available(), 2u);
  pool.Clear();
  EXPECT_EQ(pool.Available(), 0u);

  // The element type need not be IPoolable. With the default cap of 100, returning 101 lists gets
  // exactly one refused.
  Pool<std::vector<int>> lists;  // the hub's own cap
  std::vector<std::unique_ptr<std::vector<int>>> taken;
  for (int i = 0; i < 101; ++i) taken.push_back(lists.GetInstance());
  int refused = 0;
  for (auto& l : taken) refused += lists.ReturnInstance(std::move(l)) ? 0 : 1;
  EXPECT_EQ(refused, 1);
}

TEST(EventUtilities, ListsAndTexts) {
  Zek::link::GameLogic::SetRandomSeed(3);
  const std::vector<int> in{1, 2, 3};
  for (int i = 0; i < 20; ++i) {
    std::vector<int> out = ListExtensions::RandomSortList(in);
    // The shuffled order is random, so only the contents are checked: sorted again, they must
    // equal the input.
    std::sort(out.begin(), out.end());
    ASSERT_EQ(out, in);
  }
  EXPECT_TRUE(ListExtensions::RandomSortList(std::vector<int>{}).empty());
  std::vector<int>* none = nullptr;
  EXPECT_TRUE(ListExtensions::IsNullOrEmpty(none));
  EXPECT_FALSE(ListExtensions::IsNullOrEmpty(&in));
  std::deque<int> q{4};
  EXPECT_EQ(ListExtensions::DequeueOrNull(q), 4);
  EXPECT_EQ(ListExtensions::DequeueOrNull(q), std::nullopt);
  std::vector<int> target{9, 9, 9, 9};
  // Four old elements become three, so the target is replaced, neither appended to nor partly
  // overwritten.
  EXPECT_EQ(CollectionHelper::CopyIEnumerableToList(in, target), in);

  // The null log is harmless because the callback is only hashed here, never called.
  Listener a{nullptr, "A"};
  const std::string text = HashCodeHelper::GetStringHashCode(a.cb(), "tag");
  EXPECT_EQ(text.rfind("tag", 0), 0u);
  EXPECT_EQ(text, HashCodeHelper::GetStringHashCode(a.cb(), "tag"));  // same identity, same text
}
