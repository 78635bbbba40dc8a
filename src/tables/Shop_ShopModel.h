// The shop entries by ID, with the diamond price of the three gold packs.
#pragma once

#include "tables/generated/Shop_ShopModelBase.h"

namespace TableTool {

class Shop_ShopModel final : public Shop_ShopModelBase {
 public:
  Shop_ShopModel();

  // The Price of gold pack `index` (rows 101 to 103) truncated toward zero;
  // 0 for an index outside 0 to 2 or a missing row.
  int get_buy_gold_diamond(int index) const;
};

}  // namespace TableTool
