// Rotation helpers of effect templates: one backwards turn after a delay, a
// steady spin, a world rotation held against the parent, and an identity
// rotation each frame.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

class Rot_01 : public engine::Component {
 public:
  float Delay = 0;
  float life = 1;
  float rot_2 = -360;
  float t = 0, tt = 0;
  engine::Vector3 startRotation;
  void Start() override;
  void Update() override;
};

// Turns the y angle by 100 degrees per second of game time.
class Rotate : public engine::Component {
 public:
  engine::Vector3 angle;
  void Start() override;
  void Update() override;
};

class RotationLock : public engine::Component {
 public:
  engine::Quaternion initialRotation;
  void Awake() override;
  void LateUpdate() override;
};

class TargetRedCtrl : public engine::Component {
 public:
  void Update() override;
};
