// The presentation side of the frame: keeps the live renderers, trails and
// cameras, lays trail points after the components' LateUpdate, turns the
// frame's debug shapes over at its end and hands the Render phase to the
// backend (headless unless one is set). Registered on first use.
#pragma once

#include <memory>

#include "platform/anim/ComponentList.h"
#include "platform/core/EngineSystem.h"
#include "platform/render/RenderBackend.h"

namespace engine {

class Renderer;
class TrailRenderer;
class Camera;

class RenderSystem : public EngineSystem {
 public:
  static RenderSystem& Ensure();

  void LateUpdate(float dt) override;
  void EndOfFrame() override;
  void Render() override;
  void OnReset() override;

  // Null restores the headless backend.
  void SetBackend(std::unique_ptr<RenderBackend> backend);
  RenderBackend& backend() { return *backend_; }

  ComponentList<Renderer>& renderers() { return renderers_; }
  ComponentList<TrailRenderer>& trails() { return trails_; }
  ComponentList<Camera>& cameras() { return cameras_; }

 private:
  std::unique_ptr<RenderBackend> backend_ = std::make_unique<HeadlessBackend>();
  ComponentList<Renderer> renderers_;
  ComponentList<TrailRenderer> trails_;
  ComponentList<Camera> cameras_;
};

}  // namespace engine
