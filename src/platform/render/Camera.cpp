/*
 * Enrols enabled cameras with the render system and turns each one's fields, transform and screen
 * size into a CameraProjection that does the maths. Nothing is cached, so a changed field or a
 * resized window shows in the next call. Command buffers are only stored here, in the order added.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/res/ComponentTypes.h"

namespace engine {

void Camera::OnEnable() { RenderSystem::Ensure().cameras().Add(this); }
void Camera::OnDisable() { RenderSystem::Ensure().cameras().Remove(this); }

// A tagged camera ends the search at once; the first untagged one is only a fallback, so a tagged
// camera later in the list still wins. Null when no listed camera qualifies.
Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : RenderSystem::Ensure().cameras().items()) {
    if (!c || c->targetTexture) continue;
    if (c->gameObject()->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const {
  return Screen::height() > 0 ? static_cast<float>(Screen::width()) / Screen::height() : 1.0f;
}

CameraProjection Camera::Projection() const {
  CameraProjection p;
  p.position = transform()->position();
  p.rotation = transform()->rotation();
  p.orthographic = orthographic;
  p.orthographicSize = orthographicSize;
  p.fieldOfView = fieldOfView;
  p.nearClipPlane = nearClipPlane;
  p.farClipPlane = farClipPlane;
  p.pixelWidth = static_cast<float>(Screen::width());
  p.pixelHeight = static_cast<float>(Screen::height());
  return p;
}

namespace {
// The constant exists so that its initialiser runs the registration at static initialisation.
const bool kCameraRegistered = [] {
  ComponentTypes::Register<Camera>("Camera")
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth);
  return true;
}();
}  // namespace

void Camera::AddCommandBuffer(CameraEvent, std::shared_ptr<CommandBuffer> buffer) {
  if (buffer) afterOpaque_.push_back(std::move(buffer));
}

// Takes out the first match only: a buffer added twice stays in once. Erasing invalidates the
// iterator, hence the return.
void Camera::RemoveCommandBuffer(CameraEvent, const std::shared_ptr<CommandBuffer>& buffer) {
  for (auto it = afterOpaque_.begin(); it != afterOpaque_.end(); ++it)
    if (*it == buffer) {
      afterOpaque_.erase(it);
      return;
    }
}

const std::vector<std::shared_ptr<CommandBuffer>>& Camera::GetCommandBuffers(CameraEvent) const { return afterOpaque_; }

}  // namespace engine
