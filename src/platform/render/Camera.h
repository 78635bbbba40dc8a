// A camera: its lens (perspective field of view or orthographic size, clip
// planes) on its transform, seeing the whole screen. The main camera is the
// enabled one tagged "MainCamera", else the first enabled one (cameras that
// draw into a texture aside); the top-down
// view draws through it. Command buffers attached to it run at their point of
// its frame.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/CommandBuffer.h"

#include "platform/core/Component.h"
#include "platform/render/CameraProjection.h"
#include "platform/render/Texture.h"

namespace engine {

class DrawList;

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
  // The texture this camera draws into; a camera with one never draws the
  // screen and is never the main camera.
  std::shared_ptr<RenderTexture> targetTexture;

  static Camera* main();
  // The camera whose frame is being gathered; null outside a gather.
  static Camera* current() { return current_; }

  // Command buffers run at a point of this camera's frame, in the order added.
  void AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer);
  void RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer);
  const std::vector<std::shared_ptr<CommandBuffer>>& GetCommandBuffers(CameraEvent event) const;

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

 private:
  friend void GatherScene(DrawList&, Camera*, float, float);
  static inline Camera* current_ = nullptr;
  std::vector<std::shared_ptr<CommandBuffer>> afterOpaque_;
};

}  // namespace engine
