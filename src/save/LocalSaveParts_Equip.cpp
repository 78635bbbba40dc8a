// The save model's equipment operations over the bag: reading and listing
// items, wearing and levelling them, the worn items' icons, skills and
// attributes, the counts the screens show, the dictionary form the scripts
// use and the new-equipment counters kept in the preferences.
#include <algorithm>

#include "framework/links/SdkManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/util/Utils.h"
#include "platform/core/Log.h"
#include "save/LocalSaveParts.h"
#include "save/equip/EquipData.h"
#include "save/progress/HarvestData.h"
#include "save/protocol/ProtocolRecords.h"
#include "save/protocol/ProtocolReplies.h"
#include "tables/QueryTables.h"
#include "tables/generated/Equip_equipModel.h"

namespace {

// The equipment id, level and fragment are cast to 32-bit integers, while the row id and unique id
// are passed on as they are. Both list operations below use this one conversion, so a field added
// to the bag's server record has to be filled here.
LocalSaveParts::EquipData::ServerItem ToServerItem(const GameProtocol::CEquipmentItem& server) {
  LocalSaveParts::EquipData::ServerItem item;
  item.rowId = server.m_nRowID;
  item.equipId = static_cast<int32_t>(server.m_nEquipID);
  item.level = static_cast<int32_t>(server.m_nLevel);
  item.fragment = static_cast<int32_t>(server.m_nFragment);
  item.uniqueId = server.m_nUniqueID;
  return item;
}

}  // namespace

// An empty server list still reaches Init as a non-null pointer to an empty list.
void LocalSaveParts::Equip_Set(const std::vector<GameProtocol::CEquipmentItem>& items) {
  std::vector<EquipData::ServerItem> list;
  list.reserve(items.size());
  for (const auto& server : items) list.push_back(ToServerItem(server));
  mEquip->Init(&list);
}

void LocalSaveParts::SetEquips(const GameProtocol::CRespItemPacket* reply) {
  if (!reply) return;
  std::vector<EquipData::ServerItem> list;
  for (const auto& server : reply->m_arrayEquipItems) list.push_back(ToServerItem(server));
  mEquip->SetEquips(list);
}

LocalSaveParts::EquipOne LocalSaveParts::GetNewEquipByID(int32_t equipId, int32_t count) const {
  EquipOne item;
  // The method is const but the record stores a mutable owner pointer, hence the cast. The record
  // itself is a free-standing value, so nothing in the bag changes here.
  item.owner = const_cast<LocalSaveParts*>(this);
  const auto* row = TableTool::QueryTables::Get().Equip_equip()->GetBeanById(equipId);
  if (!row) {
    Zek::link::SdkManager::Bugly_Report("LocalSave_Equip.GetNewEquipByID",
                                        "Equip_equip dont have [" + std::to_string(equipId) + "]");
    // The record keeps the asked id so the caller can still show it.
    item.EquipID = equipId;
  } else {
    item.EquipID = row->Id;
  }
  item.Level = 1;
  // Wear slots count from 0, so -1 marks the record as unworn.
  item.WearIndex = -1;
  item.Count = count;
  return item;
}

LocalSaveParts::EquipOne* LocalSaveParts::GetEquipByUniqueID(const std::string& uniqueId) {
  return mEquip->GetEquipByUniqueID(uniqueId);
}

LocalSaveParts::EquipOne* LocalSaveParts::GetPropByID(int32_t equipId) { return mEquip->GetPropByID(equipId); }

LocalSaveParts::EquipOne LocalSaveParts::GetPropShowByID(int32_t equipId) const {
  // The cast picks the const lookup, because dereferencing the unique_ptr gives a non-const bag
  // even in a const method. The held item is returned by value, so changes to the result do not
  // reach the bag.
  if (const EquipOne* held = static_cast<const EquipData&>(*mEquip).GetPropByID(equipId)) return *held;
  EquipOne item;
  item.owner = const_cast<LocalSaveParts*>(this);
  item.EquipID = equipId;
  item.Level = 1;
  item.Count = 0;
  return item;
}

