// A trail left by its transform: a point is laid whenever the object has
// moved minVertexDistance since the last one, and points older than `time`
// seconds (scaled clock) fade out, so a resting object's trail shrinks to
// nothing. Clear drops them all. Drawn as a polyline
// from the oldest point to the object.
#pragma once

#include <vector>

#include "platform/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  void OnEnable() override;
  void OnDisable() override;

  float time = 5;
  float startWidth = 1;
  float endWidth = 0;
  float widthMultiplier = 1;
  float minVertexDistance = 0.1f;
  bool emitting = true;
  Color startColor = Color::White();
  Color endColor = Color(1, 1, 1, 0);

  void Clear() {
    points_.clear();
    hasLast_ = false;
  }
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const;

  // Lays and ages points at clock time `now` (the render system calls it each frame).
  void Sample(float now);

  void AppendTo(DrawList& list, const CameraProjection& camera, float windowHeight) const override;

 private:
  struct TrailPoint {
    Vector3 position;
    float born;
  };
  std::vector<TrailPoint> points_;
  // Where the last point was laid, kept after it fades so a resting object lays no new ones.
  Vector3 lastLaid_;
  bool hasLast_ = false;
};

}  // namespace engine
