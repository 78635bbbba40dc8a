// The skills subsystem's link to the battle services it calls but that live
// above or beside it (the buff command of the service point, the error
// reporter, the hero's worn skills, pet energy, the other-side query). Each
// hook has a working default so skills and buffs run on bare entities;
// Reset() restores the defaults (run at every engine reset).
// Install() fills the entity link's skill maker with SkillBase.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

class EntityBase;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SkillsLink {
 public:
  struct Hooks {
    // Lays a buff on the target with the source (may be none) and arguments:
    // by default the add-buff command handed to the target when it exists.
    std::function<void(EntityBase* target, EntityBase* source, int32_t buffId, std::optional<std::vector<float>> args)>
        SendBuff;
    // The error reporter's unforced bug report (name, message): by default the
    // tables' reporting hub, unforced, plus a warning line.
    std::function<void(std::string_view name, std::string_view message)> ReportBug;
    // The skill ids the hero wears (equipment and pets): by default the
    // hero's equipped-skill list.
    std::function<std::vector<int32_t>(EntityBase& hero)> EquipSkills;
    // The hero gains pet energy; nothing by default.
    std::function<void(EntityBase& hero, int32_t energy)> UpdateCurPetEnergy;
    // The live entities strictly within range of `self`, on its side or the
    // other: by default the registry object "EntityManager" when there is one.
    std::function<std::vector<EntityBase*>(EntityBase& self, float range, bool sameteam)> GetRoundSelfEntities;
    // The run's current hero role id; 0 by default.
    std::function<int32_t()> CurrentRoleId;
    // The owner makes a part body of that id at a point for a lifetime in
    // seconds, or refuses (its per-id cap): by default the owner's own
    // part-body maker.
    std::function<EntityBase*(EntityBase& owner, int32_t partId, engine::Vector3 at, float seconds)> CreatePartBody;
    // A skill hit without source: by default the hit command {no source,
    // value, source type eSkill} handed to the target when it lives.
    std::function<void(EntityBase* target, int64_t value)> SendHit_Skill;
    // The entity a body belongs to: by default the entity component on the
    // object or the nearest of its parents.
    std::function<EntityBase*(engine::GameObject* body)> GetEntityByChild;
    // Whether two entities are on one side: by default the registry's rule.
    std::function<bool(EntityBase& a, EntityBase& b)> IsSameTeam;
    // The nearest living enemy of `self` within range: by default the
    // registry object "EntityManager" when there is one.
    std::function<EntityBase*(EntityBase& self, float range)> GetNearEnemy;
    // Draws a pooled lightning object as a line from a node to an entity:
    // by default the object's lightning-line component, when it has one.
    std::function<void(engine::GameObject& line, engine::Transform* from, EntityBase& to)> LightningLine;
    // The rotating beam (bullet 1056) of an owner at a point with its range
    // and hit ratio, and its return to its pool; none and nothing by default.
    std::function<engine::Ref<engine::GameObject>(EntityBase& owner, engine::Vector3 at, float range, float hitratio)>
        CreateRotatingBeam;
    std::function<void(engine::Ref<engine::GameObject>)> RemoveRotatingBeam;
    // Makes the owner the pet's parent and hands the pet the effect's
    // add-state callback; nothing by default.
    std::function<void(EntityBase& pet, EntityBase& owner, std::function<void()> addBabyState)> BindBaby;
    // The registry takes a pet down: by default the registry object
    // "EntityManager" when there is one, else the pet's own tear-down.
    std::function<void(EntityBase& pet)> RemoveBaby;
  };
  // The hooks in use, holding the defaults until replaced.
  static Hooks& Get();
  // Back to the defaults.
  static void Reset();
  // Makes the entities' installers make skills of this subsystem (SkillBase);
  // done when the library is loaded and again at every engine reset.
  static void Install();
};
