// The hero's automatic attack's narrow link to the battle, the UI root and
// the scripts. Each hook has a safe default so that the attack
// works on its own; the battle and the weapons fill them when they install.
// Reset() restores the defaults.
#pragma once

#include <functional>

#include "platform/core/Event.h"
#include "platform/script/LuaRef.h"

class EntityBase;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class HeroAttackLink {
 public:
  struct Hooks {
    // The run's challenge allows attacking; the run record's answer by
    // default (true outside challenges).
    std::function<bool()> AttackEnable;
    // The battle's stealth switch; GameLogic's by default.
    std::function<bool()> Stealth;
    // The owner can hit the target; the registry's line test by default.
    std::function<bool(EntityBase& owner, EntityBase& target)> GetCanHit;
    // The nearest suitable enemy in view within the hero's attack range; the
    // registry's answer by default.
    std::function<EntityBase*(EntityBase& owner)> FindTargetInCamera;
    // The UI root the markers wait under; the scene's "UIRoot" by default.
    std::function<engine::GameObject*()> UIRoot;
    // The node of a script HP bar that carries the red marker; by default the
    // scripts' answer to {"funcid":14}.
    std::function<engine::Transform*(const engine::LuaRef& bar)> HpBarNode;
  };
  static Hooks& Get();
  static void Reset();
  // Raised by the run when a room is built.
  static engine::Event<>& OnGotoNextRoom();
};