std::vector<const LocalSaveParts::EquipOne*> LocalSaveParts::GetHaveEquips(bool havewear) const {
  return mEquip->GetHaveEquips(havewear);
}

// The result points into the bag's own list rather than at copies, so use it before the bag is
// changed.
std::vector<const LocalSaveParts::EquipOne*> LocalSaveParts::GetProps(int32_t type, bool havewear) const {
  std::vector<const EquipOne*> out;
  for (const auto& item : mEquip->list) {
    const int32_t kind = item.PropType();
    if (type != -1 && kind != type) continue;
    // Kind 0 is judged by wear state alone and its count is ignored; other kinds are judged by
    // count alone and havewear is ignored. With havewear false, a worn item of kind 0 is left out,
    // while an item of kind 1 with count 3 is listed.
    if (kind == 0 ? (havewear || !mEquip->IsWorn(item)) : item.Count > 0) out.push_back(&item);
  }
  return out;
}

bool LocalSaveParts::Equip_GetHaveEquips() const { return !mEquip->GetHaveEquips(true).empty(); }

void LocalSaveParts::Equip_Remove(const std::string& uniqueId) { mEquip->RemoveEquip(uniqueId); }

void LocalSaveParts::DelOneEquip(const std::string& dict) {
  // With exceptions switched off, malformed text gives a discarded value, which is not an object
  // and so takes the warning path below.
  const auto map = nlohmann::json::parse(dict, nullptr, false);
  if (!map.is_object()) {
    engine::Log::Warning("DelOneEquip: the item is not a map; nothing removed");
    return;
  }
  const auto uid = map.find("uniqueId");
  if (uid == map.end() || !uid->is_string()) return;  // a new id would name no item
  mEquip->RemoveEquip(uid->get<std::string>());
}

void LocalSaveParts::EquipWear(const EquipOne& item, int32_t slot) { mEquip->EquipWear(item, slot); }

void LocalSaveParts::EquipUnwear(const std::string& uniqueId) { mEquip->EquipUnwear(uniqueId); }

void LocalSaveParts::EquipLevelUp(const EquipOne& item) {
  EquipOne* held = mEquip->GetEquipByUniqueID(item.UniqueID);
  if (!held) return;
  // The level counted up is the bag's, not the one in the passed record: a stale record saying 3
  // for an item held at 5 still leads to 6. Refresh runs before the callbacks, so listeners run
  // after it.
  ++held->Level;
  mEquip->Refresh();
  mEquip->UpdateCallBack();
}

void LocalSaveParts::UpdateEquip(int32_t, const std::string&, const EquipOne& item) {
  EquipOne* held = mEquip->GetEquipByUniqueID(item.UniqueID);
  if (!held) return;
  *held = item;
  // The assignment above also copied the record's owner, which may be unset or another model, so
  // the bag's entry is pointed back at this one.
  held->owner = this;
  mEquip->Refresh();
}

// True as soon as one slot that accepts the item's position is free. A slot index beyond the wear
// list is skipped and does not count as free.
bool LocalSaveParts::Equip_GetIsEmpty(const EquipOne& item) const {
  for (int32_t s : Equip_GetCanWears(item.Position()))
    if (s < static_cast<int32_t>(mEquip->wears.size()) && !mEquip->wears[static_cast<size_t>(s)]) return true;
  return false;
}

int32_t LocalSaveParts::Equip_GetPositionCount(int32_t position) const {
  return static_cast<int32_t>(Equip_GetCanWears(position).size());
}

namespace {

// The item worn in a slot, null when the slot is empty or missing.
const LocalSaveParts::EquipOne* WornIn(LocalSaveParts::EquipData& bag, size_t slot) {
  // A slot holds an optional unique id, not an item, so the worn item is found by a second lookup
  // in the bag. Callers must handle null.
  if (slot >= bag.wears.size() || !bag.wears[slot]) return nullptr;
  return bag.GetEquipByUniqueID(*bag.wears[slot]);
}

int32_t IconOf(const LocalSaveParts::EquipOne* item, int32_t none) {
  if (!item || !item->data()) return none;
  return item->data()->EquipIcon;
}

}  // namespace

