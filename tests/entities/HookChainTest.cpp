// The hit-rewriting chain: each subscriber rewrites the value in turn, and a
// subscriber that adds or removes others during a run changes the next run,
// not the one under way (also when a subscriber runs the chain again, and
// when the chain's storage has to grow while a subscriber is being called).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entities/HookChain.h"

namespace {

using Chain = HookChain<int(int)>;

// Subscribers by name: each logs its name, then adds its step to the value.
struct Probe {
  Chain chain;
  std::vector<std::string> log;

  Chain::Handler Step(const std::string& name, int step) {
    return {this, name, [this, name, step](int value, int) {
              log.push_back(name);
              return value + step;
            }};
  }
  // A subscriber that runs `during` when called, then adds its step.
  template <class F>
  Chain::Handler Doing(const std::string& name, int step, F during) {
    return {this, name, [this, name, step, during](int value, int arg) {
              log.push_back(name);
              during(arg);
              return value + step;
            }};
  }
};

TEST(HookChain, PassesTheValueThroughItsSubscribersInTurn) {
  Probe p;
  EXPECT_EQ(p.chain.Run(5, 0), 5);
  p.chain.Add(p.Step("a", 1));
  p.chain.Add({&p, "double", [](int value, int arg) { return value * 2 + arg; }});
  p.chain.Add(p.Step("b", 10));
  EXPECT_EQ(p.chain.Run(5, 3), (5 + 1) * 2 + 3 + 10);
  // Removing takes the most recent equal subscriber.
  p.chain.Add(p.Step("a", 1));
  EXPECT_TRUE(p.chain.Remove(p.Step("a", 0)));
  EXPECT_EQ(p.chain.size(), 3u);
  EXPECT_FALSE(p.chain.Remove(p.Step("missing", 0)));
  p.log.clear();
  p.chain.Run(0, 0);
  EXPECT_EQ(p.log, (std::vector<std::string>{"a", "b"}));
}

TEST(HookChain, ChangesMadeDuringARunCountFromTheNextRun) {
  struct Case {
    const char* what;
    std::vector<std::string> first, second;
    std::size_t sizeAfter;
  };
  // "a" changes the chain [a, b, c] as the case says, on its first call only.
  const Case cases[] = {
      {"removes b", {"a", "b", "c"}, {"a", "c"}, 2},
      {"removes itself", {"a", "b", "c"}, {"b", "c"}, 2},
      {"adds d", {"a", "b", "c"}, {"a", "b", "c", "d"}, 4},
      {"removes b and adds b", {"a", "b", "c"}, {"a", "c", "b"}, 3},
      {"clears", {"a", "b", "c"}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Probe p;
    bool done = false;
    const std::string what = c.what;
    p.chain.Add(p.Doing("a", 1, [&](int) {
      if (done) return;
      done = true;
      if (what == "removes b" || what == "removes b and adds b") {
        EXPECT_TRUE(p.chain.Remove(p.Step("b", 0)));
      }
      if (what == "removes itself") {
        EXPECT_TRUE(p.chain.Remove(p.Step("a", 0)));
      }
      if (what == "adds d") p.chain.Add(p.Step("d", 1));
      if (what == "removes b and adds b") p.chain.Add(p.Step("b", 1));
      if (what == "clears") p.chain.Clear();
    }));
    p.chain.Add(p.Step("b", 1));
    p.chain.Add(p.Step("c", 1));
    EXPECT_EQ(p.chain.Run(0, 0), 3);
    EXPECT_EQ(p.log, c.first);
    EXPECT_EQ(p.chain.size(), c.sizeAfter);
    p.log.clear();
    EXPECT_EQ(p.chain.Run(0, 0), static_cast<int>(c.second.size()));
    EXPECT_EQ(p.log, c.second);
  }
}

TEST(HookChain, ARunStartedByASubscriberSeesTheChangesMadeBeforeIt) {
  Probe p;
  bool nested = false;
  // "a" removes "b", adds "d" and runs the chain again, once: the inner run
  // meets the chain as it is then; the outer run goes on over a, b, c.
  p.chain.Add(p.Doing("a", 1, [&](int) {
    if (nested) return;
    nested = true;
    p.chain.Remove(p.Step("b", 0));
    p.chain.Add(p.Step("d", 1));
    p.log.push_back("[");
    EXPECT_EQ(p.chain.Run(0, 0), 3);
    p.log.push_back("]");
  }));
  p.chain.Add(p.Step("b", 1));
  p.chain.Add(p.Step("c", 1));
  EXPECT_EQ(p.chain.Run(0, 0), 3);
  EXPECT_EQ(p.log, (std::vector<std::string>{"a", "[", "a", "c", "d", "]", "b", "c"}));
  p.log.clear();
  p.chain.Run(0, 0);
  EXPECT_EQ(p.log, (std::vector<std::string>{"a", "c", "d"}));
}

TEST(HookChain, ASubscriberThatAddsManyKeepsItsOwnStateThroughTheCall) {
  // Enough additions that the chain's storage grows while the subscriber
  // runs; the subscriber reads its captured name after them.
  Probe p;
  const std::string name = "a subscriber whose name does not fit inline";
  p.chain.Add({&p, "adder", [&p, name](int value, int) {
                 for (int i = 0; i < 100; ++i) p.chain.Add(p.Step("added " + std::to_string(i), 0));
                 p.log.push_back(name);
                 return value + 1;
               }});
  EXPECT_EQ(p.chain.Run(0, 0), 1);
  EXPECT_EQ(p.log, (std::vector<std::string>{name}));
  EXPECT_EQ(p.chain.size(), 101u);
}

}  // namespace
