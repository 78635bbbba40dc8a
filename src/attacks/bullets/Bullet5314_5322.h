// Bullets of boss 5019: the marked bombs, which warn where they land, hurt
// only there and speed up as they fly (the spread's bombs start at a random
// speed a little to the side and leave a fire pool wherever they end), and
// the fire pool that grows while it burns.
#pragma once

#include <memory>

#include "platform/core/MathTypes.h"
#include "weapons/BulletBase.h"

namespace engine {
class Tween;
}

class Bullet5314 : public BulletBase {
 public:
  engine::Vector3 v3;
  void SetTarget(EntityBase* entity, int32_t size) override;

 protected:
  void AwakeInit() override { Parabola_MaxHeight = 4; }
  bool bFlyCantHit() const override { return true; }
  void UpdateProcess() override;
  void OnUpdate() override;
  // The speed each moving step adds.
  virtual float SpeedStep() const { return 0.1f; }
  // Whether the child model spins only while the bomb has its shooter.
  virtual bool SpinsWithShooterOnly() const { return true; }
};

class Bullet5315 : public Bullet5314 {
 public:
  float minSpeed = 0.2f;
  float maxSpeed = 1.8f;
  float randomMinAngle = 2;
  float randomMaxAngle = 5;

 protected:
  void OnInit() override;
  void OnDeInit() override;
  float SpeedStep() const override { return 0.3f; }
  bool SpinsWithShooterOnly() const override { return false; }
};

class Bullet5322 : public BulletBase {
 public:
  static constexpr float runTime = 4;
  float scaleFadeTime = 6;
  float startTime = 0;
  bool needRun = false;

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void UpdateBoxColloder(engine::Vector3 /*size*/) override {}
  void OnDisable() override;

 private:
  std::shared_ptr<engine::Tween> _tween;
};
