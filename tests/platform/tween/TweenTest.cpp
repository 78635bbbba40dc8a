// Tweens and sequences stepped by hand on a fixed 1/60 s clock: which frame each step lands
// on, loops, eases, delays, time scale, kills and callbacks that change the
// tween system while it runs.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

namespace {

// A fixed frame of 1/60 s, so times in seconds turn into frame numbers: 0.5 s is 30 frames and 1 s
// is 60.
constexpr float kDt = 1.0f / 60.0f;

class TweenTest : public ::testing::Test {
 protected:
  // The tween system is global, so tweens left by an earlier test are cleared first. With no frame
  // source set, time moves only when a test calls Step.
  void SetUp() override {
    engine::Log::SetConsole(false);
    Tweens::Clear();
    Tweens::SetFrameSource(nullptr);
    listener_ = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind kind) {
      if (kind == engine::LogKind::Exception || kind == engine::LogKind::Error) errors_.push_back(text);
    });
  }
  void TearDown() override {
    Tweens::Clear();
    // Sets the tween system up for the engine again after SetUp removed the frame source, as later
    // tests in the same process may rely on it.
    engine::TweenSystem::Install();
    engine::Log::RemoveListener(listener_);
  }
  // One frame; returns its number (1 for the first).
  int Step(float dt = kDt, float unscaled = kDt) {
    Tweens::Update(dt, unscaled);
    // The number goes up after Update returns. A callback running inside Update therefore still
    // sees the previous frame, which is why callbacks below record frame_ + 1.
    return ++frame_;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  // The getter and setter keep the raw pointer, so the variable has to outlive the tween. No ease
  // is set here; tests that check values on the way choose Linear.
  std::shared_ptr<engine::ValueTween<float>> FloatTo(float* value, float end, float duration) {
    return Tweens::To([value] { return *value; }, [value](const float& v) { *value = v; }, end, duration);
  }

  int frame_ = 0;
  std::vector<std::string> errors_;
  int listener_ = 0;
};

