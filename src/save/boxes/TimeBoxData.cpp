/*
 * Keeps the openings and time stamps of the diamond boxes and sizes the shop's gold packs from the
 * owner's harvest rate. Init has to put the boxes in the list before the setters can work, because
 * a setter that finds no entry returns without a change. After a change the setters call Refresh,
 * and count changes also notify the shop's red mark.
 */
#include "save/boxes/TimeBoxData.h"

#include <algorithm>
#include <string>

#include "framework/startup/GameDebugger.h"

// Only a gain without `over` is held to 0 .. maxcount. With maxcount 1 and count 1, a change of 1
// leaves 1, or gives 2 when `over` is set; a spend is applied unclamped.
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

void LocalSaveParts::TimeBoxData::OnRefresh() { ProgressLink::Get().markMain(); }

void LocalSaveParts::TimeBoxData::Init() {
  // Adds just the missing boxes, so loaded counts and times survive a repeated call.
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

const LocalSaveParts::TimeBoxData::TimeBoxOne* LocalSaveParts::TimeBoxData::Get(int32_t type) const {
  auto it = list.find(type);
  return it == list.end() ? nullptr : &it->second;
}

void LocalSaveParts::TimeBoxData::SetTime(int32_t type, int64_t time) {
  TimeBoxOne* box = Get(type);
  if (!box) return;
  box->time = time;
  const char* name = TypeName(type);
  // A type without a name is logged by number, since a std::string must not be built from null.
  GameDebugger::Log(std::string("SetTime ") + (name ? std::string(name) : std::to_string(type)) + " time -> " +
                    std::to_string(time));
  Refresh();
}

void LocalSaveParts::TimeBoxData::SetCount(int32_t type, int32_t count) {
  TimeBoxOne* box = Get(type);
  if (!box) return;
  box->SetCount(count);
  UpdateRedNode(type);
  Refresh();
}

void LocalSaveParts::TimeBoxData::UpdateCount(int32_t type, int32_t change, bool over) {
  TimeBoxOne* box = Get(type);
  if (!box) return;
  box->UpdateCount(change, over);
  UpdateRedNode(type);
  Refresh();
}

void LocalSaveParts::TimeBoxData::UpdateRedNode(int32_t type) {
  if (type == BoxChoose_DiamondNormal || type == BoxChoose_DiamondLarge)
    ProgressLink::Get().notify("MainUI_ShopRedCountUpdate");
}

int32_t LocalSaveParts::ShopLocal::get_gold_time(int32_t index) { return index >= 0 && index <= 2 ? mTimes[index] : 0; }

int64_t LocalSaveParts::ShopLocal::get_buy_golds(int32_t index) const {
  if (index < 0 || index > 2) return 0;
  if (!owner) return 0;
  // Widened before multiplying: 100 gold a minute at index 1 gives 100 * 24 * 60 = 144000.
  return int64_t{owner->Card_GetHarvestGold()} * mTimes[index] * 60;
}
