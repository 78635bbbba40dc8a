// One piece of a red aim line drawn as one of two stretched sprites (the
// last segment or a middle one that rebounds), and the straight aim lines
// that grow out of a body to their free length.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Tween;
}  // namespace engine
class EntityBase;

class BulletRedLineCtrl : public engine::Component {
 public:
  void Awake() override;
  // Shows the last-segment sprite or the middle one at the length.
  void SetLine(bool islast, float length);
  // Measures its own free length with two casts `width` apart and shows
  // itself as a last segment of the shorter.
  void UpdateLine(bool throughinsidewall, float width);
  void PlayLineWidth(float start, float end, float time);
  void PlayLineWidth() { PlayLineWidth(0, 1, 0.3f); }

  // The shown sprite's size (length, height); zero while hidden.
  engine::Vector2 ShownSize() const { return shown_; }
  bool ShowsLast() const { return last_; }

  engine::SpriteRenderer* line1 = nullptr;
  engine::SpriteRenderer* line2 = nullptr;
  float line1height = 0;
  float line2height = 0;

 private:
  void SetWidthScale(float x);
  engine::Vector2 shown_;
  engine::Vector3 line1Anchor_;
  engine::Vector3 line2Anchor_;
  bool last_ = false;
  std::shared_ptr<engine::Tween> widthTween_;
};

class BulletRedLineCtrls {
 public:
  BulletRedLineCtrls() = default;
  ~BulletRedLineCtrls() { Deinit(); }
  BulletRedLineCtrls(const BulletRedLineCtrls&) = delete;
  BulletRedLineCtrls& operator=(const BulletRedLineCtrls&) = delete;

  void Init(EntityBase* entity, int32_t count, const std::vector<float>& angles);
  void OnUpdate(float delta);
  void Deinit();

  float time = 0;
  float alltime = 0.5f;
  std::vector<BulletRedLineCtrl*> list;
  std::vector<float> mindiss;

 private:
  std::vector<engine::Ref<engine::GameObject>> objects_;
  bool registered_ = false;
};
