/*
 * Answers a survivor loop's questions and orders with the real battle: wave plans, spawning, the
 * boss, map goods, pools and the save. The loop, a member of the chapter, decides when things
 * happen, and a clock system advances it each frame. StartWave or Begin makes a chapter the
 * running one; End winds its loop down and parks it until the next clock update. Spawning shares a
 * per-chapter set of ids that could not be made and a list of goods positions to avoid, which
 * CreateMapGoods fills. The count of cleared waves is kept outside the chapter and can be read
 * after it ends.
 */
#include "side_modes/SurvivorChapter.h"

#include <algorithm>
#include <any>
#include <cmath>

#include <fmt/format.h>

#include "ai/SurvivorPatterns.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entities/RunBubbles.h"
#include "entity_view/HpChangerManager.h"
#include "maps/MapCreator.h"
#include "maps/RVOManager.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "save/LocalSave.h"
#include "save/parts/SaveDataParts.h"
#include "side_modes/SurvivorPlacements.h"
#include "stage_tables/StageTables.h"
#include "ui/mvc/Facade.h"

namespace {

std::unique_ptr<SurvivorChapter>& SurvivorChapterRunning() {
  static std::unique_ptr<SurvivorChapter> chapter;
  return chapter;
}

// A chapter ended from inside one of its own steps lives on until the
// clock's next update, so the step running it returns into a live loop.
std::unique_ptr<SurvivorChapter>& SurvivorChapterRetired() {
  static std::unique_ptr<SurvivorChapter> chapter;
  return chapter;
}

// -1 until a survivor run starts its first wave.
int32_t& WavesClearedRecord() {
  // Kept apart from the chapter so that it survives End; only a new chapter or an engine reset
  // sets it back.
  static int32_t waves = -1;
  return waves;
}

// Steps the running chapter's clock after the components' update.
class SurvivorClock : public engine::EngineSystem {
 public:
  // The chapter that ended during an earlier frame is destroyed first. If Advance ends the present
  // one, it moves to the retired owner and stays alive until the next update.
  void Update(float dt) override {
    SurvivorChapterRetired().reset();
    if (SurvivorChapter* chapter = SurvivorChapter::Current()) chapter->Loop().Advance(dt);
  }
  void OnReset() override {
    SurvivorChapterRetired().reset();
    SurvivorChapterRunning().reset();
    WavesClearedRecord() = -1;
  }
};

TableTool::SurvivorWaves& SurvivorPlans() { return TableTool::StageTables::Instance().SurvivorWave(); }

EntityManager* Registry() { return EntityManager::Current(); }

EntityBase* SurvivorChapterHero() { return EntityManager::CurrentSelf(); }

MapCreator* SurvivorChapterMap() { return ReleaseManager::CurrentMap(); }

// Accepts null, so a reference that has lost its entity can be tested directly.
bool Living(const EntityBase* e) { return e != nullptr && !e->GetIsDead(); }

}  // namespace

SurvivorChapter* SurvivorChapter::Current() { return SurvivorChapterRunning().get(); }

// The first call makes the chapter and zeroes the record; later calls only have the same loop
// create the next monsters, with the waves cleared so far kept.
void SurvivorChapter::StartWave() {
  if (!SurvivorChapterRunning()) {
    SurvivorChapterRunning() = std::make_unique<SurvivorChapter>();
    WavesClearedRecord() = 0;
  }
  SurvivorChapterRunning()->loop_.CreateWaveMonsters();
}

// Any chapter still running is retired first, so its loop is wound down before the new one takes
// its place. The loop is not started here.
void SurvivorChapter::Begin(std::unique_ptr<SurvivorChapter> run) {
  End();
  SurvivorChapterRunning() = std::move(run);
  WavesClearedRecord() = 0;
}

// The loop is wound down while Current() still returns this chapter, then ownership moves. It does
// nothing when no chapter runs, which is why Begin can call it unconditionally.
void SurvivorChapter::End() {
  if (!SurvivorChapterRunning()) return;
  SurvivorChapterRunning()->loop_.DeinitSurvivor();
  SurvivorChapterRetired() = std::move(SurvivorChapterRunning());
}

