#include "skills/SuperSkillBase.h"

#include <string>

std::unique_ptr<SuperSkillBase> SuperSkillBase::Make(int32_t id) {
  const std::string name = "SuperSkill" + std::to_string(id);
  const Registry& registry = Registry::Instance();
  return registry.Contains(name) ? registry.Create(name) : nullptr;
}
