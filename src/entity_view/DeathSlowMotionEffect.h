// DeathSlowMotionEffect: the last kill of a boss room (or a survivor wave's
// boss) slows the battle down, zooms the battle camera in toward the kill
// and eases back: 1.5 real seconds climbing from 0.15 toward 1, then 1 real
// second at 0.6 of the earlier pace, then the earlier pace and camera again.
// The time scale goes through the battle's pause counter, its one owner;
// the camera is eased on real time. StrenghEffectCtrl: the aura of a
// strengthened monster emitting from the monster's own body mesh.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
class MeshRenderer;
class ParticleSystem;
struct Mesh;
}  // namespace engine
class EntityBase;

class DeathSlowMotionEffect : public engine::Component {
 public:
  // Gets (or adds) the component on its holder and activates it, at the
  // point when one is given; `camera`, when given, becomes its camera source.
  static DeathSlowMotionEffect* Activate(engine::GameObject* holder, const engine::Vector3* point,
                                         std::function<engine::Camera*()> camera = {});

  // Focus on the first entity of the live list; ignored during the slow phase.
  void ActivateDeathSlowMotion();
  // Focus on a world point; ignored during the slow phase.
  void ActivateDeathSlowMotion(engine::Vector3 point);
  void EndSlowMotion();
  void EndRecovering();

  float slowMotionFactor = 0.15f;
  float slowMotionDuration = 1.5f;
  float cameraZoomAmount = 1.5f;
  float cameraRecoveryDuration = 1.0f;
  bool isDead = false;
  float originalTimeScale = 1;
  bool isRecovering = false;
  engine::Vector3 targetPosition;
  engine::Vector3 originalCameraPosition;
  float originalCameraSize = 7.5f;
  engine::Ref<engine::Camera> mainCamera;
  float timer = 0;
  engine::Vector3 initLocalPos;
  float focusHeight = 7;
  // The battle camera; the main camera by default.
  std::function<engine::Camera*()> cameraSource;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Camera* BattleCamera() const;
  // Steps 1 of both activations: the slow phase starts.
  void BeginSlow();
};

class StrenghEffectCtrl : public engine::Component {
 public:
  // Emits from the mesh of the entity's body.
  void InitMesh(EntityBase& entity);
  engine::Ref<engine::ParticleSystem> particle;
  // The emission shape's mesh.
  std::shared_ptr<const engine::Mesh> shape;
  engine::Ref<engine::MeshRenderer> mesh;
};
