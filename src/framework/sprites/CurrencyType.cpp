/*
 * Turns a currency value into text: a fixed name for the listed values, a built name for one band
 * of numbers and the plain number for the rest, so the result is never empty.
 */
#include "framework/sprites/CurrencyType.h"

std::string CurrencyTypeName(CurrencyType type) {
  const int32_t v = static_cast<int32_t>(type);
  switch (type) {
    case CurrencyType::Gold:
      return "Gold";
    case CurrencyType::Diamond:
      return "Diamond";
    case CurrencyType::Key:
      return "Key";
    case CurrencyType::Reborn:
      return "Reborn";
    case CurrencyType::DiamondBoxNormal:
      return "DiamondBoxNormal";
    case CurrencyType::DiamondBoxLarge:
      return "DiamondBoxLarge";
    case CurrencyType::EquipExp_Random:
      return "EquipExp_Random";
    case CurrencyType::Free_Ad:
      return "Free_Ad";
    case CurrencyType::LevelExp:
      return "LevelExp";
    case CurrencyType::BattleGold:
      return "BattleGold";
    case CurrencyType::BattleDiamond:
      return "BattleDiamond";
    default:
      break;
  }
  // The switch comes first, so a listed value keeps its own name. An unlisted 103 gives
  // "Equip_Random_Quality_3" and an unlisted 109 gives "109".
  if (v >= 101 && v <= 108) return "Equip_Random_Quality_" + std::to_string(v - 100);
  return std::to_string(v);
}
