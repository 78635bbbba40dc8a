// IconFade: makes an icon's opacity pulse: down to the template's end value,
// up to 1, down again, and so on, one tween step at a time.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/tween/ValueTween.h"

namespace engine {
class Image;
}

// The tween of the icon's alpha as the template sets it up.
struct IconFadeTween {
  float endValue = 0.3f;
  float duration = 0.8f;
};

class IconFade : public engine::Component {
 public:
  IconFadeTween tweenAnimation;
  // The low end, learned from the template's end value.
  float minValue = 0;

  void Start() override;
  void OnDestroy() override;
  // The end value of the tween now running.
  float endValue() const { return tweenAnimation.endValue; }

 private:
  void Build();
  void OnStepComplete();
  engine::Image* image_ = nullptr;
  std::shared_ptr<engine::ValueTween<float>> tween_;
};
