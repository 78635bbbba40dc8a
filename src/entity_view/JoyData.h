// JoyData: one stick record, from the on-screen stick or from an AI move:
// which stick, facing and travel directions, heading, deflection and the
// animation to play while moving. A value type, copied whole.
#pragma once

#include <cmath>
#include <string>

#include "platform/core/MathTypes.h"

struct JoyData {
  std::string name;                // "MoveJoy" or "AttackJoy"
  engine::Vector3 direction;       // facing; (x, 0, y * 1.23) from the touch stick
  engine::Vector3 _moveDirection;  // travel when it differs from the facing; zero otherwise
  float angle = 0;                 // heading of `direction` in degrees, 0 along +z, 90 along +x
  float length = 0;                // stick deflection in screen units
  int type = 0;                    // carried along unchanged
  std::string action;              // animation to play while moving ("Run")

  engine::Vector3 MoveDirection() const {
    return _moveDirection == engine::Vector3(0, 0, 0) ? direction : _moveDirection;
  }
  void UpdateDirectionByAngle(float a) {
    angle = a;
    const float r = a * 0.017453292f;
    direction.x = std::sin(r);
    direction.z = std::cos(r);
  }
  void Revert() {
    direction = -direction;
    angle = std::fmod(angle + 180.0f, 360.0f);
  }
};
