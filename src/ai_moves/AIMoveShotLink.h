// AIMoveShotLink: the two bullets of the moves that need more than a plain
// shot: one aimed at a target as it is made, and one held in the entity's
// left hand so it travels with the body. The defaults make them through the
// bullet layer; tests replace them. Reset() restores the defaults.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/MathTypes.h"

class EntityBase;

class AIMoveShotLink {
 public:
  struct Hooks {
    // A bullet of the entity at a point, unrotated, homing on the target.
    std::function<void(EntityBase* entity, int32_t bulletId, engine::Vector3 at, EntityBase* target)> CreateAimedBullet;
    // A bullet of the entity with a fresh shot record, attached to the
    // left-weapon node of its body.
    std::function<void(EntityBase* entity, int32_t bulletId)> CreateHeldBullet;
  };
  static Hooks& Get();
  static void Reset();
};
