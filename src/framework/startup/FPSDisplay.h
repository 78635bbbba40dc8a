// A frame-time probe: smooths the unscaled frame time each frame. It draws
// nothing; its style values are kept for a display that may show them.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace FC::Tool {

class FPSDisplay : public engine::Component {
 public:
  float deltaTime() const { return deltaTime_; }
  static constexpr int kFontSize = 2;
  static constexpr engine::Color kTextColor{0.0f, 0.0f, 0.5f, 1.0f};

 protected:
  void Update() override;

 private:
  float deltaTime_ = 0;
};

}  // namespace FC::Tool
