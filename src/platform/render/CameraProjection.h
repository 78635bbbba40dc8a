// The maths of a camera, free of any engine object: a pose, a perspective
// (vertical field of view) or orthographic (half height) lens and a screen
// size, mapping world points to viewport points ((0,0) bottom left, (1,1) top
// right, z the distance along the view) and screen pixels, and back.
#pragma once

#include "platform/core/MathTypes.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct CameraProjection {
  Vector3 position;
  Quaternion rotation;
  bool orthographic = false;
  float fieldOfView = 60;      // degrees, vertical
  float orthographicSize = 5;  // half the view height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float pixelWidth = 1280;
  float pixelHeight = 720;

  float aspect() const { return pixelHeight > 0 ? pixelWidth / pixelHeight : 1.0f; }

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;
  // World units per pixel at distance `depth` (the ground under the camera).
  float UnitsPerPixel(float depth) const;
};

}  // namespace engine
