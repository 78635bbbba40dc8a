// The card groups: base attributes and their growth per card level, and the
// display lines of an owned card's attributes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/generated/Skill_slotoutModelBase.h"

namespace TableTool {

class Skill_slotoutModel final : public Skill_slotoutModelBase {
 public:
  Skill_slotoutModel();

  // "{name} {sign} {value}" per base attribute of the card's group; empty
  // for a card without a group, and empty with a report when the base and
  // growth lists differ in length.
  std::vector<std::string> GetAttributes(int32_t cardId, int32_t level) const;
};

}  // namespace TableTool
