/*
 * Derives an item's values, texts and attributes from table rows chosen by its equipment id and
 * level. The equipment row comes through the cache in data(), and getters that find no row fall
 * back to values such as 0, -1 or an empty text. Material and merge questions go through the owner
 * to its bag, so an item without an owner finds no material and cannot merge. Level-up checks
 * combine both sources with the upgrade row of the current level.
 */
#include "save/equip/EquipOne.h"

#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "framework/util/Utils.h"
#include "save/equip/EquipData.h"
#include "tables/AttributeString.h"
#include "tables/Equip_equipModel.h"
#include "tables/QueryTables.h"
#include "tables/generated/Equip_UpgradeModel.h"

using TableTool::QueryTables;

const TableTool::Equip_equip* LocalSaveParts::EquipOne::data() const {
  // The cache remembers its id because the bag writes EquipID directly during a sync. A missing
  // row is not remembered: the null pointer makes the next call search again.
  if (!_data || _dataId != EquipID) {
    _data = QueryTables::Get().Equip_equip()->GetBeanById(EquipID);
    _dataId = EquipID;
  }
  return _data;
}

namespace {
// An item without its table row is reported once (per unique id and
// equipment id), not at every look at it: screens ask for its kind and
// stacking many times a refresh.
bool FirstReport(const LocalSaveParts::EquipOne& item) {
  static std::set<std::pair<std::string, int32_t>> reported;
  return reported.emplace(item.UniqueID, item.EquipID).second;
}
}  // namespace

bool LocalSaveParts::EquipOne::Overlying() const {
  const auto* row = data();
  if (!row) {
    if (FirstReport(*this)) Zek::link::SdkManager::Bugly_Report("LocalSave_Equip", ToString() + " data is null");
    return false;
  }
  return row->Overlying != 0;
}

int32_t LocalSaveParts::EquipOne::PropType() const {
  const auto* row = data();
  if (!row) {
    if (FirstReport(*this)) Zek::link::SdkManager::Bugly_Report("LocalSave_Equip", ToString());
    // With -1 an item without a row stays out of GetHaveEquips and GetCanWearCount, which ask for
    // kind 0.
    return -1;
  }
  return row->PropType;
}

int32_t LocalSaveParts::EquipOne::Position() const { return data() ? data()->Position : 0; }
int32_t LocalSaveParts::EquipOne::Quality() const { return data() ? data()->Quality : 0; }

bool LocalSaveParts::EquipOne::QualityCanUp() const {
  // The next quality has the next equipment id, which is also the step QualityUp takes. The answer
  // is kept until Clear drops it.
  if (_qualityState < 0) _qualityState = QueryTables::Get().Equip_equip()->GetBeanById(EquipID + 1) ? 1 : 2;
  return _qualityState == 1;
}

int32_t LocalSaveParts::EquipOne::IdBase() const {
  const auto* row = data();
  if (!row) return EquipID;
  // Integer division gives ids of the same hundred one base: 141010 becomes 141000 and then
  // 141001. Name and description keys use this base, so those ids share their texts. Stackable
  // items keep their own id.
  return row->Overlying != 0 ? row->Id : row->Id / 100 * 100 + 1;
}

int32_t LocalSaveParts::EquipOne::CurrentMaxLevel() const { return data() ? data()->MaxLevel : 0; }
int32_t LocalSaveParts::EquipOne::NeedMatID() const { return data() ? data()->UpgradeNeed : 0; }
int32_t LocalSaveParts::EquipOne::BreakNeed() const { return data() ? data()->BreakNeed : 0; }

namespace {
const LocalSaveParts::EquipOne* BagItemOf(const LocalSaveParts* parts, int32_t equipId) {
  if (!parts || !parts->mEquip) return nullptr;
  return parts->mEquip->GetPropByID(equipId);
}
}  // namespace

int32_t LocalSaveParts::EquipOne::HaveMatCount() const {
  const EquipOne* mat = BagItemOf(owner, NeedMatID());
  return mat ? mat->Count : 0;
}

