// The animator component: an AnimatorStateMachine stepped by the engine
// each frame on the scaled or the unscaled clock (updateMode), while it is
// enabled and its object active.
#pragma once

#include "platform/anim/AnimatorStateMachine.h"
#include "platform/core/Component.h"

namespace engine {

class Animator : public Component, public AnimatorStateMachine {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // One engine frame: picks the clock by updateMode().
  void StepFrame(float scaledDt, float unscaledDt);
};

}  // namespace engine
