/*
 * Sets rotations outright each frame from stored or constant values, so nothing is read back from
 * the transform after startup.
 */
#include "framework/visual/RotationHelpers.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void Rot_01::Start() {
  t += engine::Time::deltaTime();
  startRotation = transform()->eulerAngles();
}

void Rot_01::Update() {
  t += engine::Time::deltaTime();
  tt = t - Delay;
  // Progress is clamped to 0..1: with Delay 1, life 2 and rot_2 -360, t = 2 gives 0.5, a turn of
  // -180. A life of 0 jumps straight to the end.
  const float k = life > 0 ? std::clamp(tt / life, 0.0f, 1.0f) : (tt >= 0 ? 1.0f : 0.0f);
  transform()->SetEulerAngles(engine::Vector3{startRotation.x, startRotation.y + rot_2 * k, startRotation.z});
}

void Rotate::Start() { angle = transform()->eulerAngles(); }

void Rotate::Update() {
  angle.y += 100 * engine::Time::deltaTime();
  transform()->SetEulerAngles(angle);
}

void RotationLock::Awake() { initialRotation = transform()->rotation(); }
void RotationLock::LateUpdate() { transform()->SetRotation(initialRotation); }

void TargetRedCtrl::Update() { transform()->SetRotation(engine::Quaternion{}); }