// Registers once per process; a second clock would advance the loop twice per frame.
void SurvivorChapter::InstallClock() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  engine::Engine::Instance().AddSystem(std::make_unique<SurvivorClock>());
}

int32_t SurvivorChapter::LastWavesCleared() { return WavesClearedRecord(); }

SurvivorChapter::SurvivorChapter() : loop_(*this, SurvivorModeBase::Instance()) {
  // The wave panel's record is the map builder's: the room's code and the
  // battle screens read the same one.
  if (MapCreator* map = SurvivorChapterMap()) loop_.mWaveData = map->WaveData();
}

// Both events are cleared because CreateBoss uses one or the other. A handler left behind would
// call into a destroyed chapter.
SurvivorChapter::~SurvivorChapter() {
  if (EntityBase* hero = subscribedHero_.Get()) {
    hero->OnBossDeadAction.Remove({this, &SurvivorChapter::OnBossDead});
    hero->OnMonsterDeadAction.Remove({this, &SurvivorChapter::OnBossDead});
  }
}

// ---------------------------------------------------------------- the plan

int32_t SurvivorChapter::Stage() { return GameLogic::BattleData().Level_CurrentStage(); }
// A negative count from the table becomes 0, and WaveInfo then refuses every wave.
int32_t SurvivorChapter::TotalWave() { return std::max(0, SurvivorPlans().GetSurvivorTotalWave(Stage())); }
TableTool::WaveDataInfo* SurvivorChapter::WaveInfo(int32_t wave) {
  // Waves count from 1: with 20 waves, both 0 and 21 give null without asking the table.
  if (wave < 1 || wave > TotalWave()) return nullptr;
  return SurvivorPlans().GetSurvivorDataInfo(Stage(), wave);
}
TableTool::MonsterGroup SurvivorChapter::MonstersOf(int32_t wave, int32_t group) {
  return SurvivorPlans().GetMonstersId(Stage(), wave, group);
}

// ---------------------------------------------------------------- settings

bool SurvivorChapter::WaveClearMonster() { return GameLogic::IsWaveClearMonster; }
bool SurvivorChapter::RemoveOutsideMonsterClose() { return GameLogic::IsRemoveOutSideMonsterClose; }
int32_t SurvivorChapter::EffectQualityLevel() { return GameLogic::EffectQualityLevel; }
bool SurvivorChapter::Resuming() { return LocalSave::HasInstance() && LocalSave::Instance().BattleIn_GetIn(); }
// Gives a wave only when the editor has both a map and a room chosen; room 0 counts as none
// chosen.
std::optional<int32_t> SurvivorChapter::EditorWave() {
  if (!LocalSave::HasInstance()) return std::nullopt;
  const LocalSave::EditorInfo* editor = LocalSave::Instance().editorInfo;
  if (editor == nullptr || editor->selectedMap.empty() || editor->selectedRoom == 0) return std::nullopt;
  return editor->selectedRoom;
}

// Each part stands alone: without a release the floating numbers are skipped, without a hero the
// run bubbles, and the effects are requested in either case.
void SurvivorChapter::PreLoadEffects() {
  constexpr int32_t kEffectsEach = 10;
  constexpr int32_t kFloatingNumbers = 200;
  for (const char* path : {"Effect/WeaponHit/Hitted_Normal", "Effect/Battle/eff_die_flarered_exposion",
                           "Effect/Bulletbreak/3028_attack02"})
    for (int32_t i = 0; i < kEffectsEach; ++i) GameLogic::MapEffectGet(path);
  ReleaseManager* run = GameLogic::Release();
  if (HpChangerManager* numbers = run != nullptr ? run->HpChangerEffect() : nullptr)
    numbers->Prewarm(HpChangerManager::kBattleKey, kFloatingNumbers);
  // The hero's run bubbles, as many as can be out at once.
  if (const EntityBase* hero = SurvivorChapterHero()) RunBubbles::Warm(*hero);
}

