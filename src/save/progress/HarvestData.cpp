#include "save/progress/HarvestData.h"

#include <cmath>
#include <set>

#include "framework/links/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "framework/util/Utils.h"
#include "save/equip/EquipData.h"
#include "save/stages/Stage.h"
#include "tables/Config_configModel.h"
#include "tables/QueryTables.h"
#include "tables/generated/Drop_harvestModel.h"

using Zek::Util::Utils;

namespace {
ProgressServices& Services() { return LocalSaveParts::Current()->services; }
}  // namespace

nlohmann::ordered_json LocalSaveParts::HarvestData::ToJsonObject() const {
  nlohmann::ordered_json items = nlohmann::ordered_json::object();
  for (const auto& [id, d] : mItems)
    items[std::to_string(id)] = {
        {"type", static_cast<int>(d.type)}, {"id", d.id}, {"count", d.count}, {"uniqueid", d.uniqueId}};
  return {
      {"beforeexcutetime", beforeexcutetime}, {"startservertime", startservertime}, {"gold", gold}, {"mItems", items}};
}

void LocalSaveParts::HarvestData::FromJson(const nlohmann::json& j) {
  if (!j.is_object()) return;
  beforeexcutetime = j.value("beforeexcutetime", int64_t{-1});
  startservertime = j.value("startservertime", int64_t{0});
  gold = j.value("gold", 0);
  mItems.clear();
  if (j.contains("mItems") && j["mItems"].is_object())
    for (const auto& [k, v] : j["mItems"].items()) {
      if (!v.is_object()) continue;
      DropData d;
      d.type = static_cast<TableTool::PropType>(v.value("type", 3));
      d.id = v.value("id", 0);
      d.count = v.value("count", 0);
      if (v.contains("uniqueid") && v["uniqueid"].is_string()) d.uniqueId = v["uniqueid"].get<std::string>();
      mItems[d.id] = d;
    }
}

void LocalSaveParts::HarvestData::OnRefresh() { Services().markMain(); }

void LocalSaveParts::HarvestData::Init() {
  mEquipExpWeight = {};
  mEquipExpWeight.Add(30101, 10);
  mEquipExpWeight.Add(30102, 10);
  mEquipExpWeight.Add(30103, 17);
  mEquipExpWeight.Add(30104, 17);
  const int64_t days = TableTool::QueryTables::Get().Config_config()->GetValue<int32_t>(140);
  mMaxTime = days * 86400;
}

bool LocalSaveParts::HarvestData::is_available() const {
  return startservertime >= 1 && beforeexcutetime >= 1 && Utils::ServerTimeBase() > 0;
}

int64_t LocalSaveParts::HarvestData::get_harvest_time() const { return Utils::GetTimeStamp() - startservertime; }

bool LocalSaveParts::HarvestData::get_can_reward() const { return is_available() && get_harvest_time() / 60 > 59; }

int64_t LocalSaveParts::HarvestData::get_current_refresh_minutes() {
  if (!is_available()) return 0;
  const int64_t now = Utils::GetTimeStamp();
  const int64_t end = now - startservertime > mMaxTime ? startservertime + mMaxTime : now;
  const int64_t minutes = (end - beforeexcutetime) / 60;
  beforeexcutetime += minutes * 60;
  return minutes;
}

bool LocalSaveParts::HarvestData::refresh_rewards() {
  if (Utils::ServerTimeBase() == 0) return false;
  const int32_t level = LocalSaveParts::Current()->Card_GetHarvestLevel();
  if (level == 0) return false;
  const int64_t m = get_current_refresh_minutes();
  if (m <= 0) return false;
  const auto* row = TableTool::QueryTables::Get().Drop_harvest()->GetBeanById(level);
  if (!row) {
    Zek::link::SdkManager::Bugly_Report(
        "LocalSave_Harvest", "refresh_rewards Drop_harvest ID:" + std::to_string(level) + " is not in excel.");
    return false;
  }
  const double add = std::ceil(static_cast<double>(row->GoldDrop) * static_cast<double>(m));
  gold = static_cast<int32_t>(std::min<double>(double{INT32_MAX}, gold + add));
  std::map<int32_t, bool> canUse;
  EquipData* bag = LocalSaveParts::Current()->mEquip.get();
  for (int64_t i = 0; i < m; ++i) {
    if (Zek::link::GameLogic::Random(0, 10000) >= row->EquipExp) continue;
    const int32_t id = mEquipExpWeight.GetRandom();
    if (id == Zek::Util::WeightRandom::kNoId) break;  // nothing can be drawn
    auto it = canUse.find(id);
    if (it == canUse.end()) it = canUse.emplace(id, bag && bag->Get_EquipExp_CanDrop(id)).first;
    if (it->second) {
      DropData d;
      d.type = TableTool::PropType::eEquip;
      d.id = id;
      d.count = 1;
      AddItem(d);
    }
  }
  return true;
}

