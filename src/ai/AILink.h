// The AI's link to the room services it acts through: summon spots and the
// room grid, the creation of summoned and split monsters, effects, bullets,
// preloading, the crowd agents, the weapon's attack-end notice and the aim
// lines. The defaults reach the battle's map builder, pools and preloading,
// the weapons and their aim lines where they exist and otherwise do nothing;
// moves come from the moves' registry by class name; tests may fill any hook.
// Reset() restores the defaults.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/actions/ActionBasic.h"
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
    // Takes the entity out of the battle.
    std::function<void(EntityBase* entity)> RemoveFromBattle;
    // Creates a monster of the id on the room cell of the point (reused from
    // the entity pool); null when none was made.
    std::function<EntityBase*(int32_t classId, engine::Vector3 position)> CreateEntityAt;
  };
  static Hooks& Get();
  static void Reset();
};
