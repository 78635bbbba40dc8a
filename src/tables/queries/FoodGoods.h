// The per-row parsed attribute lists of the food table "Goods_food": each
// row's `Values` parsed once on first use and kept beside the row, and their
// application, in order, to whatever takes the food. The entity side is
// handed in as the function that applies one attribute.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "tables/generated/Goods_food.h"
#include "tables/queries/GoodsData.h"

namespace TableTool {

class FoodGoods {
 public:
  using GoodData = GoodsData::GoodData;
  using Apply = std::function<void(const GoodData&)>;

  static int32_t GetSymbol(std::string_view symbol) { return GoodsData::GetSymbol(symbol); }

  // Parses `Values` into the row's list when the list is empty.
  static void DealGoodsData(const Goods_food& row);
  // Applies every parsed attribute of the row, in order.
  static void DeadGoods(const Goods_food& row, const Apply& apply);
  // Parses when needed, then applies.
  static void GetGoods(const Goods_food& row, const Apply& apply);
  // Parses `Values` again (a caller rewrote an entry), then applies.
  static void GetGoodsForCustomGold(const Goods_food& row, const Apply& apply);
  // Applies one attribute string.
  static void GetAttribute(std::string_view attribute, const Apply& apply);

  // The row's parsed list (empty before its first use).
  static const std::vector<GoodData>& Parsed(const Goods_food& row);
  // Forgets every parsed list (tests, a table reload).
  static void Reset();

 private:
  static std::map<int32_t, std::vector<GoodData>>& Lists();
};

}  // namespace TableTool
