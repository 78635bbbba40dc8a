// The active skill of one hero, whose energy need depends on the battle kind.
#pragma once

#include <memory>

#include "tables/generated/Skill_RoleColumns.h"

namespace TableTool {

class Skill_Role final : public Skill_RoleColumns {
 public:
  std::unique_ptr<Skill_Role> Copy() const;
  // SurvivorEnergy during a survivor battle, else energy.
  int GetEnergy() const;
};

}  // namespace TableTool
