// Bullets of elite 3066 and bosses 5027 and 5028: the shockwave that waits,
// grows as it flies and leaves a blast unless it hit; the wave shot that
// marks whom it touches and leaves a patch where it ends; the fan shot that
// speeds up after a moment; the shot that bounces back in three from a
// wall; the orbiters that ride the boss's nodes; the slowing patch; the
// lobs that hurt only where they land and leave a patch; and the sleeping
// seeker that wakes, hunts and ends.
#pragma once

#include <memory>

#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"
#include "weapons/BulletBase.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace GameAI::AIBullets {

class Bullet5403 : public BulletBase {
 public:
  float startSize = 0.2f;
  float stopDuration = 1;
  float increaseSpeed = 2;
  float maxRadius = 1;
  float startSpeed = 0;
  bool isHitHero = false;
  bool isParabolaHitGroundDead = false;
  bool IsParabolaHitGroundDead() const override { return isParabolaHitGroundDead; }

 protected:
  void OnInit() override;
  void OnHitHero(EntityBase* entity) override;
  void OnDeInit() override;

 private:
  engine::Routine BulletProgress();
};

// Touching anyone not of the shooter's side sends buff `kBuff` to the
// shooter's target; it hurts nobody and flies on.
// Its model's clip raises "ChangeScaleFade", which swells it.
class Bullet5405 : public BulletBase {
 public:
  static constexpr int32_t kBuff = 5004;
  std::shared_ptr<engine::Tween> _tween;
  float maxScale = 1.5f;
  float fadeDuration = 0.3f;
  void TriggerExtra(engine::Collider* o) override;
  void ChangeScaleFade();

 protected:
  void OnInit() override;
  void OnOverDistance() override;
  void OnDeInit() override;

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(false);
};

class Bullet5407 : public BulletBase {
 public:
  float startSpeed = 0;
  float speedMul = 4;
  float timeDelay = 0.2f;

 protected:
  void OnInit() override;
  void OnDeInit() override;

 private:
  engine::Routine BulletProgress();
};

class Bullet5409 : public BulletBase {
 protected:
  void OnHitWall() override;
};

// Rides on a node of its shooter's body.
class Bullet5418 : public BulletBase {
 public:
  engine::Transform* _transform = nullptr;
  void SetTransform(engine::Transform* node) { _transform = node; }

 protected:
  void OnUpdate() override;
  void OnDeInit() override;
};

// The patch: touching anyone not of the shooter's side sends it buff
// `kBuff`; it hurts nobody and stays. Its model's clip raises
// "ChangeMoveSpeed", which slows the shooter's target for a second.
class Bullet5419 : public BulletBase {
 public:
  static constexpr int32_t kBuff = 5003;
  void TriggerExtra(engine::Collider* o) override;
  engine::Routine ChangeMoveSpeed();

 protected:
  void OnInit() override;
  void OnDeInit() override;

 private:
  // The entity slowed and not yet given its speed back: a patch ended
  // within the second gives it back at its end.
  engine::Ref<EntityBase> slowed_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(false);
};

class Bullet5422 : public BulletBase {
 public:
  bool bFlyCantHit() const override { return true; }

 protected:
  void OnDeInit() override;
  virtual int32_t Patch() const { return 5419; }
};

class Bullet5423 : public Bullet5422 {
 protected:
  int32_t Patch() const override { return 5421; }
};

class Bullet5424 : public BulletBase {
 public:
  float wakeTime = 0.5f;
  float destroyTime = 1.5f;
  float initSpeed = 0;
  bool tracking = false;

 protected:
  void OnInit() override;
  void OnBulletTrack() override;

 private:
  engine::Routine Attack();
};

}  // namespace GameAI::AIBullets
