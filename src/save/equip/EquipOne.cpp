#include "save/equip/EquipOne.h"

#include "framework/links/SdkManager.h"
#include "framework/util/Utils.h"
#include "save/SaveJson.h"
#include "save/equip/EquipData.h"
#include "tables/Equip_equipModel.h"
#include "tables/QueryTables.h"
#include "tables/generated/Equip_UpgradeModel.h"

using TableTool::QueryTables;

nlohmann::ordered_json LocalSaveParts::EquipOne::ToJson() const {
  nlohmann::ordered_json j;
  j["UniqueID"] = UniqueID.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(UniqueID);
  j["RowID"] = RowID;
  j["EquipID"] = EquipID;
  j["Level"] = Level;
  j["dropRoomId"] = dropRoomId;
  j["Count"] = Count;
  j["WearIndex"] = WearIndex;
  j["bNew"] = bNew;
  return j;
}

LocalSaveParts::EquipOne LocalSaveParts::EquipOne::FromJson(const nlohmann::json& j) {
  EquipOne e;
  if (!j.is_object()) return e;
  // A field of the wrong kind, or a number it cannot hold, keeps its default.
  savejson::Reader read{j};
  read("UniqueID", e.UniqueID);
  read("RowID", e.RowID);
  read("EquipID", e.EquipID);
  read("Level", e.Level);
  read("dropRoomId", e.dropRoomId);
  read("Count", e.Count);
  read("WearIndex", e.WearIndex);
  read("bNew", e.bNew);
  return e;
}

const TableTool::Equip_equip* LocalSaveParts::EquipOne::data() const {
  if (!_data || _dataId != EquipID) {
    _data = QueryTables::Get().Equip_equip()->GetBeanById(EquipID);
    _dataId = EquipID;
  }
  return _data;
}

bool LocalSaveParts::EquipOne::Overlying() const {
  const auto* row = data();
  if (!row) {
    Zek::link::SdkManager::Bugly_Report("LocalSave_Equip", ToString() + " data is null");
    return false;
  }
  return row->Overlying != 0;
}

int32_t LocalSaveParts::EquipOne::PropType() const {
  const auto* row = data();
  if (!row) {
    Zek::link::SdkManager::Bugly_Report("LocalSave_Equip", ToString());
    return -1;
  }
  return row->PropType;
}

int32_t LocalSaveParts::EquipOne::Position() const { return data() ? data()->Position : 0; }
int32_t LocalSaveParts::EquipOne::Quality() const { return data() ? data()->Quality : 0; }

bool LocalSaveParts::EquipOne::QualityCanUp() const {
  if (_qualityState < 0) _qualityState = QueryTables::Get().Equip_equip()->GetBeanById(EquipID + 1) ? 1 : 2;
  return _qualityState == 1;
}

int32_t LocalSaveParts::EquipOne::IdBase() const {
  const auto* row = data();
  if (!row) return EquipID;
  return row->Overlying != 0 ? row->Id : row->Id / 100 * 100 + 1;
}

int32_t LocalSaveParts::EquipOne::CurrentMaxLevel() const { return data() ? data()->MaxLevel : 0; }
int32_t LocalSaveParts::EquipOne::NeedMatID() const { return data() ? data()->UpgradeNeed : 0; }
int32_t LocalSaveParts::EquipOne::BreakNeed() const { return data() ? data()->BreakNeed : 0; }

namespace {
const LocalSaveParts::EquipOne* BagItemOf(int32_t equipId) {
  LocalSaveParts* parts = LocalSaveParts::Current();
  if (!parts || !parts->mEquip) return nullptr;
  return parts->mEquip->GetPropByID(equipId);
}
}  // namespace

int32_t LocalSaveParts::EquipOne::HaveMatCount() const {
  const EquipOne* mat = BagItemOf(NeedMatID());
  return mat ? mat->Count : 0;
}

int32_t LocalSaveParts::EquipOne::NeedMatCount() const {
  const auto* row = QueryTables::Get().Equip_Upgrade()->GetBeanById(Level);
  if (!row) {
    Zek::link::SdkManager::Bugly_Report("LocalSave_Equip",
                                        "NeedMatCount level:" + std::to_string(Level) + " is not in excel.");
    return 9999;
  }
  return row->UpMaterials;
}