void LocalSaveParts::HarvestData::AddItem(const DropData& entry) {
  auto it = mItems.find(entry.id);
  if (it == mItems.end())
    mItems[entry.id] = entry;
  else
    it->second.count += entry.count;
  Refresh();
}

void LocalSaveParts::HarvestData::Clear() {
  gold = 0;
  startservertime = Utils::GetTimeStamp();
  mItems.clear();
  Refresh();
}

void LocalSaveParts::HarvestData::init_last_time(int64_t time) {
  startservertime = time;
  if (beforeexcutetime < 0) beforeexcutetime = time;
  Refresh();
}

// ---- Extras ----------------------------------------------------------------

nlohmann::ordered_json LocalSaveParts::LocalSaveExtra::ToJsonObject() const {
  nlohmann::ordered_json layers = nlohmann::ordered_json::object();
  for (const auto& [k, v] : list) layers[std::to_string(k)] = v;
  return {{"stage", stage},
          {"list", layers},
          {"overopencount", overopencount},
          {"battleinmode", battleinmode},
          {"guideequipalllayer", guideequipalllayer},
          {"guidebattleProcess", guidebattleProcess},
          {"EquipDropRate", EquipDropRate},
          {"mTransID", mTransID},
          {"chapterTryCount", chapterTryCount}};
}

void LocalSaveParts::LocalSaveExtra::FromJson(const nlohmann::json& j) {
  if (!j.is_object()) return;
  stage = j.value("stage", 1);
  list.clear();
  if (j.contains("list") && j["list"].is_object())
    for (const auto& [k, v] : j["list"].items())
      if (v.is_number_integer() && !k.empty() && k.find_first_not_of("-0123456789") == std::string::npos)
        list[std::stoi(k)] = v.get<int32_t>();
  overopencount = j.value("overopencount", 0);
  battleinmode = j.value("battleinmode", 1001);
  guideequipalllayer = j.value("guideequipalllayer", 0);
  guidebattleProcess = j.value("guidebattleProcess", 0);
  EquipDropRate = j.value("EquipDropRate", int64_t{0});
  mTransID = j.value("mTransID", uint32_t{0});
  chapterTryCount = j.value("chapterTryCount", 0);
}

void LocalSaveParts::LocalSaveExtra::OnRefresh() { Services().markMain(); }

void LocalSaveParts::LocalSaveExtra::Init() {
  if (LocalSaveParts::Current()->mStage->MaxLevel > 0) {
    guidebattleProcess = 2;
    Refresh();
  }
}

void LocalSaveParts::LocalSaveExtra::InitData(int32_t chapter, int32_t layer) {
  if (chapter != stage) {
    chapterTryCount = 0;
    list.clear();
    stage = chapter;
  }
  list.emplace(layer, 0);
}

void LocalSaveParts::LocalSaveExtra::AddLayerCount(int32_t chapter, int32_t layer) {
  InitData(chapter, layer);
  ++list[layer];
  Refresh();
}

int32_t LocalSaveParts::LocalSaveExtra::GetLayerCount(int32_t chapter, int32_t layer) {
  InitData(chapter, layer);
  return list[layer];
}

uint32_t LocalSaveParts::LocalSaveExtra::GetTransID() {
  ++mTransID;
  Refresh();
  return mTransID;
}

void LocalSaveParts::GuideData::FromJson(const nlohmann::json& j) {
  if (!j.is_object()) return;
  mDiamondBox = j.value("mDiamondBox", 0);
  mGameSystemMask = j.value("mGameSystemMask", int64_t{0});
}

void LocalSaveParts::GuideData::OnRefresh() { Services().markMain(); }

bool LocalSaveParts::GuideData::is_system_open(int32_t bit) const {
  return bit >= 0 && bit <= 63 && ((static_cast<uint64_t>(mGameSystemMask) >> bit) & 1u) != 0;
}
