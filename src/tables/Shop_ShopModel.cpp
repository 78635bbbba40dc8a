/*
 * Turns the Price of a gold pack row into a whole number that fits an int.
 */
#include "tables/Shop_ShopModel.h"

#include <cmath>
#include <limits>

namespace TableTool {

Shop_ShopModel::Shop_ShopModel() { Initialise(); }

int Shop_ShopModel::get_buy_gold_diamond(int index) const {
  // The unsigned cast makes a negative index huge, so one comparison rejects both ends.
  if (static_cast<unsigned>(index) > 2u) return 0;
  const Shop_Shop* row = GetBeanById(101 + index);
  if (!row) return 0;
  const float price = row->Price;
  // Casting NaN or an out-of-range float to int is undefined, so these cases are settled before
  // the cast.
  if (std::isnan(price)) return 0;
  if (price >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (price <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(price);
}

}  // namespace TableTool
