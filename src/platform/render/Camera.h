// A camera: its lens (perspective field of view or orthographic size, clip
// planes) on its transform, seeing the whole screen. The main camera is the
// enabled one tagged "MainCamera", else the first enabled one; the top-down
// view draws through it.
#pragma once

#include "platform/core/Component.h"
#include "platform/render/CameraProjection.h"

namespace engine {

class Camera : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  bool orthographic = false;
  float orthographicSize = 5;
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;  // lower first when several draw

  static Camera* main();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // The lens on the transform's current pose, for the whole screen.
  CameraProjection Projection() const;
  Vector3 WorldToViewportPoint(Vector3 world) const { return Projection().WorldToViewportPoint(world); }
  Vector3 ViewportToWorldPoint(Vector3 viewport) const { return Projection().ViewportToWorldPoint(viewport); }
  Vector3 WorldToScreenPoint(Vector3 world) const { return Projection().WorldToScreenPoint(world); }
  Vector3 ScreenToWorldPoint(Vector3 screen) const { return Projection().ScreenToWorldPoint(screen); }
  Vector3 ScreenToViewportPoint(Vector3 screen) const { return Projection().ScreenToViewportPoint(screen); }
  Vector3 ViewportToScreenPoint(Vector3 viewport) const { return Projection().ViewportToScreenPoint(viewport); }
  Ray ScreenPointToRay(Vector3 screen) const { return Projection().ScreenPointToRay(screen); }
  Ray ViewportPointToRay(Vector3 viewport) const { return Projection().ViewportPointToRay(viewport); }
};

}  // namespace engine
