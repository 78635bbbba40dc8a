/*
 * Keeps three views of worn items in step: the item list, the slot array that names items by
 * unique id, and the WearIndex inside the item. Loading and a server sync change the list first,
 * then repair the slots, then rebuild the merge counts and extend the list of materials that may
 * drop. Adding, removing and wearing call Refresh, and wear changes also run the registered
 * callbacks. Items lie by value in a vector, so a pointer from a lookup holds only until the list
 * changes.
 */
#include "save/equip/EquipData.h"

#include <algorithm>

#include "framework/links/SdkManager.h"
#include "framework/util/Utils.h"
#include "tables/QueryTables.h"
#include "tables/generated/Equip_equipModel.h"

using TableTool::QueryTables;

void LocalSaveParts::EquipData::OnRefresh() {
  bRefresh = true;
  ProgressLink::Get().markEquip();
}

void LocalSaveParts::EquipData::Init() {
  bRefresh = true;
  // Stored slots, even empty ones, mean the bag was set up before, so the starter weapon is not
  // given twice.
  if (!wears.empty()) {
    bInitWear = true;
  } else {
    wears.assign(EquipCount, std::nullopt);
    EquipOne starter;
    starter.EquipID = equipidd;
    starter.Level = 1;
    starter.Count = 1;
    starter.bNew = false;
    starter.UniqueID = Zek::Util::Utils::GenerateUUID();
    starter.owner = Owner();
    // EquipWear looks the item up in the list, so the starter must be added before it is worn.
    list.push_back(starter);
    EquipWear(starter, 0);
  }
  CheckWears();
  combine_refresh();
  for (const auto& item : list) Refresh_EquipExp_CanDrop(item);
  UpdateCallBack();
}

void LocalSaveParts::EquipData::Init(const std::vector<ServerItem>* serverList) {
  if (!serverList) return;
  invalids.clear();
  bRefresh = true;
  auto* table = QueryTables::Get().Equip_equip();
  for (const ServerItem& rec : *serverList) {
    // Row id 0 can be shared by several items, so it never identifies one and such a record goes
    // on to the equipment row check.
    if (EquipOne* same = rec.rowId != 0 ? get_by_rowid(rec.rowId) : nullptr) {
      same->EquipID = rec.equipId;
      same->Count = rec.fragment;
      same->Level = rec.level;
      continue;
    }
    const auto* row = table->GetBeanById(rec.equipId);
    if (!row) continue;
    EquipOne* held = nullptr;
    // A stackable item not matched by row id is matched by equipment id, so a local pile takes on
    // the server's row id instead of appearing twice. Its count is replaced, not added to: 7 held
    // and 5 sent give 5.
    if (row->Overlying != 0)
      for (auto& item : list)
        if (item.EquipID == rec.equipId) held = &item;
    if (held) {
      held->RowID = rec.rowId;
      held->Count = rec.fragment;
    } else {
      EquipOne item;
      item.UniqueID = Zek::Util::Utils::GenerateUUID();
      item.RowID = rec.rowId;
      item.EquipID = rec.equipId;
      item.Level = rec.level;
      item.Count = rec.fragment;
      item.bNew = false;
      item.owner = Owner();
      list.push_back(std::move(item));
    }
  }
  std::string lastMatched;
  // This runs after the merge, so items just added match too. Items whose row id is in no record
  // are listed as invalid.
  for (const auto& item : list) {
    const bool matched =
        std::any_of(serverList->begin(), serverList->end(), [&](const ServerItem& r) { return r.rowId == item.RowID; });
    if (matched)
      lastMatched = item.UniqueID;
    else
      invalids.push_back(item.UniqueID);
  }
  if (wears.empty()) wears.assign(EquipCount, std::nullopt);
  // Read before the removals, which empty the slot when its item goes; the one-record case needs
  // it to decide whether the surviving item is put on.
  const bool slot0Held = wears[0].has_value();
  const bool queueEmpty = ProgressLink::Get().requestQueueEmpty();
  // While requests wait, the invalid ids stay listed, so check_invalid can still remove those with
  // row id 0 before the next sync.
  if (queueEmpty) check_invalid_internal(true);
  // A one-record list removes everything else only once no request is
  // waiting: items bought or dropped offline (row id 0) are not yet known
  // to the server and must survive until their requests are answered.
  if (serverList->size() == 1 && queueEmpty) {
    check_invalid_internal(true);
    if (slot0Held) {
      if (EquipOne* kept = GetEquipByUniqueID(lastMatched)) {
        int32_t slot = -1;
        if (Owner() && Owner()->Equip_GetCanWearIndex(*kept, slot)) EquipWear(*kept, slot);
      }
    }
  }
  if (bInitWear)
    CheckWears();
  else
    bInitWear = true;
  combine_refresh();
  for (const auto& item : list) Refresh_EquipExp_CanDrop(item);
  Refresh();
}