void SurvivorChapter::PreLoadMonsters(const std::vector<int32_t>& draws) {
  GameLogic::ReleaseAllEntities();
  // ReleaseBatchMonsters: the living ones die for good rather than go back
  // to the emptied pools.
  if (EntityManager* registry = Registry()) {
    for (const auto& ref : registry->GetEntities())
      if (EntityBase* e = ref.Get()) e->isReuse = false;
  }
  if (PreloadsDraws()) {
    // The number of draws is the cap for every id, since one kind could fill them all. Draws of
    // 11, 11 and 12 give a cap of 3 and three preload calls, two of them for 11.
    const int32_t cap = static_cast<int32_t>(draws.size());
    for (int32_t id : draws) EntityManager::PreLoadEntities(id, 1, cap);
    return;
  }
  // Otherwise the plan decides: each id is preloaded once, capped at its largest monster count in
  // the waves looked at.
  for (const auto& [id, cap] : GetMonsterCountDict()) EntityManager::PreLoadEntities(id, 1, cap);
}

// Plays whatever the effect quality is; a caller that honours the setting tests it first, as
// CreateBatchMonster does.
void SurvivorChapter::SpawnMark(engine::Vector3 at) {
  constexpr int32_t kSpawnMarkFx = 3100023;
  GameLogic::PlayEffect(kSpawnMarkFx, at);
}

// The upper bound is included, so it is passed on plus one: RandomInt(0, 4) can give five values.
int32_t SurvivorChapter::RandomInt(int32_t lo, int32_t hi) { return GameLogic::Random(lo, hi + 1); }

// ---------------------------------------------------------------- the field

int32_t SurvivorChapter::LiveCount() {
  EntityManager* registry = Registry();
  return registry != nullptr ? registry->GetActiveEntityCount() : 0;
}

int32_t SurvivorChapter::MonsterCount() {
  EntityManager* registry = Registry();
  return registry != nullptr ? registry->CurMonsterCount : 0;
}

// The registry chooses which entities go. Each is tested again right before it is killed, as an
// earlier death in the loop may have taken it along.
void SurvivorChapter::RemoveOutside(int32_t count) {
  EntityManager* registry = Registry();
  if (registry == nullptr) return;
  // A copy: each death leaves the registry's lists.
  const std::vector<EntityBase*> outside = registry->GetEntitiesInCamera(count);
  for (EntityBase* e : outside)
    if (Living(e)) e->ExcuteForceDead();
}

EntityBase* SurvivorChapter::SpawnAt(int32_t id, engine::Vector3 at) {
  // An id that could not be made once is not tried again this run: the
  // builder would report its missing template at every spawn.
  if (unmakeable_.count(id) != 0) return nullptr;
  EntityBase* made = SurvivorPatterns::SpawnMonster(id, at);
  if (made == nullptr) {
    unmakeable_.insert(id);
    return nullptr;
  }
  // Called for newly built monsters only; those TakeParked revives do not pass here.
  OnMonsterMade(*made);
  return made;
}

// False means that this id cannot be made, so the caller can count it as missing from the plan. A
// spawn that is merely impossible now, or was served by a parked monster, returns true.
bool SurvivorChapter::CreateBatchMonster(int32_t id, float lowRate) {
  const bool anyParked = ReusesAnyParked();
  // A known bad id ends the call only when parked monsters are not reused; otherwise a parked one
  // of another kind may still fill the place.
  if (!anyParked && unmakeable_.count(id) != 0) return false;
  MapCreator* map = SurvivorChapterMap();
  EntityBase* hero = SurvivorChapterHero();
  if (map == nullptr || hero == nullptr) return true;  // nothing to spawn around; not the plan's fault
  const engine::Vector3 at = BatchSpawnPoint(*map, *hero);
  if (EffectQualityLevel() > 0) SpawnMark(at);
  if (anyParked) {
    // The drawn id comes only once no monster of any kind is parked.
    if (TakeParked(*map, at) != nullptr) return true;
    // An id of -1 asks for a parked monster and nothing else, so with none parked there is nothing
    // to build and nothing to report.
    if (id == -1) return true;
  }
  EntityBase* made = SpawnAt(id, at);
  if (made == nullptr) return false;
  // The reduced rate is applied to freshly built monsters only; a parked one has returned earlier.
  // A rate of exactly 1 leaves the monster as it is.
  if (lowRate != 1.0f) SurvivorPlacements::ApplyLowMonsterRate(*made, lowRate);
  return true;
}

