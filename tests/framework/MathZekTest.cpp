/*
 * Pins MathZek's conventions where neighbouring rules are easy to mix up: angles in degrees,
 * halves in rounding, the sign of zero, wrapping at the smallest integer, and the short way round
 * the circle.
 */
#include <gtest/gtest.h>

#include <climits>

#include "framework/util/MathZek.h"

using Zek::Util::MathZek;

TEST(MathZek, TrigonometryInDegrees) {
  EXPECT_NEAR(MathZek::Sin(90), 1.0f, 1e-6f);
  EXPECT_NEAR(MathZek::Cos(180), -1.0f, 1e-6f);
  EXPECT_NEAR(MathZek::Sin(30), 0.5f, 1e-6f);
  EXPECT_NEAR(MathZek::Cos(0), 1.0f, 1e-6f);
}

TEST(MathZek, RoundingRules) {
  struct Case {
    float in;
    int round, ceilBig;
  };
  // RoundToInt sends halves to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. CeilBig rounds
  // away from zero: 1.2 gives 2 and -2.1 gives -3.
  const Case cases[] = {{2.5f, 2, 3}, {3.5f, 4, 4},    {-2.5f, -2, -3}, {-0.1f, 0, -1},
                        {0.0f, 0, 0}, {-2.1f, -2, -3}, {1.2f, 1, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(MathZek::RoundToInt(c.in), c.round) << c.in;
    EXPECT_EQ(MathZek::CeilBig(c.in), c.ceilBig) << c.in;
  }
  EXPECT_EQ(MathZek::CeilToInt(-1.5f), -1);
  EXPECT_EQ(MathZek::FloorToInt(-1.5f), -2);
}

TEST(MathZek, SignsAndAbs) {
  // Zero counts as negative here, for floats and integers alike, while GetSymbolString gives it a
  // plus.
  EXPECT_EQ(MathZek::GetSymbol(0.0f), -1);
  EXPECT_EQ(MathZek::GetSymbol(0.5f), 1);
  EXPECT_EQ(MathZek::GetSymbol(int32_t{0}), -1);
  EXPECT_EQ(MathZek::GetSymbol(int64_t{1}), 1);
  EXPECT_EQ(MathZek::GetSymbolString(0), "+");
  EXPECT_EQ(MathZek::GetSymbolString(-3), "-");
  EXPECT_EQ(MathZek::Abs(INT32_MIN), INT32_MIN);  // wraps, as documented
  EXPECT_EQ(MathZek::Abs(int32_t{-7}), 7);
  EXPECT_EQ(MathZek::Abs(int64_t{-7}), 7);
}

TEST(MathZek, MoveTowardsAngleTakesTheShortWay) {
  struct Case {
    float current, target, maxDelta, expected;
  };
  // From 350 to 10 the short way is 20 forward, so a step of 5 gives 355. An exact half turn, 0 to
  // 180, goes upward.
  const Case cases[] = {
      {350, 10, 5, 355},  // across 0, forward
      {10, 350, 5, 5},    // across 0, backward
      {0, 3, 5, 3},       // within reach: the target itself
      {0, 370, 20, 370},  // within reach even when the target is wound
      {0, 180, 10, 10},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(MathZek::MoveTowardsAngle(c.current, c.target, c.maxDelta), c.expected, 1e-4f)
        << c.current << " -> " << c.target;
}

TEST(MathZek, Clamps) {
  EXPECT_EQ(MathZek::Clamp(5, 0, 3), 3);
  EXPECT_EQ(MathZek::Clamp(int64_t{-5}, int64_t{0}, int64_t{3}), 0);
  EXPECT_EQ(MathZek::Clamp01(1.5f), 1.0f);
  EXPECT_EQ(MathZek::Clamp01(-0.5f), 0.0f);
}
