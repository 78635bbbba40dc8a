// Making room in a callback set ahead of time: the set runs and answers
// exactly as one that grew on demand, whatever adds and removes follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/callback/CallbackSet.h"

namespace {

using Set = Zek::CallbackSet<std::vector<int>*>;

struct Member {
  int id;
  void Run(std::vector<int>* out) { out->push_back(id); }
};

// One step of a script: add or remove member `who`, or reserve room for
// `who` more (a no-op on a set that is not reserved).
struct Step {
  char op;  // 'a' add, 'r' remove, 'R' reserve
  int who;
};

std::vector<int> RunOrder(Set& set) {
  std::vector<int> order;
  set.RunInPlace(&order);
  return order;
}

TEST(CallbackSet, RoomMadeAheadChangesNoOrderNorAnswer) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const std::vector<Case> cases = {
      {"reserve on an empty set, then grow", {{'R', 6}, {'a', 0}, {'a', 1}, {'a', 2}}},
      {"reserve after removals: freed slots are still taken first",
       {{'a', 0}, {'a', 1}, {'a', 2}, {'r', 1}, {'r', 0}, {'R', 8}, {'a', 3}, {'a', 4}, {'a', 5}}},
      {"reserve between churn",
       {{'a', 0}, {'a', 1}, {'R', 3}, {'r', 0}, {'a', 2}, {'a', 3}, {'a', 4}, {'r', 3}, {'a', 5}, {'a', 0}}},
      {"more than was reserved", {{'R', 2}, {'a', 0}, {'a', 1}, {'a', 2}, {'a', 3}, {'a', 4}, {'r', 2}, {'a', 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Member> members;
    for (int i = 0; i < 6; ++i) members.push_back({i});
    Set plain, reserved;
    for (const Step& s : c.steps) {
      if (s.op == 'R') {
        reserved.Reserve(static_cast<size_t>(s.who));
        continue;
      }
      const Set::CallbackType cb(&members[static_cast<size_t>(s.who)], &Member::Run);
      if (s.op == 'a') {
        EXPECT_EQ(plain.Add(cb), reserved.Add(cb));
      } else {
        EXPECT_EQ(plain.Remove(cb), reserved.Remove(cb));
      }
      EXPECT_EQ(RunOrder(plain), RunOrder(reserved));
      EXPECT_EQ(plain.Count(), reserved.Count());
    }
    for (Member& m : members) {
      const Set::CallbackType cb(&m, &Member::Run);
      EXPECT_EQ(plain.Contains(cb), reserved.Contains(cb));
    }
  }
}

TEST(CallbackSet, ReservedRoomHoldsNoCallback) {
  Set set;
  set.Reserve(4);
  EXPECT_EQ(set.Count(), 0u);
  EXPECT_TRUE(RunOrder(set).empty());
  // An empty callback is still refused, and a real one still only once.
  EXPECT_FALSE(set.Add(Set::CallbackType{}));
  Member m{7};
  const Set::CallbackType cb(&m, &Member::Run);
  EXPECT_TRUE(set.Add(cb));
  EXPECT_FALSE(set.Add(cb));
  EXPECT_EQ(RunOrder(set), std::vector<int>{7});
  EXPECT_TRUE(set.Remove(cb));
  EXPECT_FALSE(set.Contains(cb));
  EXPECT_TRUE(RunOrder(set).empty());
}

}  // namespace
