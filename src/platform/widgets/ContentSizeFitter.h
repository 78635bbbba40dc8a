// Sizes its own rectangle to the minimum or preferred size of what is on it
// (a text, an image, a layout group), per axis.
#pragma once

#include "platform/core/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Applies the fit now (the widget system does so every frame).
  void SetLayout();
};

}  // namespace engine