// Interval 1 s, a callback, then a 0.5 s tween; the sequence loops twice.
TEST_F(TweenTest, SequenceStepsLandOnTheirFrames) {
  float value = 0;
  std::vector<int> calls, completes;
  auto seq = Tweens::NewSequence();
  seq->AppendInterval(1.0f)
      .AppendCallback([&] { calls.push_back(frame_ + 1); })
      .Append(FloatTo(&value, 10.0f, 0.5f)->SetEase(Ease::Linear).shared_from_this());
  // One loop is 1.5 s or 90 frames, so the callback at frame 60 comes again at 60 + 90 = 150,
  // while OnComplete waits for the end of both loops at 180.
  seq->SetLoops(2, LoopType::Restart).OnComplete([&] { completes.push_back(frame_ + 1); });

  struct Probe {
    int frame;
    float value;
    bool active;
  };
  // Probes must be in rising frame order, as the loop below only steps forward. At frame 179 the
  // tween is 29 of 30 frames in, and 10 * 29 / 30 = 9.6667.
  const Probe probes[] = {
      {59, 0.0f, true},                                              // still in the interval
      {60, 0.0f, true},                                              // 1 s: the callback; the tween starts from 0
      {75, 5.0f, true},                                              // halfway through the tween
      {90, 10.0f, true},                                             // first loop ends
      {91, 0.0f, true},                                              // second loop: the tween is back at its start
      {150, 0.0f, true},                                             // second callback
      {165, 5.0f, true}, {179, 9.6667f, true}, {180, 10.0f, false},  // 3 s: complete
  };
  for (const Probe& p : probes) {
    while (frame_ < p.frame) Step();
    EXPECT_NEAR(value, p.value, 1e-3) << "frame " << p.frame;
    EXPECT_EQ(seq->IsActive(), p.active) << "frame " << p.frame;
  }
  EXPECT_EQ(calls, (std::vector<int>{60, 150}));
  EXPECT_EQ(completes, (std::vector<int>{180}));
  Steps(30);
  EXPECT_EQ(calls.size(), 2u);
  // A completed sequence leaves the system by itself and takes its nested tween with it.
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// The same timeline with the loops on the tween itself, yoyo.
TEST_F(TweenTest, NestedTweenLoopsPlayInsideTheSequence) {
  float value = 0;
  int calls = 0;
  auto seq = Tweens::NewSequence();
  auto tween = FloatTo(&value, 10.0f, 0.5f);
  tween->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  seq->AppendInterval(1.0f).AppendCallback([&] { ++calls; }).Append(tween);
  // The nested tween counts with all its loops: 1 s + 2 * 0.5 s = 2 s.
  EXPECT_FLOAT_EQ(seq->Duration(), 2.0f);

  // The way out runs from frame 60 to 90 and the way back from 90 to 120. Frame 119 is one frame
  // short of the start value, so 10 / 30 = 0.3333 is left.
  const std::pair<int, float> probes[] = {{60, 0}, {75, 5}, {90, 10}, {105, 5}, {119, 0.3333f}, {120, 0}};
  for (auto [frame, expected] : probes) {
    while (frame_ < frame) Step();
    EXPECT_NEAR(value, expected, 1e-3) << "frame " << frame;
  }
  EXPECT_FALSE(seq->IsActive());
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KillStopsWithOrWithoutCompleting) {
  struct Case {
    bool complete;
    float valueAfter;
    int completes;
  };
  // After 70 steps the tween is 10 of its 30 frames in, at 10 * 10 / 30 = 3.3333. A plain kill
  // leaves the value there; a completing one moves it to the end value and fires OnComplete once.
  const Case cases[] = {{false, 3.3333f, 0}, {true, 10.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.complete ? "kill completing" : "kill");
    // Both cases share the global system and the fixture's counter, so each starts from none and
    // from frame 0.
    Tweens::Clear();
    frame_ = 0;
    float value = 0;
    int calls = 0, completes = 0;
    auto seq = Tweens::NewSequence();
    seq->AppendInterval(1.0f)
        .AppendCallback([&] { ++calls; })
        .Append(FloatTo(&value, 10.0f, 0.5f)->SetEase(Ease::Linear).shared_from_this());
    seq->SetLoops(2).OnComplete([&] { ++completes; });
    Steps(70);
    ASSERT_EQ(calls, 1);
    seq->Kill(c.complete);
    EXPECT_FALSE(seq->IsActive());
    EXPECT_NEAR(value, c.valueAfter, 1e-3);
    EXPECT_EQ(completes, c.completes);
    Steps(200);
    // Nothing moves or fires after the kill; completing skips the callbacks
    // still ahead on the timeline.
    EXPECT_NEAR(value, c.valueAfter, 1e-3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completes, c.completes);
    EXPECT_FALSE(Tweens::IsTweening(seq.get()));
  }
}

TEST_F(TweenTest, EasesStartAtZeroEndAtOneAndShapeTheMiddle) {
  struct Case {
    Ease ease;
    float at;
    float expected;
  };
  // Expected values follow from the curves: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, OutQuint at
  // 0.5 is 1 - 0.5^5 = 0.96875, and InSine at 0.5 is 1 - cos(45 degrees) = 0.29289. InBack mirrors
  // OutBack, 1 - 1.08770 = -0.08770, so values below 0 and above 1 are legal.
  const Case cases[] = {
      {Ease::Linear, 0.5f, 0.5f},       {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InSine, 0.5f, 0.29289f},
      {Ease::OutSine, 0.5f, 0.70711f},  {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InOutSine, 0.25f, 0.14645f},
      {Ease::OutQuint, 0.5f, 0.96875f}, {Ease::OutCubic, 0.5f, 0.875f},   {Ease::OutBack, 0.5f, 1.08770f},
      {Ease::InBack, 0.5f, -0.08770f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(engine::EaseValue(c.ease, 0.0f), 0.0f, 1e-6) << static_cast<int>(c.ease);
    EXPECT_NEAR(engine::EaseValue(c.ease, 1.0f), 1.0f, 1e-6) << static_cast<int>(c.ease);
    EXPECT_NEAR(engine::EaseValue(c.ease, c.at), c.expected, 1e-4) << static_cast<int>(c.ease) << " at " << c.at;
  }
  // OutBack overshoots past the end before settling.
  float peak = 0;
  // Samples the curve at 101 points, because the highest value does not lie at the middle.
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, engine::EaseValue(Ease::OutBack, i / 100.0f));
  EXPECT_GT(peak, 1.09f);
}

TEST_F(TweenTest, ValueTweenLoopsRestartYoyoAndForever) {
  struct Case {
    int loops;
    LoopType type;
    int frame;
    float expected;
    bool active;
  };
  // One loop is 30 frames. On the frame that ends a loop the value is the end of that loop, 10,
  // and not the start of the next. Yoyo at frame 50 is 20 frames into the way back: 10 - 10 * 20 /
  // 30 = 3.3333. Frame 600 ends the 20th loop, an even one, so the value is back at 0. Frame 6015
  // checks that 200 loops add no visible drift.
  const Case cases[] = {
      {2, LoopType::Restart, 30, 10.0f, true},   {2, LoopType::Restart, 45, 5.0f, true},
      {2, LoopType::Restart, 60, 10.0f, false},  {2, LoopType::Yoyo, 45, 5.0f, true},
      {2, LoopType::Yoyo, 50, 3.3333f, true},    {2, LoopType::Yoyo, 60, 0.0f, false},
      {-1, LoopType::Yoyo, 600, 0.0f, true},     {-1, LoopType::Yoyo, 615, 5.0f, true},
      {-1, LoopType::Restart, 6015, 5.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("loops " + std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo" : " restart") + " frame " +
                 std::to_string(c.frame));
    Tweens::Clear();
    frame_ = 0;
    float value = 0;
    auto tween = FloatTo(&value, 10.0f, 0.5f);
    tween->SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    Steps(c.frame);
    EXPECT_NEAR(value, c.expected, 1e-3);
    EXPECT_EQ(tween->IsActive(), c.active);
  }
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenPlayStarts) {
  float value = 0;
  auto tween = FloatTo(&value, 10.0f, 1.0f);
  // The delay covers the first 30 frames. The value set at frame 20 becomes the start, so halfway
  // through the tween it is 4 + (10 - 4) * 0.5 = 7.
  tween->SetEase(Ease::Linear).SetDelay(0.5f);
  Steps(20);
  value = 4.0f;  // changed during the delay: the tween starts from here
  Steps(10);
  EXPECT_FLOAT_EQ(value, 4.0f);
  Steps(30);  // 0.5 s into the tween
  EXPECT_NEAR(value, 7.0f, 1e-3);
  Steps(30);
  EXPECT_NEAR(value, 10.0f, 1e-4);
  EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, ScaledTweensStopWhileTimeIsStoppedUnscaledOnesGoOn) {
  float scaled = 0, unscaled = 0;
  FloatTo(&scaled, 1.0f, 1.0f)->SetEase(Ease::Linear);
  FloatTo(&unscaled, 1.0f, 1.0f)->SetEase(Ease::Linear).SetUpdate(true);
  // Step takes scaled and unscaled time separately. Thirty frames give the unscaled tween 0.5 s
  // and the scaled one nothing; at half speed the next thirty give the scaled one 0.25 s and take
  // the other to its end.
  for (int i = 0; i < 30; ++i) Step(0.0f, kDt);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-4);
  for (int i = 0; i < 30; ++i) Step(kDt * 0.5f, kDt);
  EXPECT_NEAR(scaled, 0.25f, 1e-4);
  EXPECT_NEAR(unscaled, 1.0f, 1e-4);
}

TEST_F(TweenTest, KillByTargetOrIdTakesOnlyThoseTweens) {
  int a = 0, b = 0;
  float va = 0, vb = 0, vc = 0;
  auto ta = FloatTo(&va, 1.0f, 1.0f);
  // A target is only an address used as a key: the ints `a` and `b` are not touched by the tweens.
  ta->SetTarget(&a);
  auto tb = FloatTo(&vb, 1.0f, 1.0f);
  tb->SetTarget(&b).SetId("pulse");
  auto seq = Tweens::NewSequence();
  seq->AppendInterval(5.0f).SetId("pulse");
  auto tc = FloatTo(&vc, 1.0f, 1.0f);
  tc->SetTarget(&a).SetDelay(2.0f);

  EXPECT_TRUE(Tweens::IsTweening(&a));
  EXPECT_TRUE(Tweens::IsTweening("pulse"));
  Steps(10);
  // tc has a delay of 2 s, 120 frames, and only 10 have passed, so waiting tweens are found and
  // counted as well.
  EXPECT_EQ(Tweens::Kill(&a), 2);  // one of them still in its delay
  EXPECT_FALSE(ta->IsActive());
  EXPECT_FALSE(tc->IsActive());
  EXPECT_TRUE(tb->IsActive());
  EXPECT_FALSE(Tweens::IsTweening(&a));
  EXPECT_TRUE(Tweens::IsTweening(&b));

  // The id is shared by a tween and a sequence, and both are killed. With `true` the tween jumps
  // to its end value, though only 10 of its 60 frames had run.
  EXPECT_EQ(Tweens::Kill("pulse", true), 2);
  EXPECT_FLOAT_EQ(vb, 1.0f);
  EXPECT_FALSE(seq->IsActive());
  EXPECT_FALSE(Tweens::IsTweening("pulse"));
  EXPECT_EQ(Tweens::Kill("missing"), 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TweensMadeDuringAFrameStartOnTheNextFrame) {
  float value = 0;
  std::shared_ptr<engine::ValueTween<float>> late;
  auto seq = Tweens::NewSequence();
  // The callback fires in frame 30 and creates a tween two frames long while Update is going
  // through the active ones. It gets its first time in frame 31 and ends in frame 32.
  seq->AppendInterval(0.5f).AppendCallback([&] { late = FloatTo(&value, 1.0f, kDt * 2); });
  Steps(30);
  ASSERT_TRUE(late);
  EXPECT_FLOAT_EQ(value, 0.0f);  // made in frame 30, untouched in it
  Step();
  EXPECT_GT(value, 0.0f);
  Step();
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_FALSE(late->IsActive());
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnSequenceAndFailuresAreContained) {
  int after = 0;
  auto seq = Tweens::NewSequence();
  // The first callback throws, which is logged as one error, and the sequence goes on through its
  // 0.1 s interval to the kill. The killing callback captures `seq` by reference; a copy of the
  // shared pointer would make the sequence own itself.
  seq->AppendCallback([] { throw std::runtime_error("boom"); })
      .AppendInterval(0.1f)
      .AppendCallback([&] { seq->Kill(); })
      .AppendCallback([&] { ++after; });
  Steps(20);
  EXPECT_FALSE(seq->IsActive());
  EXPECT_EQ(after, 0);  // the kill stopped the rest of the same frame's steps
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("boom"), std::string::npos);
  seq.reset();
}

TEST_F(TweenTest, YoyoSequenceFiresCallbacksBothWays) {
  std::vector<std::pair<int, char>> log;
  auto seq = Tweens::NewSequence();
  seq->AppendCallback([&] {
       log.push_back({frame_ + 1, 'a'});
     })
      .AppendInterval(0.5f)
      .AppendCallback([&] {
        log.push_back({frame_ + 1, 'b'});
      })
      .AppendInterval(0.5f);
  seq->SetLoops(3, LoopType::Yoyo);
  Steps(200);
  // One pass is 60 frames. The way back starts at 60 and meets b at 90 and a at 120, where the
  // third pass also begins; a sits on that turning point and fires once, not twice. The last pass
  // meets b at 150 and ends at 180.
  const std::vector<std::pair<int, char>> expected = {{1, 'a'}, {30, 'b'}, {90, 'b'}, {120, 'a'}, {150, 'b'}};
  EXPECT_EQ(log, expected);
}

TEST_F(TweenTest, JoinAndInsertPlaceTweensInParallel) {
  float x = 0, y = 0, z = 0;
  auto seq = Tweens::NewSequence();
  // Join starts y together with x, and Insert places z at 0.25 s whatever came before. The
  // duration is the latest end, max(1, 0.5, 0.25 + 0.5) = 1. At 0.5 s, y is done and z has run
  // 0.25 of its 0.5 s, so it is at half.
  seq->Append(FloatTo(&x, 1.0f, 1.0f)->SetEase(Ease::Linear).shared_from_this())
      .Join(FloatTo(&y, 1.0f, 0.5f)->SetEase(Ease::Linear).shared_from_this())
      .Insert(0.25f, FloatTo(&z, 1.0f, 0.5f)->SetEase(Ease::Linear).shared_from_this());
  EXPECT_FLOAT_EQ(seq->Duration(), 1.0f);
  Steps(30);
  EXPECT_NEAR(x, 0.5f, 1e-4);
  EXPECT_NEAR(y, 1.0f, 1e-4);
  EXPECT_NEAR(z, 0.5f, 1e-4);
}

TEST_F(TweenTest, DeadTargetKillsTheTweenWithoutCompleting) {
  bool alive = true;
  int completes = 0;
  float value = 0;
  auto tween = FloatTo(&value, 1.0f, 1.0f);
  tween->SetAlive([&] { return alive; }).OnComplete([&] { ++completes; });
  Steps(10);
  // Read after the last live frame. The value has to stay at this point, so the tween must not
  // write once more when its target is gone.
  float seen = value;
  alive = false;
  Steps(100);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_FLOAT_EQ(value, seen);
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, ZeroLengthSequenceLoopingForeverFiresOncePerFrame) {
  int calls = 0;
  auto seq = Tweens::NewSequence();
  seq->AppendCallback([&] { ++calls; });
  // A sequence with no length could loop without end inside a single Update. Each frame plays one
  // pass, so five steps make five calls and the sequence stays active until it is killed.
  seq->SetLoops(-1);
  Steps(5);
  EXPECT_EQ(calls, 5);
  EXPECT_TRUE(seq->IsActive());
  seq->Kill();
  Steps(5);
  EXPECT_EQ(calls, 5);
}

TEST_F(TweenTest, StartedOrNestedTweensCannotBeRearranged) {
  float v = 0;
  auto seq = Tweens::NewSequence();
  auto inner = FloatTo(&v, 1.0f, 1.0f);
  seq->Append(inner);
  auto other = Tweens::NewSequence();
  // A refused Append leaves the sequence unchanged, so the length of `other` is still 0 after both
  // attempts.
  other->Append(inner);  // already in a sequence: refused
  other->Append(other);  // itself: refused
  EXPECT_FLOAT_EQ(other->Duration(), 0.0f);
  inner->Kill();  // nested: only its sequence kills it
  EXPECT_TRUE(inner->IsActive());
  // The first step starts the sequence, and from then on its timeline is fixed: the 3 s interval
  // is not added and the duration stays 1.
  Step();
  seq->AppendInterval(3.0f);  // started: refused
  EXPECT_FLOAT_EQ(seq->Duration(), 1.0f);
  // With the step above this makes 61 frames, just past the 1 s end. The nested tween ends with
  // its sequence and v has its end value, so the earlier Kill had no effect on it.
  Steps(60);
  EXPECT_FALSE(seq->IsActive());
  EXPECT_FALSE(inner->IsActive());
  EXPECT_FLOAT_EQ(v, 1.0f);
}

}  // namespace
