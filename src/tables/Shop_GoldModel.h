// Gold bought per diamond, by the player's progress: rows sorted by Level,
// each Price applying from its level on.
#pragma once

#include <cstdint>

#include "tables/generated/Shop_GoldModelBase.h"

namespace TableTool {

class Shop_GoldModel final : public Shop_GoldModelBase {
 public:
  Shop_GoldModel();

  // The Price of the last row between indices s and e whose Level is at
  // most `level` (binary search); the first row's Price below every row.
  int32_t GetGold(const BeanList& rows, int32_t level, int32_t s, int32_t e) const;
  // GetGold over all rows at the player's best layer. An empty table is
  // reported ("Shop_GoldModel_Extra") and gives 0.
  int32_t GetDiamond2Gold(int32_t maxLevel) const;
};

}  // namespace TableTool
