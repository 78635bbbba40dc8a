// The in-run drop record: one pickup to be spawned, with its kind, its
// pickup id (naming both the object template "Game/Food/" + id and the
// Goods_food row) and its payload. Every producer of floor pickups builds
// lists of these.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "save/equip/EquipOne.h"

// The kind of a drop.
enum class FoodType : int32_t {
  eNone = 0,
  eHP = 101,
  eGold = 102,
  eExp = 103,
  eEquip = 104,
  eSurvivorGold = 105,
  eSurvivorProp = 106,
};

// The pickup id.
enum class FoodOneType : int32_t {
  eNone = 0,
  eGold01 = 2101,
  eGold02 = 2102,
  eGold03 = 2103,
  eGold04 = 2104,
  eGold05 = 2105,
  eGold06 = 2106,
  eExp01 = 3001,
  eExp02 = 3002,
  eSurvivorGold01 = 3003,
  eSurvivorGold02 = 3004,
  eSurvivorGold03 = 3005,
  eSurvivorBlood = 3006,
  eSurvivorBossChou = 3009,
  eSurvivorBomb01 = 3101,
  eSurvivorAgentia01 = 3201,
  eSurvivorAgentia02 = 3202,
  eSurvivorAgentia03 = 3203,
  eSurvivorAgentia04 = 3204,
  eSurvivorAgentia05 = 3205,
  eSurvivorAgentia06 = 3206,
  eCrystal01 = 3501,
  eCrystal02 = 3502,
  eCrystal03 = 3503,
  eHP0020 = 4001,
};

class BattleDropData {
 public:
  // No payload, a boxed integer, or a bag item.
  using Data = std::variant<std::monostate, int32_t, LocalSaveParts::EquipOne>;

  BattleDropData() = default;
  // Picks the pickup id from the kind and, for coins, the amount; any kind
  // but eGold, eEquip, eSurvivorGold and eSurvivorProp is reported and
  // leaves the record empty.
  BattleDropData(FoodType t, Data d);
  BattleDropData(FoodType t, FoodOneType child, Data d) { Init(t, child, std::move(d)); }
  void Init(FoodType t, FoodOneType child, Data d) {
    type = t;
    childtype = child;
    data = std::move(d);
  }

  // The boxed integer, 0 for another payload.
  int32_t IntData() const {
    const int32_t* v = std::get_if<int32_t>(&data);
    return v ? *v : 0;
  }

  // "FoodType:{0} FoodOneType:{1} data:{2}".
  std::string ToString() const;

  FoodType type = FoodType::eNone;
  FoodOneType childtype = FoodOneType::eNone;
  Data data;
};
