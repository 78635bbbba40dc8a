#include "save/boxes/TimeBoxData.h"

#include <algorithm>

namespace {
ProgressLink::Hooks& Services() { return ProgressLink::Get(); }
}  // namespace

void LocalSaveParts::TimeBoxData::TimeBoxOne::UpdateCount(int32_t change, bool over) {
  count += change;
  if (change > 0 && !over) count = std::clamp(count, 0, maxcount);
}

const char* LocalSaveParts::TimeBoxData::TypeName(int32_t type) {
  switch (type) {
    case BoxChoose_DiamondLarge:
      return "BoxChoose_DiamondLarge";
    case BoxChoose_DiamondNormal:
      return "BoxChoose_DiamondNormal";
    default:
      return nullptr;
  }
}

void LocalSaveParts::TimeBoxData::OnRefresh() { Services().markMain(); }

void LocalSaveParts::TimeBoxData::Init() {
  for (int32_t type : {BoxChoose_DiamondLarge, BoxChoose_DiamondNormal}) {
    if (!list.count(type)) {
      list[type] = TimeBoxOne{};
      Refresh();
    }
  }
}

LocalSaveParts::TimeBoxData::TimeBoxOne* LocalSaveParts::TimeBoxData::Get(int32_t type) {
  auto it = list.find(type);
  return it == list.end() ? nullptr : &it->second;
}

int32_t LocalSaveParts::ShopLocal::get_gold_time(int32_t index) { return index >= 0 && index <= 2 ? mTimes[index] : 0; }

int64_t LocalSaveParts::ShopLocal::get_buy_golds(int32_t index) const {
  if (index < 0 || index > 2) return 0;
  return int64_t{LocalSaveParts::Current()->Card_GetHarvestGold()} * mTimes[index] * 60;
}
