// The weapon table by WeaponID. A row is refused when it loads if its flight
// could never end, or, for a table read from a content root, if that content
// has no object template for its bullet: no shooter is then armed with a
// weapon the bullet framework would refuse in play.
#pragma once

#include <string>

#include "tables/generated/Weapon_weaponModelBase.h"

namespace TableTool {

class Weapon_weaponModel final : public Weapon_weaponModelBase {
 public:
  Weapon_weaponModel();

  std::string RefusedRow(const Weapon_weapon& row) const override;
};

}  // namespace TableTool
