/*
 * Answers the wave loop's questions with the crystal plan, looked up at each call by the run's
 * current difficulty, so no plan data is copied here except the drop lists handed out. Elites are
 * recognised twice: by id, through the character table, when the run's timeline is worked out, and
 * by the entity itself when a monster is made and gets its drops. Winning passes to the hero and
 * the room generator first and then closes the saved battle.
 */
#include "side_modes/CrystalDungeon.h"

#include <algorithm>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "platform/core/Log.h"
#include "save/LocalSave.h"
#include "stage_tables/StageTables.h"
#include "tables/generated/LocalModels.h"

namespace {
TableTool::CrystalDungeonWaves& Plans() { return TableTool::StageTables::Instance().CrystalWaves(); }
}  // namespace

CrystalDungeon::CrystalDungeon() {
  // An id without a character row counts as no elite, so its event leaves no mark on the timeline.
  eliteId = [](int32_t id) {
    const auto* row = TableTool::LocalModelManager::Instance().Character_Char()->GetBeanById(id);
    return row != nullptr && row->IsSurvivorElite;
  };
  dropPairsText = []() -> std::string {
    const TableTool::Stage_SecretWorld* row =
        TableTool::StageTables::Instance().SecretWorld().GetInfo(TableTool::SecretWorlds::kCrystalDungeon);
    return row != nullptr ? row->Boss : std::string();
  };
}

int32_t CrystalDungeon::Stage() { return GameLogic::BattleData().CurrentDungeonDifficulty(); }
// A negative count from the plan becomes 0, and WaveInfo then answers null for every wave.
int32_t CrystalDungeon::TotalWave() { return std::max(0, Plans().GetSurvivorTotalWave(Stage())); }

TableTool::WaveDataInfo* CrystalDungeon::WaveInfo(int32_t wave) {
  // Waves count from 1 to TotalWave inclusive; callers must expect null outside that range.
  if (wave < 1 || wave > TotalWave()) return nullptr;
  return Plans().GetCrystalDungeonDataInfo(Stage(), wave);
}

TableTool::MonsterGroup CrystalDungeon::MonstersOf(int32_t wave, int32_t group) {
  return Plans().GetMonstersId(Stage(), wave, group);
}

TableTool::SpecialEvent CrystalDungeon::EventAt(int32_t wave, int32_t batch) {
  return Plans().GetSpecialEvents(Stage(), wave, batch);
}

std::vector<int32_t> CrystalDungeon::DropList(bool bombs) {
  const int32_t wave = Loop().GetCurrentWave();
  const TableTool::IntList* list = bombs ? Plans().GetDropBombs(Stage(), wave) : Plans().GetDropAgentias(Stage(), wave);
  return list != nullptr ? *list : std::vector<int32_t>();
}

void CrystalDungeon::OnMonsterMade(EntityBase& made) {
  if (!made.IsSurvivorElite()) return;
  // NextEliteDrops advances the run's elite count, so it is called only once the cast has
  // succeeded; calling it elsewhere would shift the pairs of all later elites.
  if (auto* monster = dynamic_cast<EntityMonsterBase*>(&made)) monster->SetCrystalDropList(NextEliteDrops());
}

void CrystalDungeon::RunWon() {
  engine::Log::Info("CrystalDungeon Survivor战斗结束");
  if (auto* hero = dynamic_cast<EntityHero*>(EntityManager::CurrentSelf())) hero->Task();
  if (RoomGenerateBase* rooms = ReleaseManager::CurrentRoomGenerate()) rooms->UpdateBattleIn();
  if (!LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  save.BattleIn_UpdateHasFinishLevel(true, false);
  save.BattleIn_SendData(1);
  save.BattleIn_DeInit();
}

void CrystalDungeon::Report(const std::string& line) {
  // This prefix must match the text InitInfo reports; any other line is logged as a warning.
  if (line.rfind("strInfo is ", 0) == 0)
    engine::Log::Info("[crystal dungeon] " + line);
  else
    engine::Log::Warning("[crystal dungeon] " + line);
}