// Stackable items add to the pile with their equipment id, so 7 held and 5 added give 12, unlike
// the server sync. Other items update their existing record or are appended.
void LocalSaveParts::EquipData::AddEquipInternal(EquipOne item) {
  item.owner = Owner();
  if (item.UniqueID.empty()) {
    Zek::link::SdkManager::Bugly_Report("AddEquipInternal", "m_nRowID:" + std::to_string(item.RowID) + " uuid is null");
    item.UniqueID = Zek::Util::Utils::GenerateUUID();
  }
  if (item.Overlying()) {
    item.bNew = false;
    bool stacked = false;
    for (auto& held : list) {
      if (held.EquipID == item.EquipID) {
        held.Count += item.Count;
        stacked = true;
        break;
      }
    }
    if (!stacked) list.push_back(item);
  } else {
    EquipOne* target = item.RowID != 0 ? get_by_rowid(item.RowID) : nullptr;
    // The unique id finds an item held with row id 0, which then receives its server row id; its
    // slot and new mark stay as they were.
    if (!target) target = GetEquipByUniqueID(item.UniqueID);
    if (target) {
      target->RowID = item.RowID;
      target->EquipID = item.EquipID;
      target->Level = item.Level;
      target->Count = item.Count;
    } else {
      list.push_back(item);
    }
  }
  Refresh_EquipExp_CanDrop(item);
  combine_refresh();
  Refresh();
}

void LocalSaveParts::EquipData::RemoveEquip(const std::string& uniqueId) {
  EquipOne* item = GetEquipByUniqueID(uniqueId);
  if (!item) return;
  // A stackable item keeps its record, and so its ids, at count 0. Other items are unworn before
  // they are erased, so that no slot names a missing item.
  if (item->Overlying()) {
    item->Count = 0;
  } else {
    EquipUnwear(uniqueId);
    list.erase(std::remove_if(list.begin(), list.end(), [&](const EquipOne& e) { return e.UniqueID == uniqueId; }),
               list.end());
  }
  combine_refresh();
  Refresh();
}

void LocalSaveParts::EquipData::EquipWear(const EquipOne& item, int32_t slot) {
  EquipOne* held = GetEquipByUniqueID(item.UniqueID);
  if (!held) {
    Zek::link::SdkManager::Bugly_Report("LocalSave_Equip", "UniqueID:" + item.UniqueID + " EquipID:" +
                                                               std::to_string(item.EquipID) + " don't int bags.");
    return;
  }
  if (slot < 0 || slot >= static_cast<int32_t>(wears.size())) return;
  // The id is copied because EquipUnwear runs the callbacks, and one that changes the list can
  // leave the pointer invalid; the item is looked up again by this copy.
  const std::string uid = held->UniqueID;
  if (wears[static_cast<size_t>(slot)]) EquipUnwear(*wears[static_cast<size_t>(slot)]);
  held = GetEquipByUniqueID(uid);
  held->WearIndex = slot;
  wears[static_cast<size_t>(slot)] = uid;
  Refresh();
  UpdateCallBack();
}

