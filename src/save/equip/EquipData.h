// The equipment bag: every owned item by unique id, in the order added,
// and the six wear slots. Follows the server's item list, repairs the
// slots, counts merge copies and the materials the items need. Its own
// file, "localequip.txt": every change marks it for the writer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "save/LocalSaveParts.h"
#include "save/SaveJson.h"
#include "save/equip/EquipOne.h"

class LocalSaveParts::EquipData : public SavePart<LocalSaveParts::EquipData> {
 public:
  static constexpr const char* kSaveName = "EquipData";
  // The fields of one server item record that the bag reads.
  struct ServerItem {
    uint64_t rowId = 0;
    int32_t equipId = 0;
    int32_t level = 1;
    int32_t fragment = 0;
    std::string uniqueId;
  };

  static constexpr int32_t equipidd = 141010;  // the starter weapon

  std::vector<EquipOne> list;                     // bag order, stored by unique id
  std::vector<std::optional<std::string>> wears;  // slot -> unique id
  std::vector<std::string> invalids;
  // The run ends (RunEnd::run) whose items this file holds, while the run
  // snapshot still lists them.
  std::vector<std::string> paidRunEnds;
  bool bRefresh = false;
  // Run after loading, wear changes and level-ups, each under the handle
  // Equip_AddUpdateAction gave it.
  std::vector<std::pair<int32_t, std::function<void()>>> mUpdateAction;

  template <class Self, class Visit>
  static void Fields(Self& s, Visit& v) {
    v("list", savejson::Keyed<&EquipOne::UniqueID>(s.list));
    v("wears", s.wears);
    v("paidRunEnds", s.paidRunEnds);
  }

  // Load-time set-up: a new bag gets six empty slots and the starter weapon
  // worn in slot 0.
  void Init();
  // Follows the server's list (see the bag's sync rules); null does nothing.
  void Init(const std::vector<ServerItem>* serverList);

  // Appends the wearable items of a reply (stackable ones and ones without
  // a row are skipped).
  void SetEquips(const std::vector<ServerItem>& items);
  void AddEquipInternal(EquipOne item);
  void RemoveEquip(const std::string& uniqueId);
  void EquipWear(const EquipOne& item, int32_t slot);
  void EquipUnwear(const std::string& uniqueId);
  void CheckWears();
  // Removes the invalid items with row id 0 (all of them when forced).
  void check_invalid() { check_invalid_internal(false); }
  void combine_refresh();
  bool combine_can(const EquipOne& item) const;
  // Equipment ids held in at least their merge need of copies.
  int32_t combine_can_count() const;
  bool Get_EquipExp_CanDrop(int32_t materialId) const;
  // The item's material may drop; false for a missing item or one without.
  bool Get_EquipExp_CanDrop(const EquipOne* item) const;
  void Refresh_EquipExp_CanDrop();
  void Refresh_EquipExp_CanDrop(const EquipOne& item);
  void Refresh_EquipExp_CanDrop(int32_t materialId);
  void SetNew(const std::string& uniqueId);
  int32_t GetNewCount() const;
  int32_t GetCanWearCount() const;
  int32_t GetCanUpCount() const;
  // Every record's unique id taken from its key (loading step 3); gives each
  // item its owner.
  void init_equipone_uniqueid();
  void SetWears() { bInitWear = true; }
  bool wear_enable() const { return wears.size() > 5; }
  void DebugLog() const {}

  EquipOne* GetEquipByUniqueID(const std::string& uniqueId);
  const EquipOne* GetPropByID(int32_t equipId) const;
  EquipOne* get_by_rowid(uint64_t rowId);
  EquipOne* get_by_row_id(uint64_t rowId) { return get_by_rowid(rowId); }
  EquipOne* GetPropByID(int32_t equipId);
  std::vector<const EquipOne*> GetHaveEquips(bool havewear) const;
  bool IsEmpty() const { return list.empty(); }
  // Worn: its slot index holds its unique id.
  bool IsWorn(const EquipOne& item) const;
  void UpdateCallBack();

 protected:
  void OnRefresh() override;

 private:
  void check_invalid_internal(bool force);

  bool bInitWear = false;
  std::vector<int32_t> mEquipExpCanDropList;
  std::map<int32_t, int32_t> mCombines;
};
