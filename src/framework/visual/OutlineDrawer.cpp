/*
 * Attaches a command buffer to each camera the first time that camera renders the object, and
 * records the draws only then. The list of cameras prevents a second buffer on the same camera and
 * lets cleanup find what to detach.
 */
#include "framework/visual/OutlineDrawer.h"

#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

void OutlineDrawer::Awake() { meshRenderer = gameObject()->GetComponent<engine::MeshRenderer>(); }

void OutlineDrawer::OnDisable() { Cleanup(); }

void OutlineDrawer::Cleanup() {
  // A camera that no longer exists resolves to null; its entry is simply dropped.
  for (auto& [camera, buffer] : cameras)
    if (engine::Camera* c = camera.Get()) c->RemoveCommandBuffer(engine::CameraEvent::AfterForwardOpaque, buffer);
  cameras.clear();
}

void OutlineDrawer::OnWillRenderObject() {
  if (!isActiveAndEnabled()) {
    Cleanup();
    return;
  }
  engine::Renderer* renderer = gameObject()->GetComponent<engine::Renderer>();
  engine::Camera* camera = engine::Camera::current();
  if (camera == nullptr || material == nullptr || renderer == nullptr) return;
  for (const auto& [held, buffer] : cameras)
    if (held.Get() == camera) return;  // its buffer keeps drawing every frame
  auto buffer = std::make_shared<engine::CommandBuffer>();
  buffer->name = "Command Buffer";
  camera->AddCommandBuffer(engine::CameraEvent::AfterForwardOpaque, buffer);
  cameras.emplace_back(camera, buffer);
  // One draw per material slot, so each part is outlined.
  for (int i = 0; i < renderer->materialCount(); ++i) buffer->DrawRenderer(renderer, material, i, 0);
}
