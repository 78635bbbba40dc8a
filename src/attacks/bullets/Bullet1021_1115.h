// Bullets that mostly stay where they were made: strikes that open their
// hit box for 100 ms after a delay, hit boxes that slide ahead, a fading
// line, a widening bar, timed vanishes and a sweeping fan.
#pragma once

#include <memory>

#include "framework/actions/ConditionBase.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/tween/Sequence.h"
#include "weapons/BulletBase.h"

namespace engine {
class LineRenderer;
}

// Opens its colliders DelayTimeEnable ms after its Init and closes them
// 100 ms later; it does not move.
class Bullet1021 : public BulletBase {
 public:
  int32_t DelayTimeEnable = 1300;
  std::unique_ptr<ConditionTime> mCondition1, mCondition2;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};

class Bullet1083 : public Bullet1021 {
 public:
  Bullet1083() { DelayTimeEnable = 100; }
};

// The falling object beside bullet 1021: it grows in over 0.3 s hanging 15
// above the strike, then drops to the ground between downtime and alltime.
class Bullet1021_01Ctrl : public engine::Component {
 public:
  engine::Transform* child = nullptr;
  float alltime = 1.4f;
  float downtime = 1.2f;
  float time = 0;
  int32_t state = 0;

 protected:
  void OnEnable() override;
  void Update() override;
};

// The lightning beside bullet 1083: it stretches down in 0.1 s, shows its
// hit, and thins away 0.2 s later.
class Bullet1083Ctrl : public engine::Component {
 public:
  engine::Transform* lightning = nullptr;
  engine::Transform* hit = nullptr;
  engine::Vector3 startscale{1, 0, 1};
  engine::SequencePtr seq;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Stays put while its first box slides from the bullet to centerz ahead in
// playtime seconds, then ends.
class Bullet1031 : public BulletBase {
 public:
  float playtime = 0.25f;
  float centerz = 11.8f;
  std::unique_ptr<ConditionTime> mCondition1;
  float starttime = 0;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};

// As 1031; when it returns to its pool it leaves two bullets 3007 at the
// far end of its box, turned 90 degrees to either side.
class Bullet1042 : public Bullet1031 {
 protected:
  void OnInit() override;
};

// Stays put; its line fades on curve 100024 over `time` seconds and its
// colliders open a fifth of the way in.
class Bullet1069 : public BulletBase {
 public:
  float time = 1;
  float updatetime = 0;
  float percent = 0;
  engine::LineRenderer* line = nullptr;
  engine::Color color;
  float colora = 1;
  const engine::AnimationCurve* curve = nullptr;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};

// Flies its row's flight while its bar widens to maxWidth in maxtime
// seconds; the box is 0.4 wider than the bar.
class Bullet1076 : public BulletBase {
 public:
  void SetBoxX(float w);

  engine::Transform* line = nullptr;
  engine::Transform* ball_left = nullptr;
  engine::Transform* ball_right = nullptr;
  float boxx = 0;
  float maxtime = 1;
  float currenttime = 0;
  float maxWidth = 2;

 protected:
  void OnInit() override;
  void OnUpdate() override;

 private:
  bool nodesFound_ = false;
};

// As 1076, the bullet turning 5 degrees about the vertical per step.
class Bullet1093 : public Bullet1076 {
 protected:
  void OnUpdate() override;
};

// Stays put and ends runTime seconds after its Init.
class Bullet1111 : public BulletBase {
 public:
  float startTime = 0;
  float runTime = 0.3f;
  bool needRun = false;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};

// As 1111 for 2.5 s, keeping its colliders' own sizes.
class Bullet1115 : public Bullet1111 {
 public:
  Bullet1115() { runTime = 2.5f; }
  void UpdateBoxColloder(engine::Vector3) override {}
};

// Stays put and sweeps 200 degrees across the shooter's facing in 0.5 s,
// then ends.
class Bullet1114 : public BulletBase {
 public:
  float angleNum = 0;
  float angleSpeed = 0;
  float startAngle = 0;
  float endAngle = 0;
  float targetAngle = 0;
  float startTime = 0;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};
