/*
 * Keeps one parsed attribute list per GoodID in a static map and passes its records to the
 * caller's function. GetGoods parses and then applies, while DeadGoods alone applies only what an
 * earlier call has parsed.
 */
#include "tables/queries/FoodGoods.h"

namespace TableTool {

std::map<int32_t, std::vector<FoodGoods::GoodData>>& FoodGoods::Lists() {
  static std::map<int32_t, std::vector<GoodData>> lists;
  return lists;
}

void FoodGoods::DealGoodsData(const Goods_food& row) {
  std::vector<GoodData>& list = Lists()[row.GoodID];
  if (!list.empty()) return;
  for (const std::string& value : row.Values) list.push_back(GoodsData::GetGoodData(value));
}

void FoodGoods::DeadGoods(const Goods_food& row, const Apply& apply) {
  if (!apply) return;
  // A copy: applying may reach code that refills this row's list.
  const std::vector<GoodData> list = Lists()[row.GoodID];
  for (const GoodData& data : list) apply(data);
}

void FoodGoods::GetGoods(const Goods_food& row, const Apply& apply) {
  DealGoodsData(row);
  DeadGoods(row, apply);
}

void FoodGoods::GetGoodsForCustomGold(const Goods_food& row, const Apply& apply) {
  // DealGoodsData leaves a filled list alone, so without this clear the rewritten Values would be
  // ignored.
  Lists()[row.GoodID].clear();
  GetGoods(row, apply);
}

void FoodGoods::GetAttribute(std::string_view attribute, const Apply& apply) {
  if (apply) apply(GoodsData::GetGoodData(attribute));
}

// The reference follows later refills of the row and ends with Reset.
const std::vector<FoodGoods::GoodData>& FoodGoods::Parsed(const Goods_food& row) { return Lists()[row.GoodID]; }

void FoodGoods::Reset() { Lists().clear(); }

}  // namespace TableTool