void LocalSaveParts::EquipData::EquipUnwear(const std::string& uniqueId) {
  EquipOne* item = GetEquipByUniqueID(uniqueId);
  if (!item) return;
  // The argument may be the slot's own string, as when EquipWear passes it, so it must not be read
  // after this reset.
  if (item->WearIndex >= 0 && item->WearIndex < static_cast<int32_t>(wears.size()))
    wears[static_cast<size_t>(item->WearIndex)].reset();
  item->WearIndex = -1;
  Refresh();
  UpdateCallBack();
}

// The lowest slot keeps an id found twice, and ids without an item are cleared before the last
// pass uses their lookup unchecked. Slots win over the stored WearIndex: an item saying 2 but
// named by slot 4 ends with 4. An item that no slot names keeps its old index, so IsWorn compares
// both sides.
void LocalSaveParts::EquipData::CheckWears() {
  for (size_t i = 0; i < wears.size(); ++i) {
    if (!wears[i]) continue;
    for (size_t k = i + 1; k < wears.size(); ++k)
      if (wears[k] == wears[i]) wears[k].reset();
  }
  for (auto& w : wears)
    if (w && !GetEquipByUniqueID(*w)) w.reset();
  for (size_t i = 0; i < wears.size(); ++i)
    if (wears[i]) GetEquipByUniqueID(*wears[i])->WearIndex = static_cast<int32_t>(i);
}

void LocalSaveParts::EquipData::check_invalid_internal(bool force) {
  // Removing a worn item runs callbacks, so the loop walks a copy of the ids. Unless forced, items
  // with a server row id stay in the bag, though their ids are cleared too.
  for (const auto& uid : std::vector<std::string>(invalids)) {
    const EquipOne* item = GetEquipByUniqueID(uid);
    if (item && (item->RowID == 0 || force)) RemoveEquip(uid);
  }
  invalids.clear();
  CheckWears();
  combine_refresh();
}

void LocalSaveParts::EquipData::combine_refresh() {
  mCombines.clear();
  // Each non-stackable record is one copy whatever its Count says.
  for (const auto& item : list)
    if (!item.Overlying()) ++mCombines[item.EquipID];
}

bool LocalSaveParts::EquipData::combine_can(const EquipOne& item) const {
  auto it = mCombines.find(item.EquipID);
  // A bag item counts towards its own need: with BreakNeed 3, two further copies are enough.
  const int32_t have = it == mCombines.end() ? 0 : it->second;
  return have >= item.BreakNeed();
}

void LocalSaveParts::EquipData::Refresh_EquipExp_CanDrop(const EquipOne& item) {
  Refresh_EquipExp_CanDrop(item.NeedMatID());
}

// Keeps out duplicates and the 0 that NeedMatID gives without a row. Removing an item does not
// take its material out again.
void LocalSaveParts::EquipData::Refresh_EquipExp_CanDrop(int32_t mat) {
  if (mat > 0 && std::find(mEquipExpCanDropList.begin(), mEquipExpCanDropList.end(), mat) == mEquipExpCanDropList.end())
    mEquipExpCanDropList.push_back(mat);
}

void LocalSaveParts::EquipData::Refresh_EquipExp_CanDrop() {
  for (const auto& item : list) Refresh_EquipExp_CanDrop(item);
}

bool LocalSaveParts::EquipData::Get_EquipExp_CanDrop(const EquipOne* item) const {
  if (!item || item->NeedMatID() <= 0) return false;
  return Get_EquipExp_CanDrop(item->NeedMatID());
}

void LocalSaveParts::EquipData::SetEquips(const std::vector<ServerItem>& items) {
  auto* table = QueryTables::Get().Equip_equip();
  for (const ServerItem& rec : items) {
    const auto* row = table->GetBeanById(rec.equipId);
    if (!row || row->Overlying != 0) continue;
    EquipOne item;
    item.UniqueID = rec.uniqueId;
    item.RowID = rec.rowId;
    item.EquipID = rec.equipId;
    item.Level = rec.level;
    item.Count = rec.fragment;
    AddEquipInternal(item);
  }
  combine_refresh();
  Refresh();
}

