/*
 * Builds drop records from a kind and payload, and formats records as text for messages. The
 * constructor derives the pickup id with a switch over the kind and stores kind and payload only
 * after that succeeds. The name helpers fall back to the number for values they do not know, so
 * formatting works for unexpected ids too.
 */
#include "maps/BattleDropData.h"

#include <array>
#include <string_view>
#include <utility>

#include "framework/links/SdkManager.h"

namespace {
std::string TypeName(FoodType t) {
  switch (t) {
    case FoodType::eNone:
      return "0";
    case FoodType::eHP:
      return "eHP";
    case FoodType::eGold:
      return "eGold";
    case FoodType::eExp:
      return "eExp";
    case FoodType::eEquip:
      return "eEquip";
    case FoodType::eSurvivorGold:
      return "eSurvivorGold";
    case FoodType::eSurvivorProp:
      return "eSurvivorProp";
  }
  return std::to_string(static_cast<int32_t>(t));
}

// Scans a table keyed by the numeric id. eNone has no entry, so it prints as "0", the same text
// TypeName gives for its own eNone.
std::string ChildName(FoodOneType c) {
  static constexpr std::array<std::pair<int32_t, std::string_view>, 24> kNames{{
      {2101, "eGold01"},
      {2102, "eGold02"},
      {2103, "eGold03"},
      {2104, "eGold04"},
      {2105, "eGold05"},
      {2106, "eGold06"},
      {3001, "eExp01"},
      {3002, "eExp02"},
      {3003, "eSurvivorGold01"},
      {3004, "eSurvivorGold02"},
      {3005, "eSurvivorGold03"},
      {3006, "eSurvivorBlood"},
      {3009, "eSurvivorBossChou"},
      {3101, "eSurvivorBomb01"},
      {3201, "eSurvivorAgentia01"},
      {3202, "eSurvivorAgentia02"},
      {3203, "eSurvivorAgentia03"},
      {3204, "eSurvivorAgentia04"},
      {3205, "eSurvivorAgentia05"},
      {3206, "eSurvivorAgentia06"},
      {3501, "eCrystal01"},
      {3502, "eCrystal02"},
      {3503, "eCrystal03"},
      {4001, "eHP0020"},
  }};
  const auto value = static_cast<int32_t>(c);
  for (const auto& [v, name] : kNames)
    if (v == value) return std::string(name);
  return std::to_string(value);
}
}  // namespace

std::string BattleDropData::ToString() const {
  // Stays empty for a record without a payload; an equip item is shown by its EquipID alone. Gold
  // with an amount of 50 reads "FoodType:eGold FoodOneType:eGold02 data:50".
  std::string payload;
  if (const int32_t* v = std::get_if<int32_t>(&data))
    payload = std::to_string(*v);
  else if (const auto* e = std::get_if<LocalSaveParts::EquipOne>(&data))
    payload = std::to_string(e->EquipID);
  return "FoodType:" + TypeName(type) + " FoodOneType:" + ChildName(childtype) + " data:" + payload;
}

BattleDropData::BattleDropData(FoodType t, Data d) {
  // Reads the parameter, so it has to be called before d is moved from at the end. A payload that
  // is not an integer counts as 0 and gets the smallest coin.
  const auto amountOf = [&d] {
    const int32_t* v = std::get_if<int32_t>(&d);
    return v ? *v : 0;
  };
  switch (t) {
    case FoodType::eGold: {
      const int32_t amount = amountOf();
      // 9 gives eGold01, 10 gives eGold02, 100 gives eGold03, and 1000 or more gives eGold04.
      childtype = amount < 10     ? FoodOneType::eGold01
                  : amount < 100  ? FoodOneType::eGold02
                  : amount < 1000 ? FoodOneType::eGold03
                                  : FoodOneType::eGold04;
      break;
    }
    case FoodType::eEquip:
    case FoodType::eSurvivorProp:
      childtype = FoodOneType::eGold01;
      break;
    case FoodType::eSurvivorGold: {
      const int32_t amount = amountOf();
      // 1 gives the first id, 2 to 5 the second, 6 and above the third.
      childtype = amount < 2    ? FoodOneType::eSurvivorGold01
                  : amount <= 5 ? FoodOneType::eSurvivorGold02
                                : FoodOneType::eSurvivorGold03;
      break;
    }
    default:
      Zek::link::SdkManager::Bugly_Report("GameData.BattleDropData",
                                          "new BattleDropData type[" + TypeName(t) + "] is error!");
      // Returning here skips the assignments below, so type, childtype and data keep their empty
      // defaults.
      return;
  }
  type = t;
  data = std::move(d);
}
