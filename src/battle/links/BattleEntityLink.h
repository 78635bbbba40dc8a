// The battle's narrow link to the entities and their controllers
// (subsystems 4 and 5) until they land: the facts about an entity that the
// team rules read, the hero of the running battle, and the stick
// subscriptions of the hero's move and attack controllers. Entities are
// passed as opaque handles (the entity's scene object). The entities fill
// the hooks when they install; the defaults know no entity. (An entity's
// kind the battle reads from the entity itself.)
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BattleEntityLink {
 public:
  enum class HeroDisplay { Gold, Crystal, Integral };

  struct Hooks {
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

    // ---- Shots and lines of sight ----
    // The nearest findable target of an entity within the hero's range.
    std::function<engine::GameObject*(engine::GameObject*)> FindTarget;
    // The entity's model node and its muzzle node (the body's LeftBullet),
    // null when it has none.
    std::function<engine::Transform*(engine::GameObject*)> ModelNode;
    std::function<engine::Transform*(engine::GameObject*)> MuzzleNode;
    // The entity's body is shown.
    std::function<bool(engine::GameObject*)> GetMeshShow;
    // Stores whether the hero can hit the entity now.
    std::function<void(engine::GameObject*, bool)> SetCanHit;
    // The entity's collider radius.
    std::function<float(engine::GameObject*)> GetCollidersSize;

    // ---- The hero's active skill ----
    // The hero carries a buff of that id.
    std::function<bool(int)> HeroHasBuff;
    // A named attribute of the hero ("activeSkillEnergyAddPercent",
    // "activeSkillTime", "activeSkillInitialValuePercent"); 0 without a hero.
    std::function<double(const std::string&)> HeroAttribute;
    // The current hero's role id and that role's active skill id.
    std::function<int()> CurrentRoleId;
    std::function<int(int)> ActiveSkillIdByRole;
    // Installs a skill on the hero with no arguments.
    std::function<void(int)> HeroAddSkill;
    // Raises the hero's skill-executed event when it has subscribers.
    std::function<void()> HeroSkillExcuted;
    // Gives the hero's drone the weapon of an equipment id.
    std::function<void(int)> HeroCallAutoEquip;
    // Registers a skill-spawned object of an owner once (count, arguments)
    // with the skills' attribute goods.
    std::function<void(engine::GameObject*, engine::GameObject*, int, const std::vector<float>&)> AddAttrGoods;
  };
  static Hooks& Get();
  static void Reset();
};