int32_t LocalSaveParts::EquipOne::NeedMatCount() const {
  const auto* row = QueryTables::Get().Equip_Upgrade()->GetBeanById(Level);
  if (!row) {
    Zek::link::SdkManager::Bugly_Report("LocalSave_Equip",
                                        "NeedMatCount level:" + std::to_string(Level) + " is not in excel.");
    // A level without an upgrade row asks for this many materials, so any smaller pile fails the
    // level-up test.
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

bool LocalSaveParts::EquipOne::GoldEnough() const { return ProgressLink::Get().gold() >= NeedGold(); }

bool LocalSaveParts::EquipOne::CanLevelUp() const {
  // IsMax comes before the cost, so a maxed item does not look up an upgrade row for its level,
  // which would be reported if missing. An item without an equipment row has a maximum of 0 and
  // counts as maxed.
  return !Overlying() && !IsMax() && HaveMatCount() >= NeedMatCount();
}

bool LocalSaveParts::EquipOne::CanCombine() const {
  return owner && owner->mEquip && owner->mEquip->combine_can(*this);
}

// The result points into the bag's own item, so it must not be kept across a change to the list.
const std::string* LocalSaveParts::EquipOne::NeedMatUniqueID() const {
  const EquipOne* mat = BagItemOf(owner, NeedMatID());
  return mat ? &mat->UniqueID : nullptr;
}

int32_t LocalSaveParts::EquipOne::IconBase() const {
  const auto* row = data();
  if (!row) return 0;
  return row->Overlying != 0 ? row->EquipIcon : row->EquipIcon / 100 * 100 + 1;
}

engine::Color LocalSaveParts::EquipOne::qualityColor() const {
  const int32_t q = Quality();
  // A quality outside the colour table, negative ones included, takes the first colour.
  return QualityColors[static_cast<size_t>(q >= 0 && q < static_cast<int32_t>(QualityColors.size()) ? q : 0)];
}

SpriteManager::SpritePtr LocalSaveParts::EquipOne::TypeIcon() const {
  if (Overlying()) return nullptr;
  return SpriteManager::GetCharUI("equip_type_" + std::to_string(Position()));
}

SpriteManager::SpritePtr LocalSaveParts::EquipOne::Icon() const {
  return SpriteManager::GetEquip(data() ? data()->EquipIcon : 0);
}

std::string LocalSaveParts::EquipOne::NameOnlyString() const {
  return LanguageManager::Instance().GetLanguageByTID("装备名称" + std::to_string(IdBase()));
}

std::string LocalSaveParts::EquipOne::QualityString() const {
  if (Quality() < 1) return "";
  return LanguageManager::Instance().GetLanguageByTID("equip_quality_" + std::to_string(Quality()));
}

std::string LocalSaveParts::EquipOne::NameString() const {
  if (Overlying()) return NameOnlyString();
  return QualityString() + "·" + NameOnlyString();
}

std::string LocalSaveParts::EquipOne::InfoString() const {
  return LanguageManager::Instance().GetLanguageByTID("装备描述" + std::to_string(IdBase()));
}

std::string LocalSaveParts::EquipOne::SpecialInfoString() const {
  return LanguageManager::Instance().GetEquipSpecialInfo(IdBase());
}

std::string LocalSaveParts::EquipOne::GetAttName(int32_t index) const {
  const auto* row = data();
  if (!row || index < 0 || static_cast<size_t>(index) >= row->Attributes.size()) return "";
  const auto attr = TableTool::GoodsData::GetGoodData(row->Attributes[static_cast<size_t>(index)]);
  return LanguageManager::Instance().GetLanguageByTID("Attr_" + attr.goodType);
}

void LocalSaveParts::EquipOne::EquipWear(EquipAttributeSet& set) const {
  const float bonus = set.GetUpPercent(Position());
  for (auto attr : GetEquipAttributes()) {
    attr.value = TableTool::Equip_equipModel::ApplyPositionBonus(attr.value, bonus);
    set.Excute(attr);
  }
  // These extra attributes are applied as parsed, without the position bonus.
  for (const auto& text : QueryTables::Get().Equip_equip()->GetEquipAddAttributes({EquipID, Level}))
    set.Excute(TableTool::GoodsData::GetGoodData(text));
}

namespace {
constexpr std::string_view kBaby = "EquipBaby:";

// The text without its first "EquipBaby:"; nothing when it has none.
std::optional<std::string> WithoutBaby(const std::string& text) {
  const size_t at = text.find(kBaby);
  if (at == std::string::npos) return std::nullopt;
  std::string rest = text;
  rest.erase(at, kBaby.size());
  return rest;
}
}  // namespace

std::vector<TableTool::GoodsData::GoodData> LocalSaveParts::EquipOne::GetBabyAttributes() const {
  std::vector<TableTool::GoodsData::GoodData> out;
  const auto* row = data();
  if (!row) return out;
  for (size_t i = 0; i < row->Attributes.size(); ++i) {
    const auto text = WithoutBaby(row->Attributes[i]);
    if (!text) continue;
    auto attr = TableTool::GoodsData::GetGoodData(*text);
    // Level 1 adds nothing. At level 5 a step of 3 grows by 3 * 4 = 12, added as 12 to a plain
    // value and as 1200 to a percentage, which is held in hundredths. A missing step counts as 0,
    // and the product is formed in 64 bits so it cannot overflow.
    const int64_t up = int64_t{i < row->AttributesUp.size() ? row->AttributesUp[i] : 0} * (Level - 1);
    attr.value += attr.percent ? up * 100 : up;
    out.push_back(attr);
  }
  for (const auto& entry : row->AdditionSkills) {
    // Integer entries are skill ids, which GetBabySkills returns instead.
    if (TableTool::AttributeString::IsInt32(entry)) continue;
    if (const auto text = WithoutBaby(entry)) out.push_back(TableTool::GoodsData::GetGoodData(*text));
  }
  return out;
}

std::vector<std::string> LocalSaveParts::EquipOne::GetBabyEquipAttributes() const {
  std::vector<std::string> out;
  const auto* row = data();
  if (!row) return out;
  for (const auto& entry : row->Attributes)
    if (const auto text = WithoutBaby(entry)) out.push_back(*text);
  for (const auto& entry : row->AdditionSkills)
    if (const auto text = WithoutBaby(entry)) out.push_back(*text);
  return out;
}

std::vector<int32_t> LocalSaveParts::EquipOne::GetBabySkills() const {
  std::vector<int32_t> out;
  const auto* row = data();
  if (!row) return out;
  for (const auto& entry : row->AdditionSkills) {
    int32_t id = 0;
    if (TableTool::AttributeString::IsInt32(entry, &id)) out.push_back(id);
  }
  return out;
}

std::vector<int32_t> LocalSaveParts::EquipOne::GetSkills() const {
  return QueryTables::Get().Equip_equip()->GetSkills({EquipID, Level});
}

std::vector<TableTool::GoodsData::GoodData> LocalSaveParts::EquipOne::GetEquipAttributes() const {
  return QueryTables::Get().Equip_equip()->GetEquipAttributes({EquipID, Level});
}

// Does not check that the next row exists, so callers need QualityCanUp first. Clear is required
// because the remembered quality answer belongs to the old id, and data() renews only the row.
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
  // A percentage of 250 with step 1 at level 3 becomes 250 + 2 * 100 = 450 and shows as +4.5%; a
  // plain 10 with step 2 becomes 14 and shows as +14.
  const int64_t up = int64_t{upStep} * (Level - 1);
  // Shown on the same scale as it is applied: a percentage grows by 100
  // per step of AttributesUp and is shown divided by 100.
  const int64_t value = attr.percent ? attr.value + up * 100 : attr.value + up;
  // The sign is written apart from the number, so the magnitude below must not carry its own
  // minus. Zero gets a plus.
  const std::string sign = value >= 0 ? "+" : "-";
  const int64_t magnitude = value < 0 ? -value : value;
  if (attr.percent) return sign + Zek::Util::Utils::FormatString("{0}", static_cast<float>(magnitude) / 100.0f) + "%";
  return sign + std::to_string(magnitude);
}

void LocalSaveParts::EquipOne::CombineReturn(DropList& list) const {
  if (Level < 2) return;
  // Without a record of the material in the bag nothing is added, gold included. A used-up pile is
  // still found, because RemoveEquip keeps it at count 0.
  const EquipOne* mat = BagItemOf(owner, NeedMatID());
  if (!mat) return;
  auto* upgrades = QueryTables::Get().Equip_Upgrade();
  // Row k holds the cost of going from level k to k + 1, so a level 4 item returns rows 1 to 3:
  // with UpCoins of 100, 200 and 300, that is 600 gold.
  for (int32_t k = 1; k <= Level - 1; ++k) {
    const auto* row = upgrades->GetBeanById(k);
    if (!row) continue;
    // Adds to an entry of the same type and id if there is one, so several levels, or several
    // items returned into one list, do not append repeated entries.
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

// Uses stored fields only, because Overlying and PropType build their reports with it when the row
// is missing.
std::string LocalSaveParts::EquipOne::ToString() const {
  return "UniqueID:" + UniqueID + " EquipID:" + std::to_string(EquipID) + " Level:" + std::to_string(Level);
}
