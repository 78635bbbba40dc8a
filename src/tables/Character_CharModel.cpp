#include "tables/Character_CharModel.h"

#include "tables/TableSource.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Weapon_weaponModel.h"

namespace TableTool {

Character_CharModel::Character_CharModel() { Initialise(); }

std::string Character_CharModel::RefusedRow(const Character_Char& row) const {
  // The weapons are those of the content the table was read from; rows
  // served on their own (a test's) have no weapon table to answer to.
  if (TableSource::ContentRoot().empty()) return {};
  const Weapon_weaponModel* weapons = LocalModelManager::Instance().Weapon_weapon();
  auto armed = [weapons](int32_t id) { return weapons != nullptr && weapons->GetBeanById(id) != nullptr; };
  const std::string who = "character " + std::to_string(row.CharID);
  if (row.WeaponID != 0 && !armed(row.WeaponID))
    return who + ", column WeaponID: weapon " + std::to_string(row.WeaponID) + " has no Weapon_weapon row";
  for (const int32_t id : row.WeaponIdList())
    if (id != 0 && !armed(id))
      return who + ", column WeaponIds: weapon " + std::to_string(id) + " has no Weapon_weapon row";
  return {};
}

}  // namespace TableTool