int32_t LocalSaveParts::EquipOne::NeedGold() const {
  const auto* row = QueryTables::Get().Equip_Upgrade()->GetBeanById(Level);
  if (!row) {
    Zek::link::SdkManager::Bugly_Report("LocalSave_Equip",
                                        "NeedGold level:" + std::to_string(Level) + " is not in excel.");
    return 0;
  }
  return row->UpCoins;
}

bool LocalSaveParts::EquipOne::GoldEnough() const {
  LocalSaveParts* parts = LocalSaveParts::Current();
  return parts && parts->services.gold() >= NeedGold();
}

bool LocalSaveParts::EquipOne::CanLevelUp() const {
  return !Overlying() && !IsMax() && HaveMatCount() >= NeedMatCount();
}

bool LocalSaveParts::EquipOne::CanCombine() const {
  LocalSaveParts* parts = LocalSaveParts::Current();
  return parts && parts->mEquip && parts->mEquip->combine_can(*this);
}

std::vector<int32_t> LocalSaveParts::EquipOne::GetSkills() const {
  return QueryTables::Get().Equip_equip()->GetSkills({EquipID, Level});
}

std::vector<TableTool::GoodsData::GoodData> LocalSaveParts::EquipOne::GetEquipAttributes() const {
  return QueryTables::Get().Equip_equip()->GetEquipAttributes({EquipID, Level});
}

void LocalSaveParts::EquipOne::QualityUp() {
  ++EquipID;
  Clear();
}

void LocalSaveParts::EquipOne::Clear() {
  _data = nullptr;
  _dataId = 0;
  _qualityState = -1;
}

std::string LocalSaveParts::EquipOne::GetCurrentAttributeString(int32_t index) const {
  const auto* row = data();
  if (!row || index < 0 || static_cast<size_t>(index) >= row->Attributes.size()) return "";
  TableTool::GoodsData::GoodData attr = TableTool::GoodsData::GetGoodData(row->Attributes[static_cast<size_t>(index)]);
  const int32_t upStep =
      static_cast<size_t>(index) < row->AttributesUp.size() ? row->AttributesUp[static_cast<size_t>(index)] : 0;
  const int64_t up = int64_t{upStep} * (Level - 1);
  // Shown on the same scale as it is applied: a percentage grows by 100
  // per step of AttributesUp and is shown divided by 100.
  const int64_t value = attr.percent ? attr.value + up * 100 : attr.value + up;
  const std::string sign = value >= 0 ? "+" : "-";
  const int64_t magnitude = value < 0 ? -value : value;
  if (attr.percent) return sign + Zek::Util::Utils::FormatString("{0}", static_cast<float>(magnitude) / 100.0f) + "%";
  return sign + std::to_string(magnitude);
}

void LocalSaveParts::EquipOne::CombineReturn(DropList& list) const {
  if (Level < 2) return;
  const EquipOne* mat = BagItemOf(NeedMatID());
  if (!mat) return;
  auto* upgrades = QueryTables::Get().Equip_Upgrade();
  for (int32_t k = 1; k <= Level - 1; ++k) {
    const auto* row = upgrades->GetBeanById(k);
    if (!row) continue;
    auto addInto = [&list](TableTool::PropType type, int32_t id, int32_t count) {
      bool found = false;
      for (auto& entry : list) {
        if (entry.type == type && entry.id == id) {
          entry.count += count;
          found = true;
        }
      }
      if (!found) {
        DropData d;
        d.type = type;
        d.id = id;
        d.count = count;
        list.push_back(std::move(d));
      }
    };
    addInto(TableTool::PropType::eCurrency, 1, row->UpCoins);
    addInto(TableTool::PropType::eEquip, mat->EquipID, row->UpMaterials);
  }
}

std::string LocalSaveParts::EquipOne::ToString() const {
  return "UniqueID:" + UniqueID + " EquipID:" + std::to_string(EquipID) + " Level:" + std::to_string(Level);
}
