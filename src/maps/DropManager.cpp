/*
 * Rolls the items and coins of killed monsters and appends them to the caller's list as drop
 * records. Reset prepares the state of a run, and GetRandomLevel then runs the equipment, scroll,
 * role and gene rolls for each monster. The equipment chance builds up from kill to kill and is
 * written back to the local save, while the other three rolls are held back by per-run counters
 * checked against the chapter's limits. Battle data, tables, hero and save are looked up at the
 * time of each roll, and most lookups fall back to a neutral value when their source is absent.
 */
#include "maps/DropManager.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameModeBase.h"
#include "battle/GuideManager.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/links/ServiceLink.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/data/GameConfig.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "save/LocalSave.h"
#include "save/equip/EquipData.h"
#include "save/progress/HarvestData.h"
#include "save/stages/Stage.h"
#include "stage_tables/StageTables.h"
#include "tables/Equip_equipModel.h"
#include "tables/generated/LocalModels.h"
#include "tables/queries/DropRolls.h"
#include "tables/queries/GoldDrops.h"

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

// The chapter row of the battle in progress; null without one.
const TableTool::Stage_Level_stagechapter* ChapterRow() {
  return TableTool::StageTables::Instance().Chapters().GetCurrentStageLevel();
}

// The hero's attributes; null outside a run.
const EntityAttributeBase* HeroAttributes() {
  auto* entities = engine::FindObjectOfType<EntityManager>();
  EntityBase* hero = entities != nullptr ? entities->Self() : nullptr;
  if (hero == nullptr || !hero->m_EntityData) return nullptr;
  return hero->m_EntityData->attribute.get();
}

// The weight shift of the chapter's item pools: the hero's EquipExpDrop.
int32_t PoolShift() {
  // Without a hero the shift is 0.
  const EntityAttributeBase* a = HeroAttributes();
  return a != nullptr ? static_cast<int32_t>(a->EquipExpDrop.ValueLong()) : 0;
}

// Gives 0 when no mode is running.
int32_t CurrentRoom() {
  ReleaseManager* release = GameLogic::Release();
  const ReleaseModeManager* mode = release != nullptr ? release->ModeIfAny() : nullptr;
  return mode != nullptr ? mode->GetCurrentRoomID() : 0;
}

// The bag needs this stackable material.
bool BagNeeds(const LocalSaveParts::EquipOne& one) {
  // Without a save nothing counts as needed, so filters built on this drop the material.
  if (!LocalSave::HasInstance()) return false;
  const auto* bag = LocalSave::Instance().GetEquips();
  return bag != nullptr && bag->Get_EquipExp_CanDrop(&one);
}

// Runs without scrolls: the gold, material and crystal dungeons and parkour.
bool NoScrollRun() {
  // Only the scroll roll asks this; role and gene rolls go on in these runs.
  const BattleModuleData& run = GameLogic::BattleData();
  return run.IsEnterGoldDungeon() || run.IsEnterMaterialDungeon() || run.IsEnterCrystalDungeon() ||
         run.IsEnterParkourMode();
}

const TableTool::Equip_equipModel* Equips() { return TableTool::LocalModelManager::Instance().Equip_equip(); }
}  // namespace

std::pair<bool, std::string> DropManager::CheckSpecialDrop(int32_t chapter, int32_t room) {
  const int32_t topChapter = PlayerPrefsEncrypt::GetInt("topChapter", 0);
  const int32_t topLevel = PlayerPrefsEncrypt::GetInt("topLevel", 0);
  // Chapter 2, room 11 with topChapter 2 and topLevel 10 passes, since 10 is not below 10, and
  // then looks for the stage "2-10".
  if (chapter < topChapter || room - 1 < topLevel) return {false, {}};
  auto* model = TableTool::LocalModelManager::Instance().Drop_must();
  if (model == nullptr) return {false, {}};
  const std::string want = std::to_string(chapter) + "-" + std::to_string(room - 1);
  for (const auto& row : model->GetAllBeans())
    if (row != nullptr && row->Stage == want) return {true, row->Stage};
  return {false, {}};
}