// Brings back a pooled monster of any kind, whose id is filled in by the pool. Null means that
// none was parked or that the one taken was unusable and has been destroyed, and the caller then
// builds a new one.
EntityBase* SurvivorChapter::TakeParked(MapCreator& map, engine::Vector3 at) {
  int32_t id = 0;
  engine::GameObject* object = GameLogic::EntityGetRandomExist(id);
  if (object == nullptr) return nullptr;
  auto* parked = object->GetComponent<EntityBase>();
  if (parked == nullptr) {
    engine::Destroy(object);
    return nullptr;
  }
  object->transform()->SetPosition(at);
  parked->SetRoomType(static_cast<int32_t>(map.GetRoomType()));
  // Position, room type and the reuse flag are set before Init, so that Init already finds them in
  // place.
  parked->isReuse = true;
  if (!parked->Init(id)) {
    engine::Destroy(object);
    return nullptr;
  }
  RVOManager* crowd = RVOManager::Instance();
  crowd->AddAgent(parked);
  // The monster joins the crowd with its movement off, and the switch is set both on the entity
  // and in the crowd so that the two agree.
  parked->IsAgentMoveEnable = false;
  crowd->SetAgentMoveEnable(parked, false);
  return parked;
}

// Draws a distance between 20 and 25 and asks for one point around the hero that keeps clear of
// the goods positions. When none is found it returns a default point, so the caller always has
// somewhere to spawn.
engine::Vector3 SurvivorChapter::BatchSpawnPoint(MapCreator& map, EntityBase& hero) {
  const float radius = GameLogic::Random(20.0f, 25.0f);
  const std::vector<engine::Vector3> points =
      map.GetRandomPointsInRectangleForSurvivor(1, radius, 1, -2, 1, -2, hero.transform()->position(),
                                                exceptedPoints_.empty() ? nullptr : &exceptedPoints_, false);
  return points.empty() ? engine::Vector3{} : points.front();
}

TableTool::SpecialEvent SurvivorChapter::EventAt(int32_t wave, int32_t batch) {
  return SurvivorPlans().GetSpecialEvents(Stage(), wave, batch);
}

// Reads the lists of the loop's current wave. The caller gets a copy, and a wave without a list
// gives an empty one.
std::vector<int32_t> SurvivorChapter::DropList(bool bombs) {
  const int32_t wave = loop_.GetCurrentWave();
  const TableTool::IntList* list =
      bombs ? SurvivorPlans().GetDropBombs(Stage(), wave) : SurvivorPlans().GetDropAgentias(Stage(), wave);
  return list != nullptr ? *list : std::vector<int32_t>();
}

// `missing` is called with each id that could not be made, at the moment its turn comes and not
// during this call.
void SurvivorChapter::SpecialEvents(int32_t wave, int32_t batch, const std::function<void(int32_t)>& missing) {
  const TableTool::SpecialEvent event = EventAt(wave, batch);
  // A negative type or an empty id list means that this batch has no event.
  if (event.type < 0 || !event.ids || event.ids->empty()) return;
  MapCreator* map = SurvivorChapterMap();
  EntityBase* hero = SurvivorChapterHero();
  if (map == nullptr || hero == nullptr) return;
  const auto [low, high] = map->GetCorners();
  // The room is a flat rectangle, so the corners' x and z are used and their height is dropped.
  const SurvivorPlacements::Room room{low.x, low.z, high.x, high.z};
  const std::vector<engine::Vector3> points = SurvivorPlacements::EventPoints(
      event.type, static_cast<int32_t>(event.ids->size()), room, hero->transform()->position(),
      [](float a, float b) { return GameLogic::Random(a, b); },
      EventsAvoidGoods() && !exceptedPoints_.empty() ? &exceptedPoints_ : nullptr);
  // One after another, 0.04 s apart; they ignore the cap and the wave's end.
  const std::vector<int32_t> ids = *event.ids;
  // One tag covers the whole batch, so its steps belong together in the loop's timers.
  const int32_t seq = loop_.Timers().NewTag();
  // Stops at the shorter list, as fewer points than ids may come back. Three ids with three points
  // appear after 0.04, 0.08 and 0.12 s.
  for (size_t i = 0; i < ids.size() && i < points.size(); ++i) {
    loop_.Timers().After(
        0.04 * static_cast<double>(i + 1),
        [this, id = ids[i], at = points[i], missing] {
          SpawnMark(at);
          if (SpawnAt(id, at) == nullptr) missing(id);
        },
        seq);
  }
}

// Makes the boss but leaves it inactive; ShowBoss brings it in later at the position worked out
// here. False means that there is no builder or that no boss entity came out of it.
bool SurvivorChapter::CreateBoss(int32_t bossId) {
  MapCreator* map = SurvivorChapterMap();
  EntityBase* hero = SurvivorChapterHero();
  if (map == nullptr) return false;
  BossArea(true);
  if (hero != nullptr) hero->transform()->SetPosition({0, 0, 0});
  // Two bosses have a fixed place. The others get a random point 6 to 8 units from the origin,
  // which is where the hero has just been put.
  const engine::Vector3 point = bossId == 5506 || bossId == 5514
                                    ? engine::Vector3{-2, 0, -5}
                                    : MapCreator::GetRandomPointInRing(engine::Vector3{}, 6, 8);
  // Going through the cell snaps the point to the grid. The builder's axes are then turned into
  // the world's: z becomes x, and x negated becomes z, so (3, 0, 12) gives (12, 0, -3).
  const Cell cell = map->GetRoomXY(point);
  const engine::Vector3 world = map->GetWorldPosition(cell);
  bossPosition_ = {world.z, 0, -world.x};
  if (hero != nullptr) SpawnMark(bossPosition_);
  MapCreator::CreateData d;
  d.entityid = bossId;
  d.x = bossPosition_.x;
  d.y = bossPosition_.z;
  // The cell is handed over with its parts swapped, y first, as the builder's data expects row
  // before column.
  d.v = Cell{cell.y, cell.x};
  const engine::Ref<engine::GameObject> object = map->CreateEntity(d);
  EntityBase* boss = object ? object->GetComponent<EntityBase>() : nullptr;
  if (boss == nullptr) return false;
  engine::Log::Info(fmt::format("[survivor] boss {0} comes", bossId));
  boss_ = engine::Ref<EntityBase>(boss);
  object->SetActive(false);
  // Subscribes once per hero, so a second boss on the same hero adds no further handler.
  // BossDeathByKills selects which of the two events is listened to.
  if (hero != nullptr && subscribedHero_.Get() != hero) {
    if (BossDeathByKills())
      hero->OnMonsterDeadAction.AddUnique({this, &SurvivorChapter::OnBossDead});
    else
      hero->OnBossDeadAction.AddUnique({this, &SurvivorChapter::OnBossDead});
    subscribedHero_ = engine::Ref<EntityBase>(hero);
  }
  return true;
}

// Does nothing when the boss is already gone. The position is set after the object is active
// again.
void SurvivorChapter::ShowBoss() {
  EntityBase* boss = boss_.Get();
  if (boss == nullptr) return;
  boss->gameObject()->SetActive(true);
  boss->transform()->SetPosition(bossPosition_);
}

