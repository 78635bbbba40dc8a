// SkillHelper: lookups of the run's hero role, a role's talents and its
// active skill, the scene's entity registry, the hero, the reading of skill
// arguments, the placing of effect looks, and the skills' bug report.
// Static and stateless; one shared instance exists for callers that want an
// object.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

class EntityBase;
class EntityManager;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TableTool {
class Fx_fx;
class Role_talent;
}  // namespace TableTool

class SkillHelper {
 public:
  static SkillHelper& Instance();

  // The rows of that role, numbered 0, 1, 2 ... in list order.
  static std::map<int32_t, const TableTool::Role_talent*> GetGoodsDic(
      const std::vector<const TableTool::Role_talent*>& list, int32_t roleId);
  // The run's hero role; the default role outside a run.
  static int32_t GetCurrentRoleId();
  // The skillID of the role's Skill_Role row; 0 (a skill id with no row,
  // which installs nothing) when the role has none.
  static int32_t GetActiveSkillIdByRoleId(int32_t roleId);
  // The scene's entity registry (the object "EntityManager"); none outside a
  // battle.
  static EntityManager* Registry();
  // The entity a body belongs to: the registry's answer (cached per body),
  // or without a registry the nearest entity on the body or its parents.
  static EntityBase* GetEntityByChild(engine::GameObject* body);
  // A design-data error of a skill: a warning line and the services' bug
  // report, unforced.
  static void ReportBug(std::string_view name, std::string_view message);

  // The battle's hero (GameLogic::Self as an entity); none outside a run.
  static EntityBase* Hero();
  // A skill or effect argument as a number; `fallback` when the text is not
  // one. An integer read of a decimal text takes its whole part.
  static float ArgFloat(std::string_view text, float fallback);
  static int32_t ArgInt(std::string_view text, int32_t fallback);
  // Skill argument k of the effect `className` (null when missing) read into
  // `out`; a missing or unreadable one is reported and leaves `out` as it was.
  static bool ReadArg(std::string_view className, const std::string* text, size_t k, float& out);
  static bool ReadArg(std::string_view className, const std::string* text, size_t k, int32_t& out);
  static bool ReadArg(std::string_view className, const std::string* text, size_t k, int64_t& out);

  // The pooled look of that effect row under `parent`: at its origin (on
  // the HP bar's node, at its anchor), unturned and at scale one. None
  // without a row, a parent or an object.
  static engine::Ref<engine::GameObject> PutEffect(const TableTool::Fx_fx* row, engine::Transform* parent);
  // The look of effect `fxId` on the entity's body node its row names.
  static engine::Ref<engine::GameObject> PutEffectOn(EntityBase* entity, int32_t fxId);
  // The node of the HP bar, an interface node.
  static constexpr int32_t kHpBarNode = 7;
};
