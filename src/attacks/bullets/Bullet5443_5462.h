// The bullets of the survivor-mode enemies: the sweeping beam that calls a
// second beam back along its line, that second beam, the meteor, the two
// shots that fly out and come back, and the marker that bursts when its
// shooter's dash ends.
#pragma once

#include <memory>

#include "attacks/bullets/Bullet1021_1115.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Routine.h"
#include "weapons/BulletBase.h"

namespace engine {
class Tween;
}

class Bullet5443 : public BulletBase {
 public:
  static constexpr int32_t kReturnBeam = 5444;
  static constexpr float kReturnAhead = 45;
  float playtime = 0.25f;
  float centerz = 11.8f;
  float delayTime = 2.1f;
  float starttime = 0;
  engine::Vector3 startPoint;

 protected:
  void OnInit() override;
  void OnUpdate() override;

 private:
  engine::Routine DelayBack();
};

class Bullet5444 : public Bullet1031 {
 protected:
  void OnInit() override;
};

class Bullet5448 : public BulletBase {
 protected:
  void OnInit() override;
};

// Flies `distance` out toward the hero with an easing-out tween, then back
// to where it started.
class Bullet5449 : public BulletBase {
 public:
  engine::Vector3 startPos;
  engine::Vector3 targetPos;
  float distance = 10;
  float speed = 10;
  std::shared_ptr<engine::Tween> tween;

 protected:
  void OnInit() override;
  void OnDeInit() override;
  // The outward direction.
  virtual engine::Vector3 OutDirection();
  virtual void OnTurnBack() {}
  void FlyOutAndBack();

 private:
  std::shared_ptr<engine::Tween> back_;
};

// As 5449 along its own forward, turning to face back before it returns.
class Bullet5450 : public Bullet5449 {
 protected:
  engine::Vector3 OutDirection() override;
  void OnTurnBack() override;
};

class Bullet5462 : public BulletBase {
 public:
  static constexpr int32_t kBurst = 5463;
  void OnMonsterCustomAction1();

 protected:
  void OnInit() override;
  void OnDeInit() override;

 private:
  engine::Ref<EntityBase> subscribed_;
};
