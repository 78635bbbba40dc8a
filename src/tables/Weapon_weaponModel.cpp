#include "tables/Weapon_weaponModel.h"

#include "tables/TableLinks.h"
#include "tables/TableSource.h"

namespace TableTool {

Weapon_weaponModel::Weapon_weaponModel() { Initialise(); }

std::string Weapon_weaponModel::RefusedRow(const Weapon_weapon& row) const {
  const std::string id = std::to_string(row.WeaponID);
  // One id names the weapon and its bullet: the row fires its own bullets,
  // made from the template of the content the table was read from.
  if (!TableSource::ContentRoot().empty() && !TableLinks::HasBulletTemplate(row.WeaponID))
    return "weapon " + id + ", column WeaponID: no bullet template Game/Bullet/Bullet" + id;
  if (std::string flight = row.FlightProblem(); !flight.empty()) return "weapon " + id + ", " + flight;
  return {};
}

}  // namespace TableTool
