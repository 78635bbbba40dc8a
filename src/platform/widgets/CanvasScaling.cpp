#include "platform/widgets/CanvasScaling.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaling::ScaleFactor(CanvasScaleMode mode, Vector2 screenSize, Vector2 referenceResolution,
                                 float matchWidthOrHeight, float constantScaleFactor) {
  auto good = [](float v) { return std::isfinite(v) && v > 0; };
  if (mode == CanvasScaleMode::ConstantPixelSize) return good(constantScaleFactor) ? constantScaleFactor : 1.0f;
  if (!good(screenSize.x) || !good(screenSize.y) || !good(referenceResolution.x) || !good(referenceResolution.y))
    return 1.0f;
  float match = std::isfinite(matchWidthOrHeight) ? std::clamp(matchWidthOrHeight, 0.0f, 1.0f) : 0.0f;
  float logWidth = std::log2(screenSize.x / referenceResolution.x);
  float logHeight = std::log2(screenSize.y / referenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine
