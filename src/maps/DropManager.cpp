#include "maps/DropManager.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/links/ServiceLink.h"
#include "framework/data/GameConfig.h"
#include "framework/links/GameLogic.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"
#include "save/LocalSave.h"
#include "save/progress/HarvestData.h"
#include "save/stages/Stage.h"
#include "tables/generated/LocalModels.h"

namespace {
// The save part of the chance; none before the save is loaded.
LocalSaveParts::LocalSaveExtra* Extra() {
  return LocalSave::HasInstance() ? LocalSave::Instance().SaveExtra.get() : nullptr;
}

LocalSaveParts::EquipOne NewItem(int32_t id, int32_t count) {
  LocalSaveParts::EquipOne one;
  one.EquipID = id;
  one.Count = count;
  return one;
}
}  // namespace

std::pair<bool, std::string> DropManager::CheckSpecialDrop(int32_t chapter, int32_t room) {
  const int32_t topChapter = PlayerPrefsEncrypt::GetInt("topChapter", 0);
  const int32_t topLevel = PlayerPrefsEncrypt::GetInt("topLevel", 0);
  if (chapter < topChapter || room - 1 < topLevel) return {false, {}};
  auto* model = TableTool::LocalModelManager::Instance().Drop_must();
  if (model == nullptr) return {false, {}};
  const std::string want = std::to_string(chapter) + "-" + std::to_string(room - 1);
  for (const auto& row : model->GetAllBeans())
    if (row != nullptr && row->Stage == want) return {true, row->Stage};
  return {false, {}};
}

DropManager::Hooks DropManager::Hooks::Defaults() {
  Hooks h;
  h.ModeDropData = engine::StandIn("maps/DropManager.h:ModeDropData", [] { return DropData{}; });
  h.LoadEquipDropRate = engine::StandIn("maps/DropManager.h:LoadEquipDropRate",
                                        [] { return Extra() ? Extra()->EquipDropRate : int64_t{0}; });
  h.SaveEquipDropRate = engine::StandIn("maps/DropManager.h:SaveEquipDropRate", [](int64_t rate) {
    if (auto* extra = Extra()) {
      extra->EquipDropRate = rate;
      extra->Refresh();
    }
  });
  h.EquipGuideMustDrop = engine::StandIn("maps/DropManager.h:EquipGuideMustDrop", [] { return false; });
  h.ClearEquipGuideMustDrop = engine::StandIn("maps/DropManager.h:ClearEquipGuideMustDrop", [] {});
  h.EquipExpDropEnabled = engine::StandIn("maps/DropManager.h:EquipExpDropEnabled", [] { return true; });
  h.DropRate = engine::StandIn("maps/DropManager.h:DropRate", [] { return 1.0f; });
  h.ChapterSoldierDrop = engine::StandIn("maps/DropManager.h:ChapterSoldierDrop", [] { return true; });
  h.MaxRate = engine::StandIn("maps/DropManager.h:MaxRate",
                              [] { return static_cast<int64_t>(GameConfig::GetEquipDropMaxRate() * 100000000.0); });
  h.HeroEquipDrop = engine::StandIn("maps/DropManager.h:HeroEquipDrop", [] { return 0.0f; });
  h.CheckSpecialDrop = engine::StandIn("maps/DropManager.h:CheckSpecialDrop", [] {
    ReleaseManager* release = GameLogic::Release();
    const ReleaseModeManager* mode = release != nullptr ? release->ModeIfAny() : nullptr;
    const int32_t room = mode != nullptr ? mode->GetCurrentRoomID() : 0;
    return DropManager::CheckSpecialDrop(GameLogic::BattleData().Level_CurrentStage(), room);
  });
  h.SpecialDropItems = engine::StandIn("maps/DropManager.h:SpecialDropItems", [](const std::string& stage) {
    std::vector<EquipOne> items;
    auto* model = TableTool::LocalModelManager::Instance().Drop_must();
    const TableTool::Drop_must* row = model != nullptr ? model->GetBeanById(stage) : nullptr;
    if (row == nullptr) return items;
    if (row->EquipId > 0) items.push_back(NewItem(row->EquipId, 1));
    if (row->ItemId > 0) items.push_back(NewItem(row->ItemId, 1));
    return items;
  });
  h.ScriptedDrop = engine::StandIn("maps/DropManager.h:ScriptedDrop", [] {
    std::vector<EquipOne> items;
    if (!LocalSave::HasInstance() || !LocalSave::Instance().mFakeStageDrop) return items;
    const auto list = LocalSave::Instance().mFakeStageDrop->GetDropList();
    if (!list) return items;
    for (const auto& entry : *list) items.push_back(NewItem(entry.id, entry.count));
    return items;
  });
  h.IsWearable =
      engine::StandIn("maps/DropManager.h:IsWearable", [](const EquipOne& one) { return one.Position() != 1; });
  h.BagNeeds = engine::StandIn("maps/DropManager.h:BagNeeds", [](const EquipOne&) { return true; });
  h.ScrollCounts = engine::StandIn(
      "maps/DropManager.h:ScrollCounts", h.RoleCounts = h.GeneCounts = [](int32_t) { return std::vector<int32_t>{}; });
  h.ScrollLimit = engine::StandIn(
      "maps/DropManager.h:ScrollLimit", h.RoleLimit = h.GeneLimit = [] { return 0; });
  h.RandomScrollId = engine::StandIn(
      "maps/DropManager.h:RandomScrollId", h.RandomRoleId = [] { return 0; });
  h.GeneItemId = engine::StandIn("maps/DropManager.h:GeneItemId", [](int32_t) { return 0; });
  h.GoldPiles = engine::StandIn("maps/DropManager.h:GoldPiles", [](int32_t) { return std::vector<int32_t>{}; });
  h.NoScrollRun = engine::StandIn("maps/DropManager.h:NoScrollRun", [] {
    const BattleModuleData& run = GameLogic::BattleData();
    return run.IsEnterGoldDungeon() || run.IsEnterMaterialDungeon() || run.IsEnterCrystalDungeon() ||
           run.IsEnterParkourMode();
  });
  h.SavedChapter = engine::StandIn("maps/DropManager.h:SavedChapter", [] {
    return LocalSave::HasInstance() ? LocalSave::Instance().Stage_GetStage() : 1;
  });
  h.CurrentRoom = engine::StandIn("maps/DropManager.h:CurrentRoom", [] {
    ReleaseManager* release = GameLogic::Release();
    const ReleaseModeManager* mode = release != nullptr ? release->ModeIfAny() : nullptr;
    return mode != nullptr ? mode->GetCurrentRoomID() : 0;
  });
  h.Random = engine::StandIn("maps/DropManager.h:Random",
                             [](int32_t min, int32_t max) { return Zek::link::GameLogic::Random(min, max); });
  return h;
}

DropManager::Hooks& DropManager::Link() {
  static Hooks hooks = Hooks::Defaults();
  return hooks;
}

void DropManager::ResetLink() {
  Link() = Hooks::Defaults();
  Instance() = DropManager();
}

namespace {
const engine::ResetRegistry::Entry kReset("maps.DropManager", &DropManager::ResetLink);

BattleDropData EquipRecord(LocalSaveParts::EquipOne one) {
  return BattleDropData(FoodType::eEquip, BattleDropData::Data(std::move(one)));
}
}  // namespace

DropManager& DropManager::Instance() {
  static DropManager manager;
  return manager;
}

void DropManager::Reset() {
  Reset_Level();
  scrollCount = roleCount = genesCount = 0;
}

void DropManager::Reset_Level() {
  Hooks& h = Link();
  level_dropequip = h.LoadEquipDropRate();
  mDropData = h.ModeDropData();
  equipexp_talent_enable = h.EquipExpDropEnabled();
  equip_must_drop = h.EquipGuideMustDrop();
}

void DropManager::GetRandomLevel(std::vector<BattleDropData>& list, const Monster& m) {
  if (auto& log = ServiceLink::Get().dotLogStrMsg) log(8025, "RoomTest GetRandomLevel GetRandomEquip");
  GetRandomEquip(list, m);
  GetRandomEquipExp(list, m);
  GetRandomRoleExp(list, m);
  GetRandomTalentExp(list, m);
}

void DropManager::GetRandomEquip(std::vector<BattleDropData>& list, const Monster& m) {
  Hooks& h = Link();
  const float r = h.DropRate();
  const float e = m.EquipRate;
  const auto p = static_cast<float>(mDropData.EquipProb);
  const float b = h.HeroEquipDrop();
  std::pair<bool, std::string> special{false, {}};
  if (m.CharID >= 5001) special = h.CheckSpecialDrop();

  if (equip_must_drop) {
    if (m.CharID < 5001) return;
    for (int32_t draw = 0; draw < kMustDropDraws; ++draw) {
      for (BattleDropData& record : GetDropList()) {
        const auto* one = std::get_if<EquipOne>(&record.data);
        if (record.type == FoodType::eEquip && one != nullptr && h.IsWearable(*one)) {
          list.push_back(std::move(record));
          equip_must_drop = false;
          h.ClearEquipGuideMustDrop();
          return;
        }
      }
    }
    return;
  }
  if (!h.ChapterSoldierDrop()) return;
  if (special.first) {
    for (EquipOne& one : h.SpecialDropItems(special.second)) list.push_back(EquipRecord(std::move(one)));
    return;
  }
  level_dropequip += static_cast<int64_t>(r * (e * p) * 100.0f * (1.0f + b));
  level_dropequip = std::clamp<int64_t>(level_dropequip, 0, std::max<int64_t>(0, h.MaxRate()));
  const int32_t u = h.Random(0, 10000000);
  if (level_dropequip > u) {
    level_dropequip = 0;
    for (BattleDropData& record : GetDropList()) list.push_back(std::move(record));
  }
  h.SaveEquipDropRate(level_dropequip);
}

std::vector<BattleDropData> DropManager::GetDropList() {
  Hooks& h = Link();
  std::vector<BattleDropData> out;
  for (EquipOne& one : h.ScriptedDrop()) {
    if (one.Overlying() && (!equipexp_talent_enable || !h.BagNeeds(one))) continue;
    out.push_back(EquipRecord(std::move(one)));
  }
  return out;
}

void DropManager::GetRandomEquipExp(std::vector<BattleDropData>& list, const Monster& m) {
  Hooks& h = Link();
  if (h.DropRate() * static_cast<float>(h.ScrollLimit()) <= static_cast<float>(scrollCount)) return;
  if (h.NoScrollRun()) return;
  const int32_t s = PlayerPrefsEncrypt::GetInt("DropSwitch", 0);
  std::vector<int32_t> counts = h.ScrollCounts(m.TypeID);
  bool firstPass = false;
  if (h.SavedChapter() == 1) {
    firstPass = PlayerPrefsEncrypt::GetBool("firstPass", true);
    if (h.CurrentRoom() > 0 && !counts.empty()) PlayerPrefsEncrypt::SetBool("firstPass", false);
    if (firstPass && m.CharID == 5001 && counts.empty()) counts.push_back(1);
  }
  for (int32_t count : counts) {
    if (count <= 0) continue;
    EquipOne one = NewItem(firstPass ? kFirstPassScroll : h.RandomScrollId(), count);
    if (s != 0 && !h.BagNeeds(one)) continue;
    list.push_back(EquipRecord(std::move(one)));
    scrollCount += count;
  }
}

void DropManager::GetRandomRoleExp(std::vector<BattleDropData>& list, const Monster& m) {
  Hooks& h = Link();
  if (h.DropRate() * static_cast<float>(h.RoleLimit()) <= static_cast<float>(roleCount)) return;
  const int32_t s = PlayerPrefsEncrypt::GetInt("DropSwitch", 0);
  const std::string heroes = PlayerPrefsEncrypt::GetString("udkey_heros", "");
  for (int32_t count : h.RoleCounts(m.TypeID)) {
    if (count <= 0) continue;
    const int32_t id = h.RandomRoleId();
    const std::string key = "11" + std::to_string(id % 10000);
    if (s != 0 && heroes.find(key) == std::string::npos) continue;
    list.push_back(EquipRecord(NewItem(id, count)));
    roleCount += count;
  }
}

void DropManager::GetRandomTalentExp(std::vector<BattleDropData>& list, const Monster& m) {
  Hooks& h = Link();
  if (h.DropRate() * static_cast<float>(h.GeneLimit()) <= static_cast<float>(genesCount)) return;
  for (int32_t count : h.GeneCounts(m.TypeID)) {
    const int32_t id = h.GeneItemId(m.TypeID);
    if (id == 0) continue;
    list.push_back(EquipRecord(NewItem(id, count)));
    genesCount += count;
  }
}

void DropManager::GetRandomGoldHitted(std::vector<BattleDropData>& list, const Monster& m) {
  for (int32_t pile : Link().GoldPiles(m.GoldDropGold1)) list.emplace_back(FoodType::eGold, BattleDropData::Data(pile));
}
