#include <gtest/gtest.h>

#include <cmath>

#include "platform/widgets/CanvasScaling.h"
#include "platform/widgets/RectLayout.h"
#include "platform/widgets/ScrollMath.h"

namespace engine {
namespace {

// Parent rectangles as a canvas root would have them: the pivot at the centre.
Rect Centered(float w, float h) { return RectLayout::LocalRect({w, h}, {0.5f, 0.5f}); }

TEST(RectLayoutTest, PointAndStretchedAnchorsAtTwoParentSizes) {
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 parent;
    Vector2 size, pivotAt;
  };
  const Case cases[] = {
      // A 100 x 40 box anchored at the top-left corner, pivot top-left.
      {"top-left point", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 40}, {800, 600}, {100, 40}, {-390, 280}},
      {"top-left point", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 40}, {1600, 900}, {100, 40}, {-790, 430}},
      // Centred point anchors stay centred whatever the parent.
      {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50}, {800, 600}, {50, 50}, {0, 0}},
      {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50}, {1600, 900}, {50, 50}, {0, 0}},
      // Full stretch with a 10-unit margin: size follows the parent.
      {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {800, 600}, {780, 580}, {0, 0}},
      {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {1600, 900}, {1580, 880}, {0, 0}},
      // A bottom bar: stretched in x, 60 high, pivot at its bottom.
      {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 60}, {800, 600}, {800, 60}, {0, -295}},
      {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 60}, {1600, 900}, {1600, 60}, {0, -445}},
      // The right third of the parent.
      {"right third", {2.0f / 3, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {0, 0}, {900, 600}, {300, 600}, {450, 0}},
  };
  for (const auto& c : cases) {
    Rect parent = Centered(c.parent.x, c.parent.y);
    Vector2 size = RectLayout::Size(parent, c.anchorMin, c.anchorMax, c.sizeDelta);
    Vector2 at = RectLayout::PivotPosition(parent, c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition);
    EXPECT_NEAR(size.x, c.size.x, 1e-3f) << c.what << " at " << c.parent.x;
    EXPECT_NEAR(size.y, c.size.y, 1e-3f) << c.what << " at " << c.parent.x;
    EXPECT_NEAR(at.x, c.pivotAt.x, 1e-3f) << c.what << " at " << c.parent.x;
    EXPECT_NEAR(at.y, c.pivotAt.y, 1e-3f) << c.what << " at " << c.parent.x;
  }
}

TEST(RectLayoutTest, OffsetsRoundTrip) {
  Vector2 pivot{0.25f, 0.75f};
  Vector2 anchored{12, -7};
  Vector2 sizeDelta{40, 20};
  Vector2 lo = RectLayout::OffsetMin(anchored, sizeDelta, pivot);
  Vector2 hi = RectLayout::OffsetMax(anchored, sizeDelta, pivot);
  EXPECT_EQ(lo, (Vector2{2, -22}));
  EXPECT_EQ(hi, (Vector2{42, -2}));
  Vector2 a, s;
  RectLayout::FromOffsets(lo, hi, pivot, &a, &s);
  EXPECT_EQ(a, anchored);
  EXPECT_EQ(s, sizeDelta);
  EXPECT_EQ(RectLayout::LocalRect({100, 50}, {0.5f, 0}), (Rect{-50, 0, 100, 50}));
}