int32_t LocalSaveParts::Equip_GetWeapon() const {
  if (!mEquip->wear_enable()) return 0;
  const EquipOne* worn = WornIn(*mEquip, 0);
  if (!worn) {
    // With no weapon worn, the icon comes from the default equipment row, or is that default id
    // itself when the row is missing. A worn weapon without a table row gives 0 instead.
    const auto* row = TableTool::QueryTables::Get().Equip_equip()->GetBeanById(EquipData::equipidd);
    return row ? row->EquipIcon : EquipData::equipidd;
  }
  return IconOf(worn, 0);
}

int32_t LocalSaveParts::Equip_GetCloth() const {
  if (!mEquip->wear_enable()) return 0;
  return IconOf(WornIn(*mEquip, 1), 0);
}

int32_t LocalSaveParts::Equip_GetPet(int32_t index) const {
  if (!mEquip->wear_enable() || index < 0) return 0;
  // Pets start at slot 4, so index 0 reads slot 4 and index 1 slot 5; a larger index falls outside
  // the slots and gives 0. Negative indexes are refused above because the unsigned sum would wrap:
  // -1 would read slot 3, which belongs to position 5.
  return IconOf(WornIn(*mEquip, 4 + static_cast<size_t>(index)), 0);
}

void LocalSaveParts::Equip_Attribute2(EquipAttributeSet& set) const {
  for (size_t s = 0; s < mEquip->wears.size(); ++s)
    if (const EquipOne* worn = WornIn(*mEquip, s)) worn->EquipWear(set);
}

// Ids follow slot order and repeats are kept, so two worn items granting the same skill list it
// twice.
std::vector<int32_t> LocalSaveParts::Equip_GetSkills() const {
  std::vector<int32_t> out;
  for (size_t s = 0; s < mEquip->wears.size(); ++s)
    if (const EquipOne* worn = WornIn(*mEquip, s))
      for (int32_t id : worn->GetSkills()) out.push_back(id);
  return out;
}

std::vector<std::string> LocalSaveParts::Equip_GetWeaponSkillsUp() const {
  for (size_t s = 0; s < mEquip->wears.size(); ++s) {
    const EquipOne* worn = WornIn(*mEquip, s);
    // The item is chosen by position rather than slot number; the first match with a table row
    // wins, and without one the result is empty.
    if (worn && worn->Position() == 1 && worn->data()) return worn->data()->SkillsUp;
  }
  return {};
}

std::vector<const LocalSaveParts::EquipOne*> LocalSaveParts::Equip_get_equip_babies() const {
  std::vector<const EquipOne*> out;
  for (size_t s = 0; s < mEquip->wears.size(); ++s) {
    const EquipOne* worn = WornIn(*mEquip, s);
    if (worn && worn->Position() == 6) out.push_back(worn);
  }
  return out;
}

int32_t LocalSaveParts::Equip_GetNewCount() const { return mEquip->GetNewCount(); }
int32_t LocalSaveParts::Equip_GetCanWearCount() const { return mEquip->GetCanWearCount(); }
int32_t LocalSaveParts::Equip_GetCanUpCount() const { return mEquip->GetCanUpCount(); }
int32_t LocalSaveParts::Equip_can_combine_count() const { return mEquip->combine_can_count(); }
bool LocalSaveParts::Equip_can_combine(const EquipOne& item) const { return mEquip->combine_can(item); }
bool LocalSaveParts::Equip_can_drop_equipexp(int32_t materialId) const {
  return mEquip->Get_EquipExp_CanDrop(materialId);
}
bool LocalSaveParts::Equip_GetRefresh() const { return mEquip->bRefresh; }
// Despite its name this clears the flag; Equip_GetRefresh then answers false until the bag raises
// it again.
void LocalSaveParts::Equip_SetRefresh() { mEquip->bRefresh = false; }

