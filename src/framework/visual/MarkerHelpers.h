// Aim-warning markers and renderer fixes of effect templates: a line whose
// length tweens, ring and fan fills passed to their shaders, a sprite that
// shows a 2D render of a model, a sorting-layer fix for a mesh, and an arrow
// that bobs up and down.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Texture.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {
class SpriteRenderer;
class Renderer;
}  // namespace engine

class TargetAdjustableLine : public engine::Component {
 public:
  // Scale (width, width, start distance), tweened to (width, width,
  // distance) over the duration.
  void UpdateLineInfo(float distance, float duration, float width, float startDistance);
  void OnEnable() override {}
  engine::TweenPtr tween;
  float duration = 0, distance = 0, startDistance = 0;
};

class TargetAdjustableRing : public engine::Component {
 public:
  void UpdateFill(float inner);
  engine::Renderer* sprite = nullptr;
};

// The fan shader takes the half-angle.
class TargetTipRing : public engine::Component {
 public:
  void UpdateFill(float angle);
  engine::Renderer* sprite = nullptr;
};

class Fake3DSprite : public engine::Component {
 public:
  void Set2DRenderTx(std::shared_ptr<const engine::Texture> texture);
  engine::Renderer* _renderer = nullptr;
};

// Puts its mesh renderer on the sorting layer layerName (the first layer
// when none has that name) with layerId as the sorting order.
class HandleMeshReanderer : public engine::Component {
 public:
  std::string layerName;
  int layerId = 0;
  void Start() override;
};

class ArrowMove : public engine::Component {
 public:
  float moveDistance = 2;
  float moveDuration = 1;
  engine::Ease easeType = engine::Ease::InOutSine;
  void Start() override;
  engine::TweenPtr tween;
};
