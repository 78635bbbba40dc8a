// GuideOneCtrl: the screen tutorial's pointer. It darkens the screen except
// for one target control (its HighLightMask), puts a ring effect sized to
// the target over it and an arrow on the target's upper edge, and follows
// the target while it moves. The tutorial manager makes it once from
// "UIPanel/GuideUI/guide" under the front mask and points it at every step.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class ParticleSystem;
class RectTransform;
class Transform;
}  // namespace engine
class HighLightMask;

class GuideOneCtrl : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UIPanel/GuideUI/guide";
  // The target size the ring effect is authored for.
  static constexpr float kRingAuthoredSize = 200;

  // Makes the pointer's object from its template under `parent`, at its
  // origin with unit scale and no rotation; null when the template is missing.
  static engine::GameObject* Make(engine::Transform* parent);

  void Awake() override;
  // Points at `target`: the mask's hole, the ring's size, the arrow and the
  // effect's place.
  void Init(engine::RectTransform* target);
  void Update() override;

  engine::RectTransform* container = nullptr;
  engine::Transform* particle = nullptr;
  engine::ParticleSystem* ring = nullptr;
  float ringStartSize = 1;
  engine::RectTransform* arrow = nullptr;
  engine::Transform* effect = nullptr;
  HighLightMask* mHighLight = nullptr;
  engine::Ref<engine::RectTransform> target;
};

// Marks a pointer that is shown without the mask.
class GuideNoMaskCtrl : public engine::Component {};
