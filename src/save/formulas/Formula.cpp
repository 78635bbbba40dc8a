/*
 * Turns integer game figures into a defence ratio and a diamond price, the one-argument
 * GetNeedDiamond gathering pack gold from the save and prices from the shop table before the array
 * version does the arithmetic.
 */
#include "save/formulas/Formula.h"

#include "save/LocalSave.h"

#include "framework/util/MathZek.h"
#include "save/LocalSaveParts.h"
#include "save/boxes/TimeBoxData.h"
#include "tables/QueryTables.h"
#include "tables/Shop_ShopModel.h"

namespace Zek::Util {

float Formula::GetDefence(int64_t defence, int64_t standardDefence) {
  const int64_t sum = defence + standardDefence + 100;
  if (sum <= 0) return 0;
  return static_cast<float>(defence) / static_cast<float>(sum);
}

int32_t Formula::GetNeedDiamond(int64_t gold, const std::array<int64_t, 3>& g, const std::array<int32_t, 3>& p) {
  const float a = static_cast<float>(g[0]), b = static_cast<float>(g[1]), c = static_cast<float>(g[2]);
  const float d = static_cast<float>(p[0]), e = static_cast<float>(p[1]), f = static_cast<float>(p[2]);
  const float x = static_cast<float>(gold);
  if (x <= a) return a > 0 ? MathZek::CeilToInt(x / a * d) : p[0];
  // Only the part above the first pack is rounded up: with packs of 100, 500 and 1000 gold priced
  // 10, 40 and 70, 300 gold costs 10 + ceil(200 / 400 * 30) = 25.
  if (x <= b) return b > a ? p[0] + MathZek::CeilToInt((x - a) / (b - a) * (e - d)) : p[1];
  // Has no upper limit: past the third pack the last slope goes on, so with the same packs 1500
  // gold costs 40 + ceil(1000 / 500 * 30) = 100.
  return c > b ? p[1] + MathZek::CeilToInt((x - b) / (c - b) * (f - e)) : p[2];
}

int32_t Formula::GetNeedDiamond(int64_t gold) {
  LocalSaveParts* parts = LocalSave::HasInstance() ? &LocalSave::Instance() : nullptr;
  if (!parts) return 0;
  auto* shop = TableTool::QueryTables::Get().Shop_Shop();
  std::array<int64_t, 3> golds{};
  std::array<int32_t, 3> prices{};
  for (int i = 0; i < 3; ++i) {
    golds[static_cast<size_t>(i)] = parts->mShop->get_buy_golds(i);
    prices[static_cast<size_t>(i)] = shop->get_buy_gold_diamond(i);
  }
  return GetNeedDiamond(gold, golds, prices);
}

}  // namespace Zek::Util
