// The character table by CharID. For a table read from a content root, a row
// is refused when it loads if it arms the character with a weapon the weapon
// table does not hold (or refused).
#pragma once

#include <string>

#include "tables/generated/Character_CharModelBase.h"

namespace TableTool {

class Character_CharModel final : public Character_CharModelBase {
 public:
  Character_CharModel();

  std::string RefusedRow(const Character_Char& row) const override;
};

}  // namespace TableTool
