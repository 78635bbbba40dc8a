/*
 * Joins the clip player to the component lifecycle and to the transform. Enabling adds the
 * component to the animation system's list and may start the default clip; disabling takes it out
 * again. Each sampling in the player ends in OnSampled, which turns named channel values into
 * local position, scale and Euler angles. A static initialiser registers the serialised fields.
 */
#include "platform/anim/LegacyAnimation.h"

#include "platform/anim/AnimationFields.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"

namespace engine {

void LegacyAnimation::Awake() { AnimationSystem::Ensure(); }

void LegacyAnimation::OnEnable() {
  AnimationSystem::Ensure().legacyAnimations().Add(this);
  if (playAutomatically && !defaultClip().empty()) Play();
}

void LegacyAnimation::OnDisable() { AnimationSystem::Ensure().legacyAnimations().Remove(this); }

void LegacyAnimation::OnSampled() {
  Transform* t = transform();
  if (!t || sampledValues().empty()) return;
  // Starting from the current values lets an axis without a channel keep what it has.
  Vector3 pos = t->localPosition();
  Vector3 scale = t->localScale();
  Vector3 euler = t->localEulerAngles();
  bool movedPos = false, movedScale = false, movedEuler = false;
  for (const SampledValue& v : sampledValues()) {
    const std::string& p = v.property;
    auto axis = [&](Vector3& target, const char* prefix, bool& moved) {
      std::string_view view(p);
      std::string_view pre(prefix);
      // The name must be prefix, dot and one letter: "localScale.y" has 12 characters, 10 for the
      // prefix plus 2.
      if (view.size() != pre.size() + 2 || view.substr(0, pre.size()) != pre || view[pre.size()] != '.') return;
      char c = view.back();
      if (c == 'x')
        target.x = v.value;
      else if (c == 'y')
        target.y = v.value;
      else if (c == 'z')
        target.z = v.value;
      else
        return;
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
using ClipList = std::vector<std::shared_ptr<const AnimationClip>>;
// Initialising this constant is what performs the registration.
const bool kLegacyAnimationRegistered = [] {
  ComponentTypes::Register<LegacyAnimation>("Animation")
      .Field<ClipList>(
          "clips",
          [](LegacyAnimation& a) {
            ClipList clips;
            for (const auto& s : a.states()) clips.push_back(s.clip);
            return clips;
          },
          [](LegacyAnimation& a, const ClipList& clips) {
            // AddClip files each clip under its own name, so of two with the same name the later
            // one stays.
            for (const auto& clip : clips) a.AddClip(clip);
          })
      .Field("defaultClip", &LegacyAnimation::defaultClip, &LegacyAnimation::SetDefaultClip)
      .Field("playAutomatically", &LegacyAnimation::playAutomatically)
      .Field("wrapMode", &LegacyAnimation::wrapMode);
  return true;
}();
}  // namespace

}  // namespace engine