void SurvivorChapter::OnBossDead(EntityBase* boss) {
  // The kill event reports every monster, so all but the current boss are ignored. Once boss_ is
  // emptied, a second report of the same death is dropped here too.
  if (boss == nullptr || boss != boss_.Get()) return;
  GameNode::ActivateDeathSlowMotion(boss->transform()->position());
  // Emptied before the loop hears of the death: if the loop makes another boss in its answer,
  // clearing afterwards would lose that one.
  boss_ = {};
  engine::Log::Info("[survivor] the wave boss died");
  loop_.OnBossDead();
}

void SurvivorChapter::BossArea(bool on) { GameLogic::SetBossAreaEnable(on); }

void SurvivorChapter::ClearAllMonsters() {
  EntityManager* registry = Registry();
  if (registry == nullptr) return;
  // A copy of the list, walked from the newest entry back, because deaths may change the registry
  // while this runs. Each reference is read only at its turn, and the hero is left out.
  std::vector<engine::Ref<EntityBase>> list = registry->GetEntities();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    EntityBase* e = it->Get();
    if (!Living(e) || e->IsSelf()) continue;
    e->DeadCallBack(true, true, true);
  }
}

// Same kill as ClearAllMonsters, but from the first entry to the last.
void SurvivorChapter::KillAllAtOnce() {
  EntityManager* registry = Registry();
  if (registry == nullptr) return;
  const std::vector<engine::Ref<EntityBase>> list = registry->GetEntities();
  for (const auto& ref : list) {
    EntityBase* e = ref.Get();
    if (Living(e) && !e->IsSelf()) e->DeadCallBack(true, true, true);
  }
}

void SurvivorChapter::ReleasePools() { GameLogic::ReleaseAllEntities(); }

void SurvivorChapter::CreateMapGoods() {
  MapCreator* map = SurvivorChapterMap();
  if (map == nullptr) return;
  // The goods already on the map are noted first, so that those made by CreateAllGoods can be told
  // apart. With three before and five after, only the two new ones are recorded, and
  // ClearSurvivorMapGoods leaves the other three standing.
  const std::vector<engine::Ref<engine::GameObject>> before = map->GetGoods();
  map->CreateAllGoods();
  if (RVOManager* crowd = RVOManager::Existing()) crowd->MapGoodsColliderToRVO();
  // The points to avoid start afresh with each call, while survivorList_ keeps growing until
  // ClearSurvivorMapGoods empties it.
  exceptedPoints_.clear();
  for (const auto& made : map->GetGoods()) {
    if (!made || std::find(before.begin(), before.end(), made) != before.end()) continue;
    exceptedPoints_.push_back(made->transform()->position());
    survivorList_.push_back(made);
  }
}

// Goods already destroyed are skipped. The points go as well, or spawns would keep avoiding places
// that are now free.
void SurvivorChapter::ClearSurvivorMapGoods() {
  for (const auto& made : survivorList_) {
    if (made) engine::Destroy(made);
  }
  survivorList_.clear();
  exceptedPoints_.clear();
}

// Finds, for each monster id, the largest count of any wave that lists it. If one wave has id 1001
// with 15 monsters and a later one with 25, the result is 25. Only waves 1 to 30 are looked at;
// those past the stage's end give null and are skipped.
std::map<int32_t, int32_t> SurvivorChapter::GetMonsterCountDict() {
  constexpr int32_t kWavesAsked = 30;
  std::map<int32_t, int32_t> counts;
  for (int32_t wave = 1; wave <= kWavesAsked; ++wave) {
    const TableTool::WaveDataInfo* info = WaveInfo(wave);
    if (info == nullptr) continue;
    for (const std::string& group : info->Monsters) {
      // Only plain digit strings are taken as ids. std::stoi throws on text without a leading
      // number, and would read "1001,5" as 1001.
      if (group.empty() || !std::all_of(group.begin(), group.end(), [](char c) { return c >= '0' && c <= '9'; }))
        continue;
      const int32_t id = std::stoi(group);
      auto [at, fresh] = counts.emplace(id, info->MonsterCount);
      if (!fresh) at->second = std::max(at->second, info->MonsterCount);
    }
  }
  return counts;
}

