/*
 * Loads the pool on construction and again on each ChangeFilename call, even for the same name.
 */
#include "tables/Skill_slotinModel.h"

namespace TableTool {

Skill_slotinModel::Skill_slotinModel() { Initialise(); }

void Skill_slotinModel::ChangeFilename(const std::string& filename) {
  // Set before the reload, because Filename() returns this member.
  _currentFilename = filename;
  CleanAllList();
  Initialise();
}

}  // namespace TableTool
