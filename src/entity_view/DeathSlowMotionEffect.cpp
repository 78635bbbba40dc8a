/*
 * Runs a two-phase effect on one shared timer: an activation stores the current time scale and a
 * camera target, Update drives the slow phase, and EndSlowMotion hands over to the recovery that
 * EndRecovering closes. isDead marks the first phase and isRecovering the second; with neither
 * set, Update does nothing. Start records the camera's resting size and local position, which the
 * end of the recovery puts back exactly. StrenghEffectCtrl is independent of this and only looks
 * up the particle system and body mesh of an aura.
 */
#include "entity_view/DeathSlowMotionEffect.h"

#include <algorithm>
#include <utility>

#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "framework/links/GameLogic.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/res/ComponentTypes.h"

namespace {
// Does not clamp t, so the position easing in Update caps its factor at 1 to avoid overshooting
// after a long frame.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) { return a + (b - a) * t; }
}  // namespace

DeathSlowMotionEffect* DeathSlowMotionEffect::Activate(engine::GameObject* holder, const engine::Vector3* point,
                                                       std::function<engine::Camera*()> camera) {
  if (holder == nullptr) return nullptr;
  auto* effect = holder->GetComponent<DeathSlowMotionEffect>();
  if (effect == nullptr) effect = holder->AddComponent<DeathSlowMotionEffect>();
  // An empty function keeps the source set by an earlier call.
  if (camera) effect->cameraSource = std::move(camera);
  if (point != nullptr)
    effect->ActivateDeathSlowMotion(*point);
  else
    effect->ActivateDeathSlowMotion();
  return effect;
}

engine::Camera* DeathSlowMotionEffect::BattleCamera() const {
  return cameraSource ? cameraSource() : engine::Camera::main();
}

void DeathSlowMotionEffect::Start() {
  mainCamera = BattleCamera();
  if (mainCamera == nullptr) return;
  originalCameraSize = mainCamera->orthographicSize;
  initLocalPos = mainCamera->transform()->localPosition();
}

void DeathSlowMotionEffect::BeginSlow() {
  isDead = true;
  // Must be read before the slow factor is set. The isDead test in both activations keeps a second
  // kill during the slow phase from storing the slowed pace as the original.
  originalTimeScale = Zek::link::GameLogic::TimeScale();
  Zek::link::GameLogic::SetTimeScale(slowMotionFactor);
}

void DeathSlowMotionEffect::ActivateDeathSlowMotion() {
  if (isDead) return;
  BeginSlow();
  EntityManager* registry = EntityManager::Current();
  // An empty live list has no kill to look at: the camera keeps its target.
  if (registry == nullptr || registry->GetEntities().empty()) return;
  EntityBase* first = registry->GetEntities().front().Get();
  if (first == nullptr) return;
  mainCamera = BattleCamera();
  if (mainCamera == nullptr) return;
  originalCameraPosition = mainCamera->transform()->localPosition();
  const engine::Vector3 at = first->position();
  // The kill only shifts the camera from where it stands, within 5 units in x and 2.5 in z: a kill
  // at x 8, z -1 moves the target by (5, 0, -1).
  targetPosition =
      originalCameraPosition + engine::Vector3(std::clamp(at.x, -5.0f, 5.0f), 0, std::clamp(at.z, -2.5f, 2.5f));
}

void DeathSlowMotionEffect::ActivateDeathSlowMotion(engine::Vector3 point) {
  if (isDead) return;
  BeginSlow();
  // The height comes from focusHeight; the point's own y is ignored.
  targetPosition = {point.x, focusHeight, point.z};
  mainCamera = BattleCamera();
  if (mainCamera != nullptr) originalCameraPosition = mainCamera->transform()->localPosition();
}

void DeathSlowMotionEffect::EndSlowMotion() {
  isDead = false;
  Zek::link::GameLogic::SetTimeScale(originalTimeScale * 0.6f);
  // The recovery counts on the same timer, so it has to start again from zero.
  timer = 0;
  isRecovering = true;
}

void DeathSlowMotionEffect::EndRecovering() {
  Zek::link::GameLogic::SetTimeScale(originalTimeScale);
  isRecovering = false;
  timer = 0;
  if (mainCamera == nullptr) return;
  mainCamera->orthographicSize = originalCameraSize;
  // A zero resting position counts as not recorded, and a fixed position is used instead.
  const bool zero = initLocalPos.x == 0 && initLocalPos.y == 0 && initLocalPos.z == 0;
  mainCamera->transform()->SetLocalPosition(zero ? engine::Vector3(0, 114, -79.9f) : initLocalPos);
}

void DeathSlowMotionEffect::Update() {
  // Unscaled time keeps both phases at their real length while the battle itself is slowed.
  const float dt = engine::Time::unscaledDeltaTime();
  engine::Camera* cam = mainCamera.Get();
  if (isDead) {
    // Adds dt / 1.5 each frame. From 0.15 the scale reaches 1 after about 1.28 seconds, and the
    // clamp holds it there until the phase ends at 1.5.
    Zek::link::GameLogic::SetTimeScale(
        std::clamp(Zek::link::GameLogic::TimeScale() + dt / slowMotionDuration, 0.0f, 1.0f));
    if (cam != nullptr) {
      // With the default size the zoom heads for 7.5 / 1.5 = 5, closing a share dt of the
      // remaining gap each frame.
      cam->orthographicSize = Lerp(cam->orthographicSize, originalCameraSize / cameraZoomAmount, dt);
      engine::Transform* t = cam->transform();
      t->SetPosition(Lerp(t->position(), targetPosition, std::min(1.0f, 2 * dt)));
    }
    if (timer >= slowMotionDuration) {
      EndSlowMotion();
      // Returning here skips the addition below, so the next phase begins at exactly zero.
      return;
    }
  } else if (isRecovering) {
    if (cam != nullptr) {
      // Closes 8 percent of the gap per frame; EndRecovering then sets the exact size.
      cam->orthographicSize = Lerp(cam->orthographicSize, originalCameraSize, 0.08f);
      engine::Transform* t = cam->transform();
      t->SetLocalPosition(Lerp(t->localPosition(), originalCameraPosition, std::min(1.0f, 5 * dt)));
    }
    if (timer >= cameraRecoveryDuration) {
      EndRecovering();
      return;
    }
  } else {
    return;
  }
  timer += dt;
}

// The particle system is looked up once, but mesh and shape are refreshed on every call, so the
// aura can move to another entity. Both become null when the body or its renderer is missing.
void StrenghEffectCtrl::InitMesh(EntityBase& entity) {
  if (particle == nullptr) particle = GetComponent<engine::ParticleSystem>();
  engine::Transform* body = entity.m_Body != nullptr ? entity.m_Body->Body() : nullptr;
  mesh = body != nullptr ? body->gameObject()->GetComponentInChildren<engine::MeshRenderer>() : nullptr;
  shape = mesh != nullptr ? mesh->sharedMesh : nullptr;
}

namespace {
const bool kDeathSlowMotionEffectRegistered = [] {
  engine::ComponentTypes::Register<StrenghEffectCtrl>("StrenghEffectCtrl");
  return true;
}();

}  // namespace