// Returns an empty list when nothing is asked for or when there is no map or hero to measure from.
std::vector<engine::Vector3> SurvivorChapter::GetRandomPointsAtEdge(int32_t count, float offsetCorner, float edge) {
  MapCreator* map = SurvivorChapterMap();
  EntityBase* hero = EntityManager::CurrentSelf();
  if (count <= 0 || map == nullptr || hero == nullptr) return {};
  const auto [low, high] = map->GetCorners();
  const SurvivorPlacements::Room room{low.x, low.z, high.x, high.z};
  return SurvivorPlacements::WallBands(count, offsetCorner, edge, room, hero->transform()->position(),
                                       [](float a, float b) { return GameLogic::Random(a, b); });
}

// One depot at a time, at the middle cell of the map. If nothing could be made, depot_ stays empty
// and a later call tries again.
void SurvivorChapter::SupplyDepot(int32_t goodsId) {
  MapCreator* map = SurvivorChapterMap();
  if (map == nullptr || depot_) return;
  depot_ = map->CreateGoodNotTrap(goodsId, map->width / 2, map->height / 2);
}

// ---------------------------------------------------------------- the run

void SurvivorChapter::SetCurrentRoom(int32_t wave) {
  engine::Log::Info(fmt::format("[survivor] wave {0} of {1}", wave, TotalWave()));
  if (RoomGenerateBase* rooms = ReleaseManager::CurrentRoomGenerate()) rooms->SetCurrentRoomID(wave);
}

// The general battle state is refreshed first, then wave and gold are written, and the sending
// comes last so that it carries both. Without a save, only the refresh happens.
void SurvivorChapter::WriteSnapshot(int32_t finishedWave, int32_t gold) {
  if (RoomGenerateBase* rooms = ReleaseManager::CurrentRoomGenerate()) rooms->UpdateBattleIn();
  if (!LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  save.BattleIn_UpdateSurvivorWave(finishedWave, false);
  save.BattleIn_UpdateHeroSurvivorGold(static_cast<float>(gold), false);
  save.BattleIn_SendData(-1);
}

// The hero's tasks come before the battle state is refreshed. The record is marked finished before
// it is sent and is closed last.
void SurvivorChapter::RunWon() {
  engine::Log::Info("Survivor战斗结束");
  if (auto* hero = dynamic_cast<EntityHero*>(SurvivorChapterHero())) hero->Task();
  if (RoomGenerateBase* rooms = ReleaseManager::CurrentRoomGenerate()) rooms->UpdateBattleIn();
  if (!LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  save.BattleIn_UpdateHasFinishLevel(true, false);
  save.BattleIn_SendData(1);
  save.BattleIn_DeInit();
}

void SurvivorChapter::WaveCompleted(int32_t wave) {
  // The count never goes back: wave 3 reported after wave 5 leaves it at 5. It is copied to the
  // outside record at once, so LastWavesCleared is right even if the chapter ends next.
  wavesCleared = std::max(wavesCleared, wave);
  WavesClearedRecord() = wavesCleared;
}

void SurvivorChapter::HandleUnpicked() { SurvivorModeBase::Instance().HandleUnpicked(); }
void SurvivorChapter::UpgradeSettle() { SurvivorModeBase::Instance().UpgradeSettle(); }

void SurvivorChapter::Notify(const std::string& name, int32_t body) {
  if (Facade::HasCore(Facade::DEFAULT_KEY)) Facade::Instance()->SendNotification(name, std::any(body));
}

// The body is the shared pointer itself, so the panel reads the same record as the sender and not
// a copy. A receiver has to cast to that exact pointer type.
void SurvivorChapter::NotifyPanel(const std::string& name, const std::shared_ptr<BattleLevelWaveData>& panel) {
  if (Facade::HasCore(Facade::DEFAULT_KEY)) Facade::Instance()->SendNotification(name, std::any(panel));
}

void SurvivorChapter::Report(const std::string& line) { engine::Log::Warning("[survivor] " + line); }

void SurvivorChapter::LogLine(const std::string& line) { engine::Log::Info(line); }
