// How a canvas turns screen pixels into canvas units: a constant factor, or
// scaled with the screen against a reference resolution, matching its width
// (0), its height (1) or a log-space blend of the two, or expanding (the
// canvas holds the whole reference, growing on one axis) or shrinking (the
// reference holds the whole canvas).
#pragma once

#include "platform/core/MathTypes.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class CanvasScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaling {
 public:
  // Canvas units per screen pixel inverted: screen pixels per canvas unit.
  // Bad sizes (zero, negative, not finite) give 1.
  static float ScaleFactor(CanvasScaleMode mode, Vector2 screenSize, Vector2 referenceResolution,
                           float matchWidthOrHeight, float constantScaleFactor,
                           CanvasScreenMatchMode screenMatch = CanvasScreenMatchMode::MatchWidthOrHeight);
};

}  // namespace engine
