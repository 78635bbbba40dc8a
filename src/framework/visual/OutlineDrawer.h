// Draws its object's renderer again with an outline material after the
// opaque scene, through one command buffer per camera that sees it; the
// buffers are taken off their cameras when it is disabled or its object
// deactivated.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

class OutlineDrawer : public engine::Component {
 public:
  void Awake() override;
  void OnWillRenderObject() override;
  void OnDisable() override;

  engine::MeshRenderer* meshRenderer = nullptr;
  std::shared_ptr<engine::Material> material;  // the outline material, set on the template
  // Each camera with the buffer it holds.
  std::vector<std::pair<engine::Ref<engine::Camera>, std::shared_ptr<engine::CommandBuffer>>> cameras;

 private:
  void Cleanup();
};
