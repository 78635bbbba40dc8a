/*
 * Draws colliders as debug shapes on request or once per frame. The F3 handler flips gizmosOn
 * through SetEnabled, which adds the GizmoSystem the first time the view goes on; its LateUpdate
 * then runs SubmitAll for as long as the flag stays set. Submit works from the component's own
 * shape values and transform, not from the collision world's entry.
 */
#include "platform/physics/ColliderGizmos.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/DebugShapes.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"

namespace engine {

namespace {

constexpr Color kSolid{0.3f, 1.0f, 0.3f, 0.8f};
constexpr Color kTrigger{1.0f, 0.75f, 0.2f, 0.8f};
// Drawn above the scene's renderers of the same layer.
constexpr int kOrder = 32000;

bool gizmosOn = false;

class GizmoSystem final : public EngineSystem {
 public:
  void LateUpdate(float /*dt*/) override {
    if (gizmosOn) ColliderGizmos::SubmitAll();
  }
};

void EnsureSystem() {
  // The render system turns the shapes over at the frame's end.
  RenderSystem::Ensure();
  // The static initialiser runs once, so switching the view on again adds no second system that
  // would submit every shape twice. Switching off leaves the system in place, idle.
  static bool added = [] {
    // After the render system's LateUpdate, before the frame's end turns the shapes over.
    Engine::Instance().AddSystem(std::make_unique<GizmoSystem>(), 110);
    return true;
  }();
  (void)added;
}

float MaxAbs(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

}  // namespace

bool ColliderGizmos::enabled() { return gizmosOn; }

void ColliderGizmos::SetEnabled(bool enable) {
  if (enable) EnsureSystem();
  gizmosOn = enable;
}

void ColliderGizmos::Submit(const Collider& collider) {
  const Transform* t = collider.transform();
  Color color = collider.isTrigger() ? kTrigger : kSolid;
  Vector3 scale = t->lossyScale();
  float yaw = t->eulerAngles().y;
  if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    Vector3 size = box->size();
    // Absolute values keep the extents positive under a mirroring, negative scale.
    DebugShapes::Box(t->TransformPoint(box->center()),
                     {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y), std::fabs(size.z * scale.z)}, color,
                     yaw, kOrder);
  } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    DebugShapes::Circle(t->TransformPoint(sphere->center()), sphere->radius() * MaxAbs(scale), color, kOrder);
  } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    int axis = capsule->direction();
    float axisScale = std::fabs(axis == 0 ? scale.x : axis == 1 ? scale.y : scale.z);
    // The radius follows the larger of the two scales across the axis: along x with scale (2, 1,
    // 3), the height scales by 2 and the radius by 3.
    float across = axis == 0   ? std::max(std::fabs(scale.y), std::fabs(scale.z))
                   : axis == 1 ? std::max(std::fabs(scale.x), std::fabs(scale.z))
                               : std::max(std::fabs(scale.x), std::fabs(scale.y));
    float radius = capsule->radius() * across;
    Vector3 centre = t->TransformPoint(capsule->center());
    // Height includes both round ends, so the radius comes off each half: scaled height 4 and
    // radius 0.5 leave 1.5 from the centre to each end circle. A height no greater than the
    // diameter gives 0 and draws one circle.
    float half = std::max(0.0f, capsule->height() * axisScale * 0.5f - radius);
    if (axis == 1 || half <= 0) {
      DebugShapes::Circle(centre, radius, color, kOrder);
      return;
    }
    Vector3 local = axis == 0 ? Vector3{1, 0, 0} : Vector3{0, 0, 1};
    Vector3 dir = t->rotation() * local;
    // Rotation may tilt the axis out of the ground plane, so only its x and z parts are kept. An
    // axis pointing straight up leaves length 0, which must not reach the division below.
    dir.y = 0;
    float len = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    if (len <= 0) {
      DebugShapes::Circle(centre, radius, color, kOrder);
      return;
    }
    dir = {dir.x / len, 0, dir.z / len};
    // The direction turned by a quarter in the plane: (1, 0, 0) with radius 0.5 gives (0, 0, 0.5),
    // so the side lines touch both circles.
    Vector3 side{-dir.z * radius, 0, dir.x * radius};
    Vector3 a = centre - dir * half, b = centre + dir * half;
    DebugShapes::Circle(a, radius, color, kOrder);
    DebugShapes::Circle(b, radius, color, kOrder);
    DebugShapes::Line(a + side, b + side, color, kOrder);
    DebugShapes::Line(a - side, b - side, color, kOrder);
  }
}

void ColliderGizmos::SubmitAll() {
  for (Collider* c : FindObjectsOfType<Collider>()) Submit(*c);
}

void ColliderGizmos::InstallSwitch(Window& window) {
  window.AddEventHandler([](const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN && e.key.repeat == 0 && e.key.keysym.sym == SDLK_F3) SetEnabled(!enabled());
  });
}

}  // namespace engine
