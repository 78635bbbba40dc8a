// The composite actions driven by the AI's loop: sequences, the one-pass
// sequence, the choices, the weighted picks with and without repetition,
// random waits, the parallel step, turns and the attack step's turning.
#include <algorithm>
#include <numeric>

#include "AIFixture.h"
#include "entity_view/AttackControl.h"
#include "framework/driver/Updater.h"
#include "framework/links/GameLogicLink.h"

namespace aitest {
namespace {

using Zek::Util::Updater;
using Ptr = AIBase::ActionPtr;

// Gives each test one bare entity to script. The tests read the order of events from the shared
// Record and count ticks with Steps, so many of the expected numbers depend on how many ticks an
// action takes to end.
class AICompositesTest : public AITest {
 protected:
  EntityBase* m = nullptr;
  void SetUp() override {
    AITest::SetUp();
    m = MakeEntity(3001);
  }
  // A delegate recording `tag`, optionally with a start condition.
  static Ptr Tag(AIBase& ai, const std::string& tag, std::function<bool()> cond = {}) {
    Ptr d = ai.GetActionDelegate([tag] { Record().push_back(tag); });
    // An empty function means no start condition; the choice tests pass one that returns false to
    // make a child inapplicable.
    d->ConditionBase = std::move(cond);
    return d;
  }
  // The framework's random draws come from `draws` in turn.
  void ScriptDraws(std::vector<int32_t> values) {
    draws = std::move(values);
    // Replaces the random source for the whole framework and ignores the requested bounds, so a
    // test must supply draws that suit its weights. The list wraps round and must not be empty.
    Zek::link::GameLogicLink::Get().Random = [this](int32_t, int32_t) {
      const int32_t v = draws[next % draws.size()];
      ++next;
      return v;
    };
  }
  std::vector<int32_t> draws;
  // ScriptDraws does not wind this back; with the one-value lists used here the wrap yields that
  // value from any position.
  size_t next = 0;
};

// Three children take ticks 1 to 3, the sequence itself ends in tick 4, and the following action
// runs in tick 5. The two single steps at the end pin down that extra tick.
TEST_F(AICompositesTest, ASequenceRunsOneChildPerTickAndEndsInTheTickAfterItsLast) {
  Script(m, [](ScriptAI& a) {
    auto seq = std::make_shared<AIBase::ActionSequence>();
    for (const char* t : {"1", "2", "3"}) seq->AddAction(Tag(a, t));
    a.AddAction(seq);
    a.AddAction(Tag(a, "after"));
  });
  Steps(3);
  EXPECT_EQ(Record(), (std::vector<std::string>{"1", "2", "3"}));
  Steps(1);  // the sequence ends
  EXPECT_EQ(Count("after"), 0);
  Steps(1);
  EXPECT_EQ(Count("after"), 1);
}

// The bound of 8 allows two ticks a lap, one for the spent sequence to end and one for the body,
// with four of the twenty to spare for the longer first lap.
TEST_F(AICompositesTest, ADoOnceSequenceRunsOnTheFirstLapOnly) {
  Script(m, [](ScriptAI& a) {
    auto once = std::make_shared<AIBase::ActionSequenceDoOnce>();
    once->AddAction(Tag(a, "intro"));
    a.AddAction(once);
    a.AddAction(Tag(a, "body"));
  });
  Steps(20);
  EXPECT_EQ(Count("intro"), 1);
  EXPECT_GE(Count("body"), 8);
}

// The condition reads flag by reference, so the test can switch branches while the loop runs.
// Clearing it does not stop a wait already begun, which is why the last count leaves time for that
// wait.
TEST_F(AICompositesTest, ChooseTakesTheBranchOfItsConditionAndEndsAtOnceWithoutOne) {
  bool flag = true;
  Script(m, [&](ScriptAI& a) {
    auto choose = std::make_shared<AIBase::ActionChoose>();
    choose->Condition = [&] { return flag; };
    choose->ResultTrue = a.GetActionWait("w", 0.1f);
    // no false branch
    a.AddAction(choose);
    a.AddAction(Tag(a, "next"));
  });
  Steps(3);
  EXPECT_EQ(Count("next"), 0);  // waiting in the true branch
  Steps(8);
  EXPECT_EQ(Count("next"), 1);
  flag = false;
  Record().clear();
  Steps(12);                    // the running true branch ends first
  EXPECT_GE(Count("next"), 4);  // then the missing branch ends at once each lap
}

// The first composite has no applicable child and must end for the second to be reached at all. In
// the second, "late" could run too but stands behind "plain", so it never gets its turn.
TEST_F(AICompositesTest, ChooseIfTakesTheFirstApplicableChild) {
  Script(m, [](ScriptAI& a) {
    auto none = std::make_shared<AIBase::ActionChooseIf>();
    none->AddAction(Tag(a, "never1", [] { return false; }));
    none->AddAction(Tag(a, "never2", [] { return false; }));
    a.AddAction(none);
    auto some = std::make_shared<AIBase::ActionChooseIf>();
    some->AddAction(Tag(a, "no", [] { return false; }));
    some->AddAction(Tag(a, "plain"));
    some->AddAction(Tag(a, "late"));
    a.AddAction(some);
  });
  Steps(12);
  EXPECT_EQ(Count("never1") + Count("never2") + Count("no") + Count("late"), 0);
  EXPECT_GE(Count("plain"), 3);
}

// A child is picked when the draw is below the running sum of weights. For 30, 50, 20 the sums are
// 30, 80, 100: draw 29 gives c0, 30 gives c1, 79 still c1 and 80 c2. With all weights zero, the
// first child is expected.
TEST_F(AICompositesTest, ChooseRandomMapsTheDrawOntoRunningSumsOfWeights) {
  struct Case {
    std::vector<int32_t> weights;
    int32_t draw;
    const char* picked;
  } cases[] = {{{30, 50, 20}, 0, "c0"},  {{30, 50, 20}, 29, "c0"}, {{30, 50, 20}, 30, "c1"}, {{30, 50, 20}, 79, "c1"},
               {{30, 50, 20}, 80, "c2"}, {{30, 50, 20}, 99, "c2"}, {{1, 0}, 0, "c0"},        {{0, 0}, 0, "c0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.draw) + " " + c.picked);
    Record().clear();
    ScriptDraws({c.draw});
    // Each case drives a local AI of its own, so it is shut down at the end of the pass, before it
    // goes out of scope.
    ScriptAI ai;
    ai.SetEntity(m);
    auto pick = std::make_shared<AIBase::ActionChooseRandom>();
    for (size_t i = 0; i < c.weights.size(); ++i) pick->AddAction(c.weights[i], Tag(ai, "c" + std::to_string(i)));
    EXPECT_EQ(pick->allWeight, std::accumulate(c.weights.begin(), c.weights.end(), 0));
    ai.build = [pick](ScriptAI& a) { a.AddAction(pick); };
    ai.Init(false);
    Steps(1);
    EXPECT_EQ(Record(), (std::vector<std::string>{c.picked}));
    ai.DeInit();
  }
}

// Each empty composite uses one tick to end and the tag uses a third, so nine ticks make three
// laps.
TEST_F(AICompositesTest, RandomCompositesWithoutChildrenEndInsteadOfHoldingTheLoop) {
  Script(m, [](ScriptAI& a) {
    a.AddAction(std::make_shared<AIBase::ActionChooseRandom>());
    a.AddAction(std::make_shared<AIBase::ActionChooseRandomModify>());
    a.AddAction(Tag(a, "next"));
  });
  Steps(9);
  EXPECT_EQ(Count("next"), 3);
}

// The bag is created outside the script so that its state can be read between ticks. The draws are
// not scripted, hence the sort before comparing.
TEST_F(AICompositesTest, ChooseRandomModifyRunsEveryChildOncePerPass) {
  auto bag = std::make_shared<AIBase::ActionChooseRandomModify>();
  Script(m, [&](ScriptAI& a) {
    bag->AddAction(10, Tag(a, "a"));
    bag->AddAction(20, Tag(a, "b"));
    bag->AddAction(10, Tag(a, "c"));
    a.AddAction(bag);
  });
  Steps(3);  // three runs, one child each, each run ending in its tick
  std::vector<std::string> pass(Record().begin(), Record().end());
  std::sort(pass.begin(), pass.end());
  EXPECT_EQ(pass, (std::vector<std::string>{"a", "b", "c"}));
  // After a full pass nothing is left to pick and all three children sit in the cache. The refill
  // belongs to the next run, as the second round of three shows.
  EXPECT_EQ(bag->actionCount, 0);
  EXPECT_EQ(bag->cache.size(), 3u);
  Steps(3);
  EXPECT_EQ(Count("a"), 2);
  EXPECT_EQ(Count("b"), 2);
  EXPECT_EQ(Count("c"), 2);
}

// The sums are 10, 30, 40, so draw 39 picks "c". Its own 10 must leave the total, 40 to 30; taking
// off the 20 of "b" instead would give 20. The test stops after one tick because 39 lies outside
// the remaining total.
TEST_F(AICompositesTest, ChooseRandomModifyTakesAPickedChildOutWithItsOwnWeight) {
  ScriptDraws({39});  // always the last child of what is left
  auto bag = std::make_shared<AIBase::ActionChooseRandomModify>();
  Script(m, [&](ScriptAI& a) {
    bag->AddAction(10, Tag(a, "a"));
    bag->AddAction(20, Tag(a, "b"));
    bag->AddAction(10, Tag(a, "c"));
    a.AddAction(bag);
  });
  Steps(1);
  EXPECT_EQ(Record(), (std::vector<std::string>{"c"}));
  ASSERT_EQ(bag->actionCount, 2);
  EXPECT_EQ(bag->weightList, (std::vector<int32_t>{10, 20}));
  EXPECT_EQ(bag->allWeight, 30);
}

// The upper bound is exclusive: 500 to 1000 yields 500 up to 999 milliseconds, hence 0.999. Equal
// bounds must give that very value. The repeats are there because the draw is random.
TEST_F(AICompositesTest, RandomWaitDrawsWholeMillisecondsFromItsBounds) {
  struct Case {
    int32_t lo, hi;
    float min, max;
  } cases[] = {{500, 500, 0.5f, 0.5f}, {500, 1000, 0.5f, 0.999f}};
  for (const Case& c : cases) {
    for (int i = 0; i < 20; ++i) {
      AIBase::ActionWaitRandom w(c.lo, c.hi);
      // The draw is made in Init, so the action needs no AI or running loop here.
      w.Init();
      EXPECT_GE(w.waitTime, c.min);
      EXPECT_LE(w.waitTime, c.max);
    }
  }
}

TEST_F(AICompositesTest, ARandomWaitOfHalfASecondEndsAfterHalfASecond) {
  float ended = -1;
  const float start = Updater::AliveTime();
  Script(m, [&](ScriptAI& a) {
    a.AddAction(a.GetActionWaitRandom("w", 500, 500));
    a.AddAction(a.GetActionDelegate([&] {
      // Keeps the time of the first lap; the script loops, and later laps would overwrite it.
      if (ended < 0) ended = Updater::AliveTime() - start;
    }));
  });
  Steps(60);
  EXPECT_GE(ended, 0.5f);
  EXPECT_LT(ended, 0.55f);
}

// Fifteen ticks fall after the short wait but before the long one, so ending with the first child
// would already show as a count of 1. Six more ticks cover the rest of the long wait.
TEST_F(AICompositesTest, ParallelEndsWhenAllItsChildrenHaveEnded) {
  Script(m, [](ScriptAI& a) {
    auto both = std::make_shared<ActionBasic::ActionParallel>();
    both->Add(a.GetActionWait("short", 0.1f));
    both->Add(a.GetActionWait("long", 0.3f));
    a.AddAction(both);
    a.AddAction(Tag(a, "after"));
  });
  Steps(15);
  EXPECT_EQ(Count("after"), 0);
  Steps(6);
  EXPECT_EQ(Count("after"), 1);
}

// Without turning, the weapon is switched in the very first frame. With it, the entity never
// reaches its heading, so the step has to give up at its turn limit, expected between frames 40
// and 44.
TEST_F(AICompositesTest, TheAttackStepStartsAtOnceWithoutTurningAndAfterTheTurnLimitWithIt) {
  struct Case {
    bool rotate;
    int earliest, latest;  // frames until the weapon is switched
  } cases[] = {{false, 1, 1}, {true, 40, 44}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotate);
    Record().clear();
    // Beside the hero, facing away from it: the turn cannot be over at once
    // (these bare entities never turn by themselves).
    EntityBase* e = MakeEntity(3001, 5, 5);
    const int32_t id = c.rotate ? 1002 : 1001;
    Script(e, [&](ScriptAI& a) { a.AddAction(a.GetActionAttack(id, c.rotate)); });
    int frames = 0;
    // The cap keeps a step that never switches from hanging the test; 120 frames then fail the
    // upper bound.
    while (Count("weapon " + std::to_string(id)) == 0 && frames < 120) {
      Steps(1);
      ++frames;
    }
    EXPECT_GE(frames, c.earliest);
    EXPECT_LE(frames, c.latest);
  }
}

// The animation flag is raised before the first tick, so the attack step finds it set from the
// start. Once it is lowered, two ticks are enough for the step to end and the next action to
// record "over".
TEST_F(AICompositesTest, TheAttackStepWaitsForTheAttackAnimation) {
  Script(m, [](ScriptAI& a) {
    a.AddAction(a.GetActionAttack(1001, false));
    a.AddAction(a.GetActionDelegate([] { Record().push_back("over"); }));
  });
  Anim(m)->attacking = true;
  Steps(10);
  EXPECT_EQ(Count("over"), 0);
  Anim(m)->attacking = false;
  Steps(2);
  EXPECT_EQ(Count("over"), 1);
}

}  // namespace
}  // namespace aitest
