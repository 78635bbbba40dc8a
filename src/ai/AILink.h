// The AI's link to the creation of summoned, split and spawned monsters.
// The defaults reach the running battle's map builder and do nothing
// outside a battle; tests may fill any hook. Reset() restores the defaults.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/MathTypes.h"

class EntityBase;
namespace engine {
class GameObject;
}

class AILink {
 public:
  struct Hooks {
    // Creates a summoned monster / a split child; null when none was made.
    std::function<EntityBase*(int32_t classId, float x, float z, bool isReuse)> CreateEntityCall;
    std::function<EntityBase*(EntityBase* parent, int32_t classId, float x, float z, bool isReuse)> CreateDivideEntity;
    // Creates a monster of the id on the room cell of the point (reused from
    // the entity pool); null when none was made.
    std::function<EntityBase*(int32_t classId, engine::Vector3 position)> CreateEntityAt;
  };
  static Hooks& Get();
  static void Reset();
};
