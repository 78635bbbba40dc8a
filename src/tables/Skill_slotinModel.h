// The level-up skill pool. Its file is switchable: "Skill_slotin", or the
// survivor and secret-world variants with the same columns, read into
// Skill_slotin records.
#pragma once

#include <string>

#include "tables/generated/Skill_slotinModelBase.h"

namespace TableTool {

class Skill_slotinModel final : public Skill_slotinModelBase {
 public:
  Skill_slotinModel();

  std::string Filename() const override { return _currentFilename; }
  // Switches to another file: empties the model and loads and indexes it.
  void ChangeFilename(const std::string& filename);

 private:
  std::string _currentFilename = "Skill_slotin";
};

}  // namespace TableTool
