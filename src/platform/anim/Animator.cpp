/*
 * Ties an animator to the frame loop and copies its pose to the transform. While enabled, the
 * component sits in AnimationSystem's list, and the system calls StepFrame, which advances the
 * state machine first and then, if asked, samples the clip that is current after the step. The
 * registration at the end exposes controller, speed and updateMode as named fields.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/AnimatorControllerAsset.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {

void Animator::Awake() { AnimationSystem::Ensure(); }
// The list is given a raw pointer, so OnDisable has to take it out again.
void Animator::OnEnable() { AnimationSystem::Ensure().animators().Add(this); }
void Animator::OnDisable() { AnimationSystem::Ensure().animators().Remove(this); }

void Animator::StepFrame(float scaledDt, float unscaledDt) {
  Advance(updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDt : scaledDt);
  if (writesTransform_) ApplyTransformPose();
}

void Animator::ApplyTransformPose() {
  Transform* t = transform();
  if (t == nullptr || !hasController() || layerCount() == 0) return;
  float cycle = 0;
  const AnimationClip* clip = CurrentClip(0, cycle);
  if (clip == nullptr || clip->channels().empty()) return;
  // The cycle counts plays of the clip: 2.25 on a looping clip becomes 0.25, which at length 2
  // samples time 0.5. A clip that does not loop stops at 1, its last pose.
  if (clip->isLooping())
    cycle -= std::floor(cycle);
  else
    cycle = std::clamp(cycle, 0.0f, 1.0f);
  const float time = cycle * clip->length();
  // Start from the present values so that axes without a channel keep theirs.
  Vector3 pos = t->localPosition(), scale = t->localScale(), euler = t->localEulerAngles();
  bool movedPos = false, movedScale = false, movedEuler = false;
  for (const ClipChannel& channel : clip->channels()) {
    const std::string& p = channel.property;
    auto axis = [&](Vector3& target, std::string_view prefix, bool& moved) {
      std::string_view view(p);
      // Accepts exactly the prefix, a dot and one letter: "localPosition.x" has 13 + 2 characters.
      // Channels for other properties are passed over.
      if (view.size() != prefix.size() + 2 || view.substr(0, prefix.size()) != prefix || view[prefix.size()] != '.')
        return;
      const float v = channel.curve.Evaluate(time);
      switch (view.back()) {
        case 'x':
          target.x = v;
          break;
        case 'y':
          target.y = v;
          break;
        case 'z':
          target.z = v;
          break;
        default:
          return;
      }
      moved = true;
    };
    axis(pos, "localPosition", movedPos);
    axis(scale, "localScale", movedScale);
    axis(euler, "localEulerAngles", movedEuler);
  }
  if (movedPos) t->SetLocalPosition(pos);
  if (movedScale) t->SetLocalScale(scale);
  if (movedEuler) t->SetLocalEulerAngles(euler);
}

namespace {
const bool kAnimatorRegistered = [] {
  ComponentTypes::Register<Animator>("Animator")
      .Field("controller", &Animator::controller, &Animator::SetController)
      .Field("speed", &Animator::speed, &Animator::SetSpeed)
      .Field("updateMode", &Animator::updateMode, &Animator::SetUpdateMode);
  return true;
}();
}  // namespace

}  // namespace engine
