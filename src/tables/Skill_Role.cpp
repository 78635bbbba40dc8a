/*
 * Copies a skill record by its columns and picks the energy need afresh at each call.
 */
#include "tables/Skill_Role.h"

#include "tables/TableLinks.h"

namespace TableTool {

std::unique_ptr<Skill_Role> Skill_Role::Copy() const {
  auto copy = std::make_unique<Skill_Role>();
  CopyColumnsTo(*copy);
  return copy;
}

int Skill_Role::GetEnergy() const { return TableLinks::IsEnterSurvivor() ? SurvivorEnergy : energy; }

}  // namespace TableTool
