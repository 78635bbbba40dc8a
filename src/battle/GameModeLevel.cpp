/*
 * Each answer joins the chosen chapter from the battle data with the rows of the stage tables, and
 * the getters tied to the current room add the sequencer's room id. Those getters check for a
 * sequencer first, while the layout, layer and drop getters go on without one. Parkour, challenge
 * and survivor runs branch off to sources of their own.
 */
#include "battle/GameModeLevel.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/RoomGenerateBase.h"
#include "battle/RunSave.h"
#include "battle/links/SideModeLink.h"
#include "stage_tables/StageTables.h"
#include "tables/Soldier_soldier.h"

namespace {
BattleModuleData& GameModeLevelData() { return GameLogic::BattleData(); }
int32_t Stage() { return GameModeLevelData().Level_CurrentStage(); }
// Room 0 stands for no sequencer; the getters below that use it return before they would look that
// room up.
int32_t Room() {
  const RoomGenerateBase* run = GameLogic::RoomSequencer();
  return run != nullptr ? run->GetCurrentRoomID() : 0;
}
bool HasSequencer() { return GameLogic::RoomSequencer() != nullptr; }
}  // namespace

std::vector<std::string> GameModeLevel::GetMonsterTmxAttributes() {
  if (!HasSequencer()) return {};
  return TableTool::StageTables::Instance().Levels().GetStageLevel_Attributes(Stage(), Room());
}

std::vector<std::string> GameModeLevel::GetMapAttributes() {
  if (!HasSequencer()) return {};
  if (GameModeLevelData().IsEnterParkourMode()) return SideModeLink::Get().GetParkourRoomMapAttributes();
  return TableTool::StageTables::Instance().Chapters().GetStageLevelMapAttributes(Stage(), Room());
}

std::vector<std::string> GameModeLevel::GetTmxIds(int32_t roomNumber, int32_t roomCount) {
  TableTool::StageTables& tables = TableTool::StageTables::Instance();
  const int32_t stage = Stage();
  // The chapter's value is narrowed to a flag: 0 stays 0, and 3 would become 1.
  const int32_t easyMode = tables.Chapters().GetEasyModeByChapter(stage) != 0 ? 1 : 0;
  return tables.Levels().GetStageLevel_RoomIds(stage, roomNumber, roomCount, easyMode,
                                               stage >= RunSave::Stage_GetStage(), RunSave::GetLayerOneTryCount());
}

int32_t GameModeLevel::GetMaxLayer() {
  BattleModuleData& data = GameModeLevelData();
  // The order decides: a main challenge goes before survivor, and both before the chapter's own
  // count. A challenge without a row gives 0 and does not fall through to the chapter.
  if (data.Challenge_ismainchallenge()) {
    auto row = data.ActiveData();
    return row ? row->MaxLayer : 0;
  }
  if (data.isEnterSurvivor()) return TableTool::StageTables::Instance().SurvivorWave().GetSurvivorTotalWave(Stage());
  return TableTool::StageTables::Instance().Chapters().GetCurrentMaxLevel(Stage());
}

int64_t GameModeLevel::GetMapStandardDefence() {
  if (!HasSequencer()) return 0;
  return TableTool::StageTables::Instance().Chapters().GetStageLevelStandardDefence(Stage(), Room());
}

DropManager::DropData GameModeLevel::GetDropData() {
  DropManager::DropData data;
  if (const auto* row = TableTool::StageTables::Instance().Chapters().GetCurrentStageLevel())
    data.EquipProb = row->EquipProb;
  return data;
}

int32_t GameModeLevel::GetDropDataGold(const TableTool::Soldier_soldier& row) { return row.GoldDropLevel; }
int32_t GameModeLevel::GetDropDataEquipExp(const TableTool::Soldier_soldier& row) { return row.ScrollDropLevel; }
