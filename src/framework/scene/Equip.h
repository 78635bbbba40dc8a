// One piece of equipment as the server lists it for a hero.
#pragma once

#include <cstdint>
#include <string>

struct Equip {
  std::string UniqueID;
  int32_t EquipID = 0;
  std::string RowID;
  int32_t EquipLevel = 0;
  int32_t Location = 0;
};
