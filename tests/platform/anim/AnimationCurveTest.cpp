#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/anim/AnimationCurve.h"

namespace engine {
namespace {

// Hand-computed Hermite values for a two-key segment (0, 0, out 2) -> (2, 1, in -1):
// dt = 2, s = t / 2, value = h10 * 2 * 2 + h01 * 1 + h11 * 2 * -1.
struct HermiteCase {
  float t;
  float expected;
};

TEST(AnimationCurve, MatchesHandComputedHermiteWithTangents) {
  AnimationCurve curve({Keyframe(0, 0, 0, 2), Keyframe(2, 1, -1, 0)});
  const HermiteCase cases[] = {
      {0.0f, 0.0f},
      // s = 0.25: h10 = 0.140625, h01 = 0.15625, h11 = -0.046875 -> 0.5625 + 0.15625 + 0.09375
      {0.5f, 0.8125f},
      // s = 0.5: h10 = 0.125, h01 = 0.5, h11 = -0.125 -> 0.5 + 0.5 + 0.25
      {1.0f, 1.25f},
      // s = 0.75: h10 = 0.046875, h01 = 0.84375, h11 = -0.140625 -> 0.1875 + 0.84375 + 0.28125
      {1.5f, 1.3125f},
      {2.0f, 1.0f},
      {-1.0f, 0.0f},  // held before the first key
      {9.0f, 1.0f},   // held after the last key
  };
  for (const HermiteCase& c : cases) EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-5f) << "t=" << c.t;
}

TEST(AnimationCurve, ThreeKeysUseTheirOwnSegment) {
  AnimationCurve curve({Keyframe(0, 0, 0, 0), Keyframe(1, 1, 0, 0), Keyframe(3, 0, 0, 0)});
  // Flat tangents: smoothstep on each segment.
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(2.0f), 0.5f, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(1.5f), 1 - (3 * 0.0625f - 2 * 0.015625f), 1e-5f);
  AnimationCurve line = AnimationCurve::Linear(0, 2, 4, 10);
  EXPECT_NEAR(line.Evaluate(1), 4, 1e-5f);
}

TEST(AnimationCurve, EdgeCases) {
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
  EXPECT_EQ(AnimationCurve({Keyframe(1, 7)}).Evaluate(-3), 7);
  float inf = std::numeric_limits<float>::infinity();
  AnimationCurve stepped({Keyframe(0, 1, 0, inf), Keyframe(1, 5, 0, 0)});
  EXPECT_EQ(stepped.Evaluate(0.9f), 1);
  EXPECT_EQ(AnimationCurve({Keyframe(0, 3), Keyframe(1, 4)}).Evaluate(std::nanf("")), 3);
}

TEST(AnimationCurve, KeysStaySortedThroughEdits) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(1, 10), 0);
  EXPECT_EQ(curve.AddKey(0, 0), 0);
  EXPECT_EQ(curve.AddKey(1, 99), -1);  // time taken
  EXPECT_EQ(curve.length(), 2);
  // Moving the first key past the second re-sorts.
  EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 20)), 1);
  EXPECT_EQ(curve[0].time, 1);
  EXPECT_EQ(curve[1].value, 20);
  // Moving onto another key's time keeps the old key.
  EXPECT_EQ(curve.MoveKey(1, Keyframe(1, 5)), 1);
  EXPECT_EQ(curve[1].value, 20);
  EXPECT_EQ(curve.MoveKey(7, Keyframe(3, 3)), -1);
  curve.RemoveKey(0);
  curve.RemoveKey(5);
  EXPECT_EQ(curve.length(), 1);
  EXPECT_EQ(curve.Evaluate(0), 20);
}

}  // namespace
}  // namespace engine
