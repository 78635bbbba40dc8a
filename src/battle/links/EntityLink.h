// The battle's narrow link to the entities and their controllers
// (subsystems 4 and 5) until they land: the facts about an entity that the
// team rules read, the hero of the running battle, and the stick
// subscriptions of the hero's move and attack controllers. Entities are
// passed as opaque handles (the entity's scene object). The entities fill
// the hooks when they install; the defaults know no entity.
#pragma once

#include <functional>

namespace engine {
class GameObject;
}

class EntityLink {
 public:
  // Entity kinds the battle tells apart: hero 1, soldier 11 and boss 21 are
  // the entity table's codes; the entities map their pet and part-body kinds.
  enum class EntityType : int { Other = 0, Hero = 1, Soldier = 11, Boss = 21, Baby = 1001, PartBody = 1002 };

  enum class HeroDisplay { Gold, Crystal, Integral };

  struct Hooks {
    // The entity's kind.
    std::function<EntityType(const engine::GameObject*)> Type;
    // The entity is the player's hero.
    std::function<bool(const engine::GameObject*)> IsSelf;
    // The owning entity of a pet, part body or summoned monster, or null.
    std::function<engine::GameObject*(const engine::GameObject*)> Parent;
    // The hero of the running battle, or null.
    std::function<engine::GameObject*()> Self;
    // The hero's move and attack controllers join (true) or leave (false)
    // the on-screen stick; leaving also ends any move in progress as if the
    // stick had been released.
    std::function<void(engine::GameObject*, bool)> SetJoyEvents;
    // Marks one of the hero's displays for refresh (gold, crystals, the
    // active-skill energy); nothing without a hero.
    std::function<void(HeroDisplay)> MarkHeroDisplay;
  };
  static Hooks& Get();
  static void Reset();
};
