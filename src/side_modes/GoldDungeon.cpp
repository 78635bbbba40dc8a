/*
 * Feeds the shared wave loop one wave, built from the gold dungeon's table row, and closes the run
 * when it is won. WaveInfo turns the row into a wave record on first use and keeps it in info_.
 * RunWon later reads info_ as the sign that a wave was really served, and only then adds the bonus
 * gold. The gold goes in before UpdateBattleIn, and the saved battle is de-initialised last.
 */
#include "side_modes/GoldDungeon.h"

#include <fmt/format.h>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "maps/MapCreator.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "save/LocalSave.h"
#include "stage_tables/StageTables.h"

namespace {
// Used only in the error texts: difficulty 3 is reported as id 103.
constexpr int32_t kRowBase = 100;
TableTool::StageTables& Tables() { return TableTool::StageTables::Instance(); }
}  // namespace

void GoldDungeon::DoBeforeCreateMonsters() {
  const bool restoring = LocalSave::HasInstance() && LocalSave::Instance().BattleIn_GetIn();
  // A run restored from the save skips this, so resuming does not settle the upgrade a second
  // time.
  if (Loop().GetCurrentWave() == 0 && !restoring) SurvivorModeBase::Instance().UpgradeSettleInGoldDungeon();
}

int32_t GoldDungeon::Stage() { return GameLogic::BattleData().CurrentDungeonDifficulty(); }

TableTool::WaveDataInfo* GoldDungeon::WaveInfo(int32_t wave) {
  if (wave != 1) return nullptr;
  // Only a found row is cached, so a failed lookup is tried again on the next call. The returned
  // pointer aims into info_ and must not outlive this object.
  if (!info_) {
    const TableTool::Stage_Level_GoldDungeon* row = Tables().Dungeons().GetInfo();
    if (row == nullptr) return nullptr;
    TableTool::WaveDataInfo w;
    w.ID = row->ID;
    w.Duration = row->Duration;
    // The row's base batch size goes in the per-second column the rules read.
    w.MaxSpawnCountPerSecond = row->SpawnG;
    w.MonsterCount = kMonsterCap;
    w.Monsters = row->Monsters;
    w.Weights = row->Weights;
    w.Attributes = row->Attributes;
    info_ = std::move(w);
  }
  return &*info_;
}

TableTool::MonsterGroup GoldDungeon::MonstersOf(int32_t wave, int32_t group) {
  if (wave != 1) return {};
  return Tables().Dungeons().GetMonstersId(Tables().Dungeons().GetInfo(), group);
}

void GoldDungeon::AfterFirstBatch() {
  // The wave is under way: the snapshot is written again, then the room's goods come.
  if (RoomGenerateBase* rooms = ReleaseManager::CurrentRoomGenerate()) rooms->UpdateBattleIn();
  if (MapCreator* map = ReleaseManager::CurrentMap()) map->CreateAllGoods();
}

engine::Vector3 GoldDungeon::BatchSpawnPoint(MapCreator& map, EntityBase& hero) {
  std::vector<engine::Vector3> existed;
  if (!hero.GetIsDead()) existed.push_back(hero.transform()->position());
  // A dead hero passes no position to keep away from.
  const std::vector<engine::Vector3> points =
      map.GetRandomPointsInRectangle(1, 0, 1, -4, 1, -4, existed.empty() ? nullptr : &existed, nullptr);
  return points.empty() ? engine::Vector3{} : points.front();
}

void GoldDungeon::RunWon() {
  engine::Log::Info("GoldDungeon Survivor战斗结束");
  // The bonus is the reward of a wave played: a run whose wave had no row
  // ends without it.
  if (info_) {
    BattleModuleData& run = GameLogic::BattleData();
    if (const TableTool::Stage_SecretWorld* reward = Tables().SecretWorld().GetInfo(run.Level_CurrentSource()))
      run.AddGold(static_cast<float>(reward->RewardBase));
    else
      engine::Log::Error(fmt::format("[gold dungeon] 未找到id为{0}的表格数据", Stage() + kRowBase));
  }
  if (RoomGenerateBase* rooms = ReleaseManager::CurrentRoomGenerate()) rooms->UpdateBattleIn();
  if (auto* hero = dynamic_cast<EntityHero*>(EntityManager::CurrentSelf())) hero->Task();
  if (!LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  // The finish mark is set before the data is sent, and the de-init follows both.
  save.BattleIn_UpdateHasFinishLevel(true, false);
  save.BattleIn_SendData(1);
  save.BattleIn_DeInit();
}

std::string GoldDungeon::MissingWaveLine(int32_t stage, int32_t) {
  return fmt::format("未找到id为{0}的表格数据", stage + kRowBase);
}

// Tells the two kinds apart by the opening words that MissingWaveLine writes, so both texts must
// change together or a missing wave is logged as a mere warning.
void GoldDungeon::Report(const std::string& line) {
  // A missing row is an error of the content; the rest are warnings.
  if (line.rfind("未找到id为", 0) == 0)
    engine::Log::Error("[gold dungeon] " + line);
  else
    engine::Log::Warning("[gold dungeon] " + line);
}
