/*
 * Owns the lists that components join and leave, and passes each engine phase on to the trails,
 * the debug shapes or the backend.
 */
#include "platform/render/RenderSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/DebugShapes.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"

namespace engine {

// The static initialiser runs once, so the system is added to the engine a single time and later
// calls return the same pointer.
RenderSystem& RenderSystem::Ensure() {
  static RenderSystem* system =
      static_cast<RenderSystem*>(Engine::Instance().AddSystem(std::make_unique<RenderSystem>(), SystemSlot::Render));
  return *system;
}

void RenderSystem::LateUpdate(float /*dt*/) {
  float now = Time::time();
  trails_.ForEach([now](TrailRenderer* t) { t->Sample(now); });
}

void RenderSystem::EndOfFrame() { DebugShapes::EndFrame(); }

void RenderSystem::Render() { backend_->Render(); }

// The backend is kept; only the per-scene contents are dropped.
void RenderSystem::OnReset() {
  renderers_.Clear();
  trails_.Clear();
  cameras_.Clear();
  DebugShapes::Clear();
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<HeadlessBackend>();
}

}  // namespace engine
