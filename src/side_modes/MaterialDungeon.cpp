/*
 * Answers the wave loop from the material plan, looked up by the run's difficulty and the wave,
 * and decides where monsters appear. Ordinary spawns take their place from BatchSpawnPoint, while
 * SpecialEvents places a batch's event monsters by the event's type. Kills are counted through a
 * handler that DoBeforeCreateMonsters hangs on the hero and the destructor takes off. RunWon
 * writes the battle state and then closes the saved battle.
 */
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
#include "side_modes/SurvivorPlacements.h"
#include "stage_tables/StageTables.h"

namespace {
constexpr float kHeroDistance = 15;
constexpr float kCenterRadius = 5;
constexpr float kEdgeMargin = 1.5f;
constexpr float kEdgeDepth = 6;
TableTool::MaterialDungeonWaves& MaterialDungeonPlans() { return TableTool::StageTables::Instance().MaterialWaves(); }
}  // namespace

// HoldNextWave opens the skill choice through this pointer; while it is null, the wave after the
// fifth is not held.
MaterialDungeon::MaterialDungeon() { runState = &SurvivorModeBase::Instance(); }

// The handler is bound to this object, so it has to leave the hero's list before the object goes.
MaterialDungeon::~MaterialDungeon() {
  if (EntityBase* hero = countedHero_.Get())
    hero->OnMonsterDeadAction.Remove({this, &MaterialDungeon::OnMonsterDeadAction});
}

// The elite test comes first, so a boss that also counts as elite raises only the elite count.
// Other monsters raise neither.
void MaterialDungeon::OnMonsterDeadAction(EntityBase* dead) {
  if (dead == nullptr || dead->IsSelf()) return;
  if (dead->IsSurvivorElite())
    ++killEliteCount;
  else if (dead->Type() == EntityType::Boss)
    ++killBossCount;
}

void MaterialDungeon::DoBeforeCreateMonsters() {
  // The hero is remembered, so further calls with the same hero do not add the handler again and a
  // kill counts once.
  if (EntityBase* hero = EntityManager::CurrentSelf(); hero != nullptr && countedHero_.Get() != hero) {
    hero->OnMonsterDeadAction.AddUnique({this, &MaterialDungeon::OnMonsterDeadAction});
    countedHero_ = engine::Ref<EntityBase>(hero);
  }
  const bool restoring = LocalSave::HasInstance() && LocalSave::Instance().BattleIn_GetIn();
  // Wave 0 means that no wave has started. A restored run skips the opening choice; the one after
  // the fifth wave comes from HoldNextWave instead.
  if (Loop().GetCurrentWave() == 0 && !restoring) SurvivorModeBase::Instance().UpgradeSettleDungeon();
}

int32_t MaterialDungeon::Stage() { return GameLogic::BattleData().CurrentDungeonDifficulty(); }

TableTool::WaveDataInfo* MaterialDungeon::WaveInfo(int32_t wave) {
  // With the default total of 10, waves 0 and 11 give null without asking the plan.
  if (wave < 1 || wave > TotalWave()) return nullptr;
  return MaterialDungeonPlans().GetMaterialDungeonDataInfo(Stage(), wave);
}

TableTool::MonsterGroup MaterialDungeon::MonstersOf(int32_t wave, int32_t group) {
  return MaterialDungeonPlans().GetMonstersId(Stage(), wave, group);
}

TableTool::SpecialEvent MaterialDungeon::EventAt(int32_t wave, int32_t batch) {
  return MaterialDungeonPlans().GetSpecialEvents(Stage(), wave, batch);
}

// Reads the list for the loop's current wave, bombs or agentias, and returns a copy; a wave
// without a list gives an empty one.
std::vector<int32_t> MaterialDungeon::DropList(bool bombs) {
  const int32_t wave = Loop().GetCurrentWave();
  const TableTool::IntList* list = bombs ? MaterialDungeonPlans().GetDropBombs(Stage(), wave)
                                         : MaterialDungeonPlans().GetDropAgentias(Stage(), wave);
  return list != nullptr ? *list : std::vector<int32_t>();
}

