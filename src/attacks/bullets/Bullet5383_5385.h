// Bullets of boss 5025: the falling rock, thrown up with its colliders off,
// dropped from high above next to where the hero stood, resting a moment
// and then rolling (a fixed cardinal direction, or back to the boss); and
// the gear that stands hidden until its colour is chosen and then flies.
#pragma once

#include <memory>
#include <string>

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "weapons/BulletBase.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace GameAI::AIBullets {

class Bullet5383 : public BulletBase {
 public:
  float speed = 6;
  float maxHeight = 6;
  float dropSpeed = 1;
  float startFallHeight = 15;
  float delayHorizontalMove = 0.5f;
  float fallDelay = 2;

  float parSpeed = 0;
  float dropingSpeed = 0;
  engine::Vector3 dir;
  bool startFall = false;
  bool startHorizontalMove = false;
  bool isDestroy = false;

  void SetTarget(EntityBase* entity, int32_t size) override;

 protected:
  void AwakeInit() override;
  void OnInit() override;
  void OnUpdate() override;
  void OnDeInit() override;
  // The rolling step.
  virtual void MoveHorizontal();
  // Ends the rock once: on its shooter's loss, or at the shooter.
  bool EndNearShooter();

 private:
  engine::Routine StartFall();
  engine::Routine StartHorizontalMove();
  void FallStep();
  bool resting_ = false;
};

// Rolls back to its shooter and ends there.
class Bullet5384 : public Bullet5383 {
 protected:
  void MoveHorizontal() override;
};

class Bullet5385 : public BulletBase {
 public:
  float rotateSpeed = 300;
  bool isRotate = false;
  std::string path1;
  std::string path2;
  float startSpeed = 0;
  engine::Transform* model = nullptr;
  int32_t fx_trail = 0;
  int32_t fx_dilie = 0;
  engine::Ref<engine::GameObject> fxTrailGo;

  // Shows the gear and starts it spinning.
  void SetPreStart();
  // Launches it along its heading, with its trail and launch effects.
  void StartMove();
  // The gear's shown amount ("_Alpha_Multiply" of its two materials; -1
  // where it has none).
  float Alpha() const;

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnDeInit() override;

 private:
  void SetAlpha(float value);
  std::shared_ptr<engine::Material> material1_;
  std::shared_ptr<engine::Material> material2_;
  bool materialsRead_ = false;
};

}  // namespace GameAI::AIBullets
