/*
 * Joins the saved equipment list with the wear slots into plain copies that callers may change
 * freely. Worn builds on Items, so both give an empty result without a save or its equipment part.
 */
#include "entities/HeroBag.h"

#include <algorithm>
#include <utility>

#include "save/LocalSave.h"
#include "save/LocalSaveParts.h"
#include "save/equip/EquipData.h"
#include "save/equip/EquipOne.h"

std::vector<HeroBagItem> HeroBag::Items() {
  std::vector<HeroBagItem> items;
  LocalSaveParts* save = LocalSave::HasInstance() ? &LocalSave::Instance() : nullptr;
  if (save == nullptr || save->mEquip == nullptr) return items;
  const auto& equip = *save->mEquip;
  for (const auto& one : equip.list) {
    // Location starts at 0 and becomes slot + 1 on a match, so slot 0 gives 1; an empty UniqueID
    // never counts as worn.
    HeroBagItem item{one.UniqueID, one.EquipID, one.RowID, one.Level, 0};
    for (std::size_t slot = 0; slot < equip.wears.size(); ++slot)
      if (equip.wears[slot].has_value() && *equip.wears[slot] == one.UniqueID && !one.UniqueID.empty())
        item.Location = static_cast<int32_t>(slot) + 1;
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<HeroBagItem> HeroBag::Worn() {
  std::vector<HeroBagItem> worn;
  for (HeroBagItem& item : Items())
    if (item.Location > 0) worn.push_back(std::move(item));
  std::stable_sort(worn.begin(), worn.end(),
                   [](const HeroBagItem& a, const HeroBagItem& b) { return a.Location < b.Location; });
  return worn;
}