namespace {

// The room of the run's map and the hero's position in it; false without.
bool RoomAndHero(SurvivorPlacements::Room& room, engine::Vector3& at) {
  MapCreator* map = ReleaseManager::CurrentMap();
  EntityBase* hero = EntityManager::CurrentSelf();
  if (map == nullptr || hero == nullptr) return false;
  at = hero->transform()->position();
  const auto [low, high] = map->GetCorners();
  // The room is a flat rectangle in x and z; height plays no part in it.
  room = SurvivorPlacements::Room{low.x, low.z, high.x, high.z};
  return true;
}

// The placement functions take their random source as an argument; this hands them the game's own.
float Draw(float a, float b) { return GameLogic::Random(a, b); }

}  // namespace

// A count of zero or less, or a missing map or hero, gives no points, and SpecialEvents then
// spawns nothing.
std::vector<engine::Vector3> MaterialDungeon::GetRandomPointsInOppositeCorners(int32_t count) {
  SurvivorPlacements::Room room{};
  engine::Vector3 at{};
  if (count <= 0 || !RoomAndHero(room, at)) return {};
  return SurvivorPlacements::OppositeCorners(count, room, at, Draw);
}

std::vector<engine::Vector3> MaterialDungeon::GetRandomPointsAtEdge(int32_t count) {
  SurvivorPlacements::Room room{};
  engine::Vector3 at{};
  if (count <= 0 || !RoomAndHero(room, at)) return {};
  return SurvivorPlacements::WallBands(count, kEdgeMargin, kEdgeDepth, room, at, Draw);
}

void MaterialDungeon::SpecialEvents(int32_t wave, int32_t batch, const std::function<void(int32_t)>& missing) {
  const TableTool::SpecialEvent event = EventAt(wave, batch);
  // A negative type or an empty id list means this batch has no event.
  if (event.type < 0 || !event.ids || event.ids->empty()) return;
  MapCreator* map = ReleaseManager::CurrentMap();
  EntityBase* hero = EntityManager::CurrentSelf();
  if (map == nullptr || hero == nullptr) return;
  const int32_t count = static_cast<int32_t>(event.ids->size());
  const engine::Vector3 at = hero->transform()->position();
  const SurvivorPlacements::Draw draw = Draw;
  std::vector<engine::Vector3> points;
  switch (event.type) {
    case 0:
      points = GetRandomPointsInOppositeCorners(count);
      break;
    case 1: {
      // A cluster round one centre well away from the hero.
      const std::vector<engine::Vector3> hero1{at};
      // The centre is asked for at 5 + 10 = 15 from the hero, so a monster placed 5 from it on the
      // hero's side still has 10 between them. If no centre is found, the cluster forms round the
      // origin.
      const std::vector<engine::Vector3> centre =
          map->GetRandomPointsInRectangle(1, kCenterRadius + 10, 5, -5, 5, -5, &hero1, nullptr);
      const engine::Vector3 c = centre.empty() ? engine::Vector3{} : centre.front();
      for (int32_t i = 0; i < count; ++i) points.push_back(map->GetRandomPositionInsideRoom(c, kCenterRadius, 0, true));
      break;
    }
    case 2:
      points = GetRandomPointsAtEdge(count);
      break;
    case 3:
      points = SurvivorPlacements::OriginBox(count, draw);
      break;
    default:
      return;
  }
  // Ids and points are paired by index up to the shorter list: 5 ids with 3 points spawn the first
  // 3. An id that fails to spawn is passed to missing and the rest still come.
  for (size_t i = 0; i < event.ids->size() && i < points.size(); ++i)
    if (SpawnAt((*event.ids)[i], points[i]) == nullptr) missing((*event.ids)[i]);
}

void MaterialDungeon::CreateMapGoods() {
  if (RVOManager* crowd = RVOManager::Existing()) crowd->MapGoodsColliderToRVO();
}

void MaterialDungeon::AfterFirstBatch() {
  // The goods are made here, once the first batch is out; CreateMapGoods only hands the obstacles
  // to crowd avoidance.
  if (MapCreator* map = ReleaseManager::CurrentMap()) map->CreateAllGoods();
}

// Asks for one point at least kHeroDistance from a living hero. A dead hero is left out, so the
// distance has nothing to apply to, and a failed draw falls back to the origin.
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
  // Without a save the run ends here; the calls below mark the level finished, send the data and
  // only then de-initialise the saved battle.
  if (!LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  save.BattleIn_UpdateHasFinishLevel(true, false);
  save.BattleIn_SendData(1);
  save.BattleIn_DeInit();
}

void MaterialDungeon::Report(const std::string& line) { engine::Log::Warning("[material dungeon] " + line); }
