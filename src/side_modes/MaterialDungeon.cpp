#include "side_modes/MaterialDungeon.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "maps/MapCreator.h"
#include "maps/RVOManager.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "save/LocalSave.h"
#include "stage_tables/StageTables.h"

namespace {
constexpr float kHeroDistance = 15;
TableTool::MaterialDungeonWaves& Plans() { return TableTool::StageTables::Instance().MaterialWaves(); }
}  // namespace

MaterialDungeon::MaterialDungeon() { runState = &SurvivorModeBase::Instance(); }

MaterialDungeon::~MaterialDungeon() {
  if (EntityBase* hero = countedHero_.Get())
    hero->OnMonsterDeadAction.Remove({this, &MaterialDungeon::OnMonsterDeadAction});
}

void MaterialDungeon::OnMonsterDeadAction(EntityBase* dead) {
  if (dead == nullptr || dead->IsSelf()) return;
  if (dead->IsSurvivorElite())
    ++killEliteCount;
  else if (dead->Type() == EntityType::Boss)
    ++killBossCount;
}

void MaterialDungeon::DoBeforeCreateMonsters() {
  if (EntityBase* hero = EntityManager::CurrentSelf(); hero != nullptr && countedHero_.Get() != hero) {
    hero->OnMonsterDeadAction.AddUnique({this, &MaterialDungeon::OnMonsterDeadAction});
    countedHero_ = engine::Ref<EntityBase>(hero);
  }
  const bool restoring = LocalSave::HasInstance() && LocalSave::Instance().BattleIn_GetIn();
  if (Loop().GetCurrentWave() == 0 && !restoring) SurvivorModeBase::Instance().UpgradeSettleDungeon();
}

int32_t MaterialDungeon::Stage() { return GameLogic::BattleData().CurrentDungeonDifficulty(); }

TableTool::WaveDataInfo* MaterialDungeon::WaveInfo(int32_t wave) {
  if (wave < 1 || wave > TotalWave()) return nullptr;
  return Plans().GetMaterialDungeonDataInfo(Stage(), wave);
}

TableTool::MonsterGroup MaterialDungeon::MonstersOf(int32_t wave, int32_t group) {
  return Plans().GetMonstersId(Stage(), wave, group);
}

TableTool::SpecialEvent MaterialDungeon::EventAt(int32_t wave, int32_t batch) {
  return Plans().GetSpecialEvents(Stage(), wave, batch);
}

std::vector<int32_t> MaterialDungeon::DropList(bool bombs) {
  const int32_t wave = Loop().GetCurrentWave();
  const TableTool::IntList* list = bombs ? Plans().GetDropBombs(Stage(), wave) : Plans().GetDropAgentias(Stage(), wave);
  return list != nullptr ? *list : std::vector<int32_t>();
}

void MaterialDungeon::CreateMapGoods() {
  if (RVOManager* crowd = RVOManager::Existing()) crowd->MapGoodsColliderToRVO();
}

void MaterialDungeon::AfterFirstBatch() {
  if (MapCreator* map = ReleaseManager::CurrentMap()) map->CreateAllGoods();
}

engine::Vector3 MaterialDungeon::BatchSpawnPoint(MapCreator& map, EntityBase& hero) {
  std::vector<engine::Vector3> existed;
  if (!hero.GetIsDead()) existed.push_back(hero.transform()->position());
  const std::vector<engine::Vector3> points =
      map.GetRandomPointsInRectangle(1, kHeroDistance, 1, -4, 1, -4, existed.empty() ? nullptr : &existed, nullptr);
  return points.empty() ? engine::Vector3{} : points.front();
}

void MaterialDungeon::RunWon() {
  engine::Log::Info("MaterialDungeon Survivor战斗结束");
  if (RoomGenerateBase* rooms = ReleaseManager::CurrentRoomGenerate()) rooms->UpdateBattleIn();
  if (auto* hero = dynamic_cast<EntityHero*>(EntityManager::CurrentSelf())) hero->Task();
  if (!LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  save.BattleIn_UpdateHasFinishLevel(true, false);
  save.BattleIn_SendData(1);
  save.BattleIn_DeInit();
}

void MaterialDungeon::Report(const std::string& line) { engine::Log::Warning("[material dungeon] " + line); }