TEST(CanvasScalingTest, ScaleFactorByModeAndMatch) {
  struct Case {
    CanvasScaleMode mode;
    Vector2 screen, reference;
    float match, constant, expected;
  };
  const Case cases[] = {
      {CanvasScaleMode::ConstantPixelSize, {1920, 1080}, {1080, 1920}, 0, 2, 2},
      {CanvasScaleMode::ScaleWithScreenSize, {1080, 1920}, {1080, 1920}, 0.5f, 1, 1},
      {CanvasScaleMode::ScaleWithScreenSize, {540, 960}, {1080, 1920}, 0, 1, 0.5f},
      {CanvasScaleMode::ScaleWithScreenSize, {2160, 1920}, {1080, 1920}, 0, 1, 2},
      {CanvasScaleMode::ScaleWithScreenSize, {2160, 1920}, {1080, 1920}, 1, 1, 1},
      // Log-space blend: halfway between 2x and 1x is sqrt(2).
      {CanvasScaleMode::ScaleWithScreenSize, {2160, 1920}, {1080, 1920}, 0.5f, 1, 1.41421356f},
      // Bad sizes fall back to 1.
      {CanvasScaleMode::ScaleWithScreenSize, {0, 1920}, {1080, 1920}, 0, 1, 1},
      {CanvasScaleMode::ScaleWithScreenSize, {1080, 1920}, {1080, -1}, 0, 1, 1},
      {CanvasScaleMode::ConstantPixelSize, {1080, 1920}, {1080, 1920}, 0, 0, 1},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(CanvasScaling::ScaleFactor(c.mode, c.screen, c.reference, c.match, c.constant), c.expected, 1e-4f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

TEST(CanvasScalingTest, ExpandKeepsTheWholeReferenceOnScreenAndShrinkFillsIt) {
  // A 1334 x 750 design: 750 high on a screen wider than it, 1334 wide on a
  // narrower one (1280 x 720 and 1920 x 1080 are a hair narrower).
  struct Case {
    CanvasScreenMatchMode match;
    Vector2 screen;
    float expected;
  };
  const Case cases[] = {
      {CanvasScreenMatchMode::Expand, {1280, 720}, 1280.0f / 1334},
      {CanvasScreenMatchMode::Expand, {1920, 1080}, 1920.0f / 1334},
      {CanvasScreenMatchMode::Expand, {2400, 1080}, 1080.0f / 750},
      {CanvasScreenMatchMode::Expand, {1024, 768}, 1024.0f / 1334},
      {CanvasScreenMatchMode::Shrink, {2400, 1080}, 2400.0f / 1334},
      {CanvasScreenMatchMode::Shrink, {1024, 768}, 768.0f / 750},
  };
  for (const auto& c : cases) {
    const float f =
        CanvasScaling::ScaleFactor(CanvasScaleMode::ScaleWithScreenSize, c.screen, {1334, 750}, 0, 1, c.match);
    EXPECT_NEAR(f, c.expected, 1e-4f) << c.screen.x << "x" << c.screen.y;
    if (c.match == CanvasScreenMatchMode::Expand) {
      EXPECT_GE(c.screen.x / f, 1334 - 0.01f);
      EXPECT_GE(c.screen.y / f, 750 - 0.01f);
    }
  }
}

TEST(ScrollMathTest, OffsetBringsContentBackOverTheView) {
  struct Case {
    float contentMin, contentMax, viewMin, viewMax, pivot, offset;
  };
  const Case cases[] = {
      {-100, 300, 0, 200, 0, 0},   // covers the view
      {50, 450, 0, 200, 0, -50},   // pulled past the min edge
      {-300, 150, 0, 200, 0, 50},  // pulled past the max edge
      {20, 120, 0, 200, 0, -20},   // shorter than the view, pivot at min: rests at min
      {20, 120, 0, 200, 1, 80},    // pivot at max (a top-anchored list): rests at max
      {0, 100, 0, 200, 1, 100},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(ScrollMath::Offset(c.contentMin, c.contentMax, c.viewMin, c.viewMax, c.pivot), c.offset)
        << c.contentMin << ".." << c.contentMax << " pivot " << c.pivot;
}

TEST(ScrollMathTest, RubberBandIsWeakerThanTheDragAndBounded) {
  float previous = 0;
  for (float over : {1.0f, 10.0f, 100.0f, 1000.0f, 100000.0f}) {
    float pulled = ScrollMath::RubberDelta(over, 200);
    EXPECT_GT(pulled, previous);
    EXPECT_LT(pulled, over);
    EXPECT_LT(pulled, 200.0f);
    EXPECT_FLOAT_EQ(ScrollMath::RubberDelta(-over, 200), -pulled);
    previous = pulled;
  }
  EXPECT_EQ(ScrollMath::RubberDelta(50, 0), 0.0f);
}

TEST(ScrollMathTest, SpringSettlesWithoutOvershootAndInertiaDecays) {
  float position = 100;
  float velocity = 0;
  int frames = 0;
  while (position != 0 && frames < 600) {
    float next = ScrollMath::SmoothDamp(position, 0, &velocity, 0.1f, 1.0f / 60);
    EXPECT_LE(next, position);
    EXPECT_GE(next, 0.0f);
    position = next;
    ++frames;
    if (std::fabs(position) < 0.01f) break;
  }
  EXPECT_LT(frames, 120);  // a 0.1 s spring is home well within two seconds

  float v = 2000;
  float last = v;
  for (int i = 0; i < 600 && v != 0; ++i) {
    v = ScrollMath::Decelerate(v, 0.135f, 1.0f / 60);
    EXPECT_LT(v, last);
    last = v;
  }
  EXPECT_EQ(v, 0.0f);
}

}  // namespace
}  // namespace engine