void LocalSaveParts::EquipData::SetNew(const std::string& uniqueId) {
  if (EquipOne* item = GetEquipByUniqueID(uniqueId)) {
    item->bNew = false;
    Refresh();
  }
}

int32_t LocalSaveParts::EquipData::GetNewCount() const {
  return static_cast<int32_t>(std::count_if(list.begin(), list.end(), [](const EquipOne& e) { return e.bNew; }));
}

// Counts items, not slots: three unworn items for one free slot give 3. The break keeps an item
// that fits two free slots from counting twice.
int32_t LocalSaveParts::EquipData::GetCanWearCount() const {
  int32_t n = 0;
  for (const auto& item : list) {
    if (item.PropType() != 0 || IsWorn(item)) continue;
    for (int32_t s = 0; s < static_cast<int32_t>(wears.size()) && s < EquipCount; ++s)
      if (EquipPosition(s) == item.Position() && !wears[static_cast<size_t>(s)]) {
        ++n;
        break;
      }
  }
  return n;
}

// Each item is tested against the whole pile, so two worn items needing 8 each of the same 10
// materials both count.
int32_t LocalSaveParts::EquipData::GetCanUpCount() const {
  int32_t n = 0;
  for (const auto& item : list)
    if (IsWorn(item) && item.CanLevelUp()) ++n;
  return n;
}

int32_t LocalSaveParts::EquipData::combine_can_count() const {
  auto* table = QueryTables::Get().Equip_equip();
  int32_t n = 0;
  for (const auto& [id, have] : mCombines) {
    const auto* row = table->GetBeanById(id);
    if (row && have >= row->BreakNeed) ++n;
  }
  return n;
}

void LocalSaveParts::EquipData::init_equipone_uniqueid() {
  // The keyed list already holds each record under its key; the items only
  // need their owner.
  for (auto& item : list) item.owner = Owner();
}

bool LocalSaveParts::EquipData::Get_EquipExp_CanDrop(int32_t materialId) const {
  return std::find(mEquipExpCanDropList.begin(), mEquipExpCanDropList.end(), materialId) != mEquipExpCanDropList.end();
}

LocalSaveParts::EquipOne* LocalSaveParts::EquipData::GetEquipByUniqueID(const std::string& uniqueId) {
  if (uniqueId.empty()) return nullptr;
  for (auto& item : list)
    if (item.UniqueID == uniqueId) return &item;
  return nullptr;
}

LocalSaveParts::EquipOne* LocalSaveParts::EquipData::GetPropByID(int32_t equipId) {
  for (auto& item : list)
    if (item.EquipID == equipId) return &item;
  return nullptr;
}

const LocalSaveParts::EquipOne* LocalSaveParts::EquipData::GetPropByID(int32_t equipId) const {
  for (const auto& item : list)
    if (item.EquipID == equipId) return &item;
  return nullptr;
}

LocalSaveParts::EquipOne* LocalSaveParts::EquipData::get_by_rowid(uint64_t rowId) {
  for (auto& item : list)
    if (item.RowID == rowId) return &item;
  return nullptr;
}

bool LocalSaveParts::EquipData::IsWorn(const EquipOne& item) const {
  return item.WearIndex >= 0 && item.WearIndex < static_cast<int32_t>(wears.size()) &&
         wears[static_cast<size_t>(item.WearIndex)] == item.UniqueID;
}

std::vector<const LocalSaveParts::EquipOne*> LocalSaveParts::EquipData::GetHaveEquips(bool havewear) const {
  std::vector<const EquipOne*> out;
  for (const auto& item : list)
    if (item.PropType() == 0 && (havewear || !IsWorn(item))) out.push_back(&item);
  return out;
}

void LocalSaveParts::EquipData::UpdateCallBack() {
  const auto actions = mUpdateAction;  // a callback may change the list
  for (const auto& [handle, action] : actions)
    if (action) action();
}