int32_t LocalSaveParts::Equip_AddUpdateAction(std::function<void()> action) {
  // Handles start at 1 and the counter never steps back, so removing a callback does not free its
  // number for a later one.
  const int32_t handle = ++nextUpdateAction_;
  mEquip->mUpdateAction.emplace_back(handle, std::move(action));
  return handle;
}

void LocalSaveParts::Equip_RemoveUpdateAction(int32_t handle) {
  auto& actions = mEquip->mUpdateAction;
  actions.erase(std::remove_if(actions.begin(), actions.end(), [&](const auto& a) { return a.first == handle; }),
                actions.end());
}

bool LocalSaveParts::GetEquipGuide_mustdrop(int32_t guideStep, bool runFoundEquip) const {
  // A drop is forced only at guide step 0 or below, with at most one equipment owned (worn ones
  // included) and none found in this run; the saved extra record then has the last word.
  if (guideStep > 0) return false;
  if (mEquip->GetHaveEquips(true).size() > 1) return false;
  if (runFoundEquip) return false;
  return SaveExtra->Get_Equip_Drop();
}

std::string LocalSaveParts::GetGenerateUUID() { return Zek::Util::Utils::GenerateUUID(); }

nlohmann::ordered_json LocalSaveParts::EquipToDict(const EquipOne& item) {
  nlohmann::ordered_json map;
  map["uniqueId"] = item.UniqueID;
  map["equipId"] = std::to_string(item.EquipID);
  map["rowId"] = std::to_string(item.RowID);
  map["equipLevel"] = std::to_string(item.Level);
  // Slots are written one-based: unworn (-1) becomes "0" and slot 0 becomes "1". Like the other
  // numbers here it is stored as text.
  map["location"] = std::to_string(item.WearIndex + 1);
  map["isNew"] = item.bNew ? "True" : "False";
  return map;
}

std::string LocalSaveParts::GetLocalAllEquips() const {
  if (mEquip->list.empty()) return "{}";
  nlohmann::ordered_json all = nlohmann::ordered_json::array();
  for (const auto& item : mEquip->list) all.push_back(EquipToDict(item));
  // The replace handler swaps invalid UTF-8 in an id for a replacement character; the default
  // handler would throw. The -1 indent keeps the text on one line.
  return all.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void LocalSaveParts::UpdateOneEquip(const EquipOne& item) {
  EquipOne copy = item;
  const int32_t slot = copy.WearIndex;
  copy.WearIndex = -1;  // worn below, through the slots
  mEquip->AddEquipInternal(copy);
  // The slot was saved before the copy's index was cleared: an item arriving with index 2 is added
  // as unworn and then worn in slot 2, while one with -1 is only added.
  if (slot >= 0) mEquip->EquipWear(copy, slot);
}

void LocalSaveParts::UpdateOneEquip(const std::string& dict) {
  const auto map = nlohmann::json::parse(dict, nullptr, false);
  if (!map.is_object()) {
    engine::Log::Warning("UpdateOneEquip: the item is not a map; the bag is unchanged");
    return;
  }
  UpdateOneEquip(DictToEquip(map));
}

std::string LocalSaveParts::EquipAchieve_GetNewEquipString(int32_t position, int32_t quality) {
  // The spelling is part of the stored preference key, so correcting it would orphan counters
  // already saved. Position 1 with quality 3 gives "EquipAcheveCount_1_3".
  return "EquipAcheveCount_" + std::to_string(position) + "_" + std::to_string(quality);
}

void LocalSaveParts::EquipAchieve_GetNewEquip(int32_t position, int32_t quality) {
  const std::string key = EquipAchieve_GetNewEquipString(position, quality);
  // A missing key reads as 0, so the first item of a position and quality stores 1.
  PlayerPrefsEncrypt::SetInt(key, PlayerPrefsEncrypt::GetInt(key, 0) + 1);
}

int32_t LocalSaveParts::EquipAchieve_GetNewEquipLocal(int32_t position, int32_t quality) {
  return PlayerPrefsEncrypt::GetInt(EquipAchieve_GetNewEquipString(position, quality), 0);
}