// Scales both the growth of the equipment chance and the limits of the scroll, role and gene
// rolls. With chapter 5 saved, playing chapter 3 takes the configured factor and playing chapter 5
// takes 1. Without a save the saved chapter counts as 1.
float DropManager::GetDropRate() {
  const int32_t saved = LocalSave::HasInstance() ? LocalSave::Instance().Stage_GetStage() : 1;
  if (saved > GameLogic::BattleData().Level_CurrentStage()) return GameConfig::GetValue<float>(kReplayDropRateConfig);
  return 1.0f;
}

std::pair<bool, std::string> DropManager::CheckSpecialDrop() {
  return CheckSpecialDrop(GameLogic::BattleData().Level_CurrentStage(), CurrentRoom());
}

namespace {
const engine::ResetRegistry::Entry kDropManagerReset("maps.DropManager",
                                                     [] { DropManager::Instance() = DropManager(); });

BattleDropData EquipRecord(LocalSaveParts::EquipOne one) {
  return BattleDropData(FoodType::eEquip, BattleDropData::Data(std::move(one)));
}
}  // namespace

DropManager& DropManager::Instance() {
  static DropManager manager;
  return manager;
}

// The counters are cleared here and not in Reset_Level, so calling Reset_Level alone keeps the
// amounts already counted against the limits.
void DropManager::Reset() {
  Reset_Level();
  scrollCount = roleCount = genesCount = 0;
}

void DropManager::Reset_Level() {
  LocalSaveParts::LocalSaveExtra* extra = Extra();
  // Resumes the chance that GetRandomEquip last stored; without a save it starts from 0.
  level_dropequip = extra != nullptr ? extra->EquipDropRate : 0;
  GameModeBase* mode = GameLogic::BattleData().ModeData();
  // Without a mode EquipProb is 0, so kills add nothing to the chance.
  mDropData = mode != nullptr ? mode->GetDropData() : DropData{};
  equipexp_talent_enable = extra != nullptr && extra->Get_EquipExp_Drop();
  equip_must_drop = false;
  if (LocalSave::HasInstance()) {
    LocalSave& save = LocalSave::Instance();
    equip_must_drop = extra != nullptr && save.GetEquips() != nullptr &&
                      save.GetEquipGuide_mustdrop(GuideManager::Instance().EquipGuideProcess(),
                                                  !GameLogic::BattleData().GetEquips().empty());
  }
}

void DropManager::GetRandomLevel(std::vector<BattleDropData>& list, const Monster& m) {
  if (auto& log = ServiceLink::Get().dotLogStrMsg) log(8025, "RoomTest GetRandomLevel GetRandomEquip");
  GetRandomEquip(list, m);
  GetRandomEquipExp(list, m);
  GetRandomRoleExp(list, m);
  GetRandomTalentExp(list, m);
}

// Tries three sources in a fixed order: the guide's forced drop, the chapter's fixed drop, then
// the accumulated chance. The first two return early and leave the chance and its saved value
// untouched.
void DropManager::GetRandomEquip(std::vector<BattleDropData>& list, const Monster& m) {
  const float r = GetDropRate();
  const float e = m.EquipRate;
  const auto p = static_cast<float>(mDropData.EquipProb);
  const EntityAttributeBase* hero = HeroAttributes();
  const float b = hero != nullptr ? hero->EquipDrop.Value : 0.0f;
  std::pair<bool, std::string> special{false, {}};
  if (m.CharID >= 5001) special = CheckSpecialDrop();

  if (equip_must_drop) {
    // While the forced drop is pending, monsters with a CharID below 5001 give no equipment at
    // all.
    if (m.CharID < 5001) return;
    // Each pass draws a new list and takes only its first equipment record whose Position() is not
    // 1; the rest of that list is discarded. If all 20 draws fail, the flag stays set and the next
    // boss tries again.
    for (int32_t draw = 0; draw < kMustDropDraws; ++draw) {
      for (BattleDropData& record : GetDropList()) {
        const auto* one = std::get_if<EquipOne>(&record.data);
        if (record.type == FoodType::eEquip && one != nullptr && one->Position() != 1) {
          list.push_back(std::move(record));
          equip_must_drop = false;
          return;
        }
      }
    }
    return;
  }
  // Chapters without soldier drops stop here, which rules out the fixed drop as well as the
  // chance.
  if (!TableTool::StageTables::Instance().Chapters().IsSoldierDrop()) return;
  if (special.first) {
    AddSpecialDrop(list, special.second);
    return;
  }
  // The cap is on the scale of the chance, which is compared with a draw below 10000000. A
  // configured 0.05 gives 5000000, so the chance could never rise above about one in two.
  const auto maxRate = static_cast<int64_t>(GameConfig::GetEquipDropMaxRate() * 100000000.0);
  // Example: r 1, EquipRate 2, EquipProb 50 and a hero bonus of 0.5 add 1 * 100 * 100 * 1.5 =
  // 15000 per kill. The first kill then wins with about 0.15 percent and the second, after a miss,
  // with 0.3 percent.
  level_dropequip += static_cast<int64_t>(r * (e * p) * 100.0f * (1.0f + b));
  // The inner max keeps the upper limit from falling below the lower one, for which std::clamp is
  // undefined.
  level_dropequip = std::clamp<int64_t>(level_dropequip, 0, std::max<int64_t>(0, maxRate));
  const int32_t u = GameLogic::Random(0, 10000000);
  // The strict comparison means a chance of 0 cannot win, even on a draw of 0.
  if (level_dropequip > u) {
    // A win spends the whole chance, even if filtering leaves the drawn list empty.
    level_dropequip = 0;
    for (BattleDropData& record : GetDropList()) list.push_back(std::move(record));
  }
  // Stored after a miss as well as a win, so the build-up carries over to the next Reset_Level.
  if (LocalSaveParts::LocalSaveExtra* extra = Extra()) extra->SetEquipDropRate(level_dropequip);
}

void DropManager::AddSpecialDrop(std::vector<BattleDropData>& list, const std::string& stage) {
  auto* model = TableTool::LocalModelManager::Instance().Drop_must();
  const TableTool::Drop_must* row = model != nullptr ? model->GetBeanById(stage) : nullptr;
  if (row == nullptr) return;
  // Either id may be 0, in which case the row gives only the other item.
  if (row->EquipId > 0) list.push_back(EquipRecord(NewItem(row->EquipId, 1)));
  if (row->ItemId > 0) list.push_back(EquipRecord(NewItem(row->ItemId, 1)));
}

std::vector<BattleDropData> DropManager::GetDropList() {
  std::vector<BattleDropData> out;
  if (!LocalSave::HasInstance() || !LocalSave::Instance().mFakeStageDrop) return out;
  const auto drops = LocalSave::Instance().mFakeStageDrop->GetDropList(GameLogic::BattleData().Level_CurrentStage());
  if (!drops) return out;
  for (const auto& entry : *drops) {
    EquipOne one = NewItem(entry.id, entry.count);
    // Stackable items need both the flag read by Reset_Level and a bag that wants them. Others
    // pass unfiltered, so the result can be shorter than the script's entry, or empty.
    if (one.Overlying() && (!equipexp_talent_enable || !BagNeeds(one))) continue;
    out.push_back(EquipRecord(std::move(one)));
  }
  return out;
}

void DropManager::GetRandomEquipExp(std::vector<BattleDropData>& list, const Monster& m) {
  const TableTool::Stage_Level_stagechapter* chapter = ChapterRow();
  const int32_t limit = chapter != nullptr ? chapter->ScrollLimit : 0;
  // The limit is tested once per monster, so the last one may overshoot it: factor 0.5 and limit
  // 10 stop the roll from 5 on, but a count of 4 followed by a drop of 3 ends at 7. Without a
  // chapter the limit is 0 and the roll ends here.
  if (GetDropRate() * static_cast<float>(limit) <= static_cast<float>(scrollCount)) return;
  if (NoScrollRun()) return;
  const int32_t s = PlayerPrefsEncrypt::GetInt("DropSwitch", 0);
  std::vector<int32_t> counts = TableTool::StageTables::Instance().Chapters().GetEquipExpDrop(m.TypeID, PoolShift());
  bool firstPass = false;
  const int32_t saved = LocalSave::HasInstance() ? LocalSave::Instance().Stage_GetStage() : 1;
  if (saved == 1) {
    firstPass = PlayerPrefsEncrypt::GetBool("firstPass", true);
    // Clears only the stored flag; the local copy stays true, so the scrolls of this kill still
    // use the first-pass item. It is tested before the extra scroll is added below, so that scroll
    // alone does not clear the flag.
    if (CurrentRoom() > 0 && !counts.empty()) PlayerPrefsEncrypt::SetBool("firstPass", false);
    // On a first pass the monster with CharID 5001 gives at least one scroll entry, even when the
    // chapter's roll came out empty.
    if (firstPass && m.CharID == 5001 && counts.empty()) counts.push_back(1);
  }
  for (int32_t count : counts) {
    if (count <= 0) continue;
    const TableTool::Equip_equipModel* equips = Equips();
    const int32_t id = firstPass ? kFirstPassScroll : (equips != nullptr ? equips->RandomEquipExp() : 0);
    if (id == 0) continue;  // a table without scrolls: no item to drop
    EquipOne one = NewItem(id, count);
    // With DropSwitch at 0 the bag is not consulted. Otherwise an unneeded scroll is skipped
    // before it is counted, so it uses up none of the limit.
    if (s != 0 && !BagNeeds(one)) continue;
    list.push_back(EquipRecord(std::move(one)));
    scrollCount += count;
  }
}

