/*
 * Computes a canvas scale from plain numbers, checking the inputs first so that the divisions and
 * logarithms below get positive, finite sizes.
 */
#include "platform/widgets/CanvasScaling.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaling::ScaleFactor(CanvasScaleMode mode, Vector2 screenSize, Vector2 referenceResolution,
                                 float matchWidthOrHeight, float constantScaleFactor,
                                 CanvasScreenMatchMode screenMatch) {
  auto good = [](float v) { return std::isfinite(v) && v > 0; };
  if (mode == CanvasScaleMode::ConstantPixelSize) return good(constantScaleFactor) ? constantScaleFactor : 1.0f;
  if (!good(screenSize.x) || !good(screenSize.y) || !good(referenceResolution.x) || !good(referenceResolution.y))
    return 1.0f;
  const float byWidth = screenSize.x / referenceResolution.x, byHeight = screenSize.y / referenceResolution.y;
  if (screenMatch == CanvasScreenMatchMode::Expand) return std::min(byWidth, byHeight);
  if (screenMatch == CanvasScreenMatchMode::Shrink) return std::max(byWidth, byHeight);
  // A match that is not finite counts as 0, the width.
  float match = std::isfinite(matchWidthOrHeight) ? std::clamp(matchWidthOrHeight, 0.0f, 1.0f) : 0.0f;
  // Blending logarithms makes opposite ratios cancel: 1600 x 300 against 800 x 600 gives 2 and
  // 0.5, and a match of 0.5 yields 1, where a plain average would give 1.25.
  float logWidth = std::log2(byWidth);
  float logHeight = std::log2(byHeight);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine
