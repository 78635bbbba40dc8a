// AIMoveLink: what the moves ask of the bullet layer above them: landing
// bullets and the red warning circle of a leap. The defaults do nothing; the
// weapons fill the hooks. Reset() restores the defaults.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/MathTypes.h"

class EntityBase;

class AIMoveLink {
 public:
  struct Hooks {
    // Fires a bullet of the entity at a point and heading.
    std::function<void(EntityBase* entity, int32_t bulletId, engine::Vector3 position, float heading)> CreateBullet;
    // A red warning circle of a radius on the ground for a time.
    std::function<void(EntityBase* entity, engine::Vector3 position, float radius, float duration)> TipRedCircle;
  };
  static Hooks& Get();
  static void Reset();
};