void DropManager::GetRandomRoleExp(std::vector<BattleDropData>& list, const Monster& m) {
  const TableTool::Stage_Level_stagechapter* chapter = ChapterRow();
  const int32_t limit = chapter != nullptr ? chapter->RoleLimit : 0;
  // Same kind of limit as for scrolls, but with its own counter, so one roll cannot use up the
  // other's share.
  if (GetDropRate() * static_cast<float>(limit) <= static_cast<float>(roleCount)) return;
  const int32_t s = PlayerPrefsEncrypt::GetInt("DropSwitch", 0);
  const std::string heroes = PlayerPrefsEncrypt::GetString("udkey_heros", "");
  const std::vector<int32_t> counts =
      TableTool::StageTables::Instance().Chapters().GetRoleExpDrop(m.TypeID, PoolShift());
  for (int32_t count : counts) {
    if (count <= 0) continue;
    const TableTool::Equip_equipModel* equips = Equips();
    const int32_t id = equips != nullptr ? equips->RandomRoleExp() : 0;
    if (id == 0) continue;  // a table without role items: no item to drop
    // Keeps the last four digits without leading zeros: an id ending in 1003 gives "111003", one
    // ending in 0012 gives "1112".
    const std::string key = "11" + std::to_string(id % 10000);
    // A plain text search in the stored hero string, made only when DropSwitch is not 0. An empty
    // string then matches no key, so no role item drops.
    if (s != 0 && heroes.find(key) == std::string::npos) continue;
    list.push_back(EquipRecord(NewItem(id, count)));
    roleCount += count;
  }
}

void DropManager::GetRandomTalentExp(std::vector<BattleDropData>& list, const Monster& m) {
  const TableTool::Stage_Level_stagechapter* chapter = ChapterRow();
  const int32_t limit = chapter != nullptr ? chapter->GeneLimit : 0;
  // Also protects the reads of chapter below: without a chapter the limit is 0, which is not above
  // a counter that starts at 0, so the roll returns here.
  if (GetDropRate() * static_cast<float>(limit) <= static_cast<float>(genesCount)) return;
  const std::vector<int32_t> counts =
      TableTool::StageTables::Instance().Chapters().GetTalentExpDrop(m.TypeID, PoolShift());
  // TypeID 11 reads the plain gene table and every other type the boss one.
  const int32_t dropId = m.TypeID == 11 ? chapter->GeneDrop : chapter->GeneBossDrop;
  if (dropId == 0) return;  // a chapter without a gene table
  for (int32_t count : counts) {
    // Rolled anew for each count. Only the id of the first result is used; the amount comes from
    // the chapter's counts.
    const auto rolled = TableTool::DropRolls::Instance().GetDropList(dropId);
    if (rolled.empty()) continue;
    list.push_back(EquipRecord(NewItem(rolled.front().id, count)));
    genesCount += count;
  }
}

// Each record carries the gold of its whole pile, so the coin count that DropGold takes from this
// list is a number of piles and not an amount of gold.
void DropManager::GetRandomGoldHitted(std::vector<BattleDropData>& list, const Monster& m) {
  for (const auto& pile : TableTool::GoldDrops::Instance().GetDropList(m.GoldDropGold1))
    list.emplace_back(FoodType::eGold, BattleDropData::Data(pile.Gold));
}
