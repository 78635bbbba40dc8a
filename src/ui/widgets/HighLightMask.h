// HighLightMask: a dimming graphic over its own rectangle (the whole screen
// in the tutorial pointer) with a rectangular hole over a target. Touches
// inside the hole reach what lies below; without a target every touch on
// the mask is caught.
#pragma once

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/widgets/Graphic.h"

namespace engine {
class RectTransform;
}

class HighLightMask : public engine::Graphic {
 public:
  void Awake() override;
  // Points the hole at `target` and cuts it at once.
  void SetTarget(engine::RectTransform* target);
  // Cuts the hole over the target's bounds when refreshing is allowed, then
  // forbids it until the next SetTarget.
  void Refresh();
  bool IsRaycastLocationValid(engine::Vector2 localPoint) const override;

  engine::Vector3 targetMin() const { return _targetMin; }
  engine::Vector3 targetMax() const { return _targetMax; }
  // How often the hole moved and the mask was drawn anew.
  int redraws() const { return redraws_; }

  engine::Ref<engine::RectTransform> _target;
  engine::Vector3 _targetMin{0, 0, 0};
  engine::Vector3 _targetMax{0, 0, 0};
  bool _canRefresh = true;
  engine::RectTransform* _cacheTrans = nullptr;

 protected:
  void OnPopulateMesh(engine::VertexHelper& mesh) override;

 private:
  void SetCorners(engine::Vector3 min, engine::Vector3 max);
  bool HasHole() const;
  int redraws_ = 0;
};
