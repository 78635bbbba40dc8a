// The animator component: an AnimatorStateMachine stepped by the engine
// each frame on the scaled or the unscaled clock (updateMode), while it is
// enabled and its object active. Where asked, it also poses its object from
// the transform channels of the first layer's current clip.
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

  // When on, each step writes the "localPosition.x", "localScale.y",
  // "localEulerAngles.z" ... channels of layer 0's current clip, sampled at
  // the state's time, to this object's transform. Off by default.
  bool writesTransform() const { return writesTransform_; }
  void SetWritesTransform(bool on) { writesTransform_ = on; }
  // Writes the pose now (also done by every step while on).
  void ApplyTransformPose();

 private:
  bool writesTransform_ = false;
};

}  // namespace engine
