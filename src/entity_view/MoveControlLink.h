// The move controllers' narrow link to the battle, the rooms, the sound and
// the hero: each hook has a safe default so that a controller works on its
// own; the subsystems fill them when they install. Reset() restores them.
#pragma once

#include <functional>

#include "entity_view/JoyData.h"
#include "platform/core/MathTypes.h"

class EntityBase;
namespace engine {
class GameObject;
}

class MoveControlLink {
 public:
  struct Hooks {
    // The per-run service holder exists; motion stops while it does not.
    // True by default.
    std::function<bool()> HasRunHolder;
    // The battle's running flag, and the walk sound; nothing by default.
    std::function<void()> SetRunning;
    std::function<void()> PlayWalk;
    std::function<void()> StopWalk;
    // The room sequencer hears that the player moved; nothing by default.
    std::function<void()> PlayerMove;
    // The hero's move callbacks; nothing by default.
    std::function<void(EntityBase&)> DoMoveStart;
    std::function<void(EntityBase&, const JoyData&)> DoMoving;
    std::function<void(EntityBase&)> DoMoveEnd;
    // The hero's foot direction object, or none (the default).
    std::function<engine::GameObject*(EntityBase&)> FootDirection;
    // Moves the entity by the step; by default the entity's own relative
    // move (none while stunned; a forced-move target is landed on).
    std::function<void(EntityBase&, engine::Vector3)> SelfMoveBy;
    // The engine's smoothed frame time; the frame time by default.
    std::function<float()> SmoothDeltaTime;
  };
  static Hooks& Get();
  static void Reset();
};
