/*
 * Answers the questions and orders of the parkour controller with the battle's own objects:
 * tables, hero, map pieces, goods, doors, monsters and save. One run exists at a time, held by a
 * process-wide owner, and a clock system steps it each frame, first with the hero's x and then
 * with the frame time. Ending a run parks it in a second owner, so code still running inside it
 * can return. Most piece, goods and door steps work on the piece last stored by TakeCurrentPiece
 * or NextSprintPiece, so one of those has to come first.
 */
#include "side_modes/ParkourRun.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "ai/SurvivorPatterns.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomControlBase.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entity_view/MoveControl.h"
#include "framework/data/GameConfig.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameUtility.h"
#include "maps/CameraControlM.h"
#include "maps/Goods2001.h"
#include "maps/MapCreator.h"
#include "maps/RVOManager.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/tween/Tweens.h"
#include "save/LocalSave.h"
#include "side_modes/ParkourMapScroll.h"
#include "side_modes/SurvivorModeBase.h"
#include "stage_tables/StageTables.h"
#include "ui/mvc/Facade.h"

namespace {

// Owner of the running run. It is filled by Begin, emptied by End, and everything else reads it
// through Current().
std::unique_ptr<ParkourRun>& Running() {
  static std::unique_ptr<ParkourRun> run;
  return run;
}
// A run ended from inside one of its own steps lives on until the clock's
// next update.
std::unique_ptr<ParkourRun>& Retired() {
  static std::unique_ptr<ParkourRun> run;
  return run;
}

TableTool::ParkourRooms& ParkourTables() { return TableTool::StageTables::Instance().Parkour(); }
EntityBase* Hero() { return EntityManager::CurrentSelf(); }
MapCreator* Map() { return ReleaseManager::CurrentMap(); }

// Steps the running run's clock after the components' update, and follows
// the hero's farthest x.
class ParkourClock : public engine::EngineSystem {
 public:
  // The retired run is destroyed before any step is taken, when none of its code is on the stack.
  // If OnMoveBy or Advance ends the run, End moves it to Retired(), so the raw pointer held here
  // stays valid until the next update.
  void Update(float dt) override {
    Retired().reset();
    ParkourRun* run = ParkourRun::Current();
    if (run == nullptr) return;
    if (std::optional<float> x = run->HeroX()) run->Dungeon().OnMoveBy(*x);
    run->Dungeon().Advance(dt);
  }
  // A reset drops both owners directly, without the DeinitSurvivor call that End makes.
  void OnReset() override {
    Retired().reset();
    Running().reset();
  }
};

// The delay is kept by the tween engine and not by the run's own clock, so a step can fire after
// the run has ended. It should hold only references that it checks itself, as SetDoor does.
void Later(float seconds, std::function<void()> step) {
  auto seq = engine::Tweens::NewSequence();
  seq->AppendInterval(seconds).AppendCallback(std::move(step));
}

}  // namespace

ParkourRun* ParkourRun::Current() { return Running().get(); }

// Later calls return the same run until End; they do not restart it.
ParkourRun& ParkourRun::Begin() {
  if (!Running()) Running() = std::make_unique<ParkourRun>();
  return *Running();
}

// The controller is wound down while Current() still finds the run, and only then is ownership
// moved to Retired(). Destroying the run here would pull it from under a step that called End from
// inside.
void ParkourRun::End() {
  if (!Running()) return;
  Running()->dungeon_.DeinitSurvivor();
  Retired() = std::move(Running());
}

// The flag keeps a second clock from being added, which would advance every run twice per frame.
// The one clock stays between runs and does nothing while Current() is null.
void ParkourRun::InstallClock() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  engine::Engine::Instance().AddSystem(std::make_unique<ParkourClock>());
}

ParkourRun::ParkourRun() = default;

// The hero's kill event holds a pointer to this run, so the handler has to come off before the
// run's memory goes.
ParkourRun::~ParkourRun() { WatchKills(false); }

// ---------------------------------------------------------------- tables

TableTool::ParkourDataInfo* ParkourRun::RoomInfo(int32_t room) { return ParkourTables().GetParkourDataInfo(room); }

TableTool::MonsterGroup ParkourRun::Monsters(int32_t room) {
  return ParkourTables().GetMonstersId(GameLogic::BattleData().CurrentDungeonDifficulty(), room, 0);
}

const TableTool::Stage_Level_stageparkour* ParkourRun::Settings() { return ParkourTables().GetInfo(); }

std::optional<std::string> ParkourRun::LayoutId(int32_t mapId) {
  const TableTool::Parkour_Random_Map* row = ParkourTables().GetMap(mapId);
  if (row == nullptr) return std::nullopt;
  return row->RoomId;
}

// On false, `why` tells the reason. The first two failures leave `out` untouched; past them the
// result and the reason are those of TiledLayout::Read.
bool ParkourRun::ReadLayout(const std::string& tiledId, TiledLayout& out, std::string& why) {
  MapCreator* map = Map();
  if (map == nullptr) {
    why = "no map builder";
    return false;
  }
  const std::string text = map->GetTmxString(tiledId);
  if (text.empty()) {
    why = "no such Tiled map";
    return false;
  }
  return TiledLayout::Read(text, tiledId, out, why);
}

// The wave row is looked up first so that a missing wave (none) can be told from a wave whose
// event list is empty.
std::optional<std::vector<TableTool::ParkourSpawnEvent>> ParkourRun::SpawnEvents(int32_t waveId) {
  if (ParkourTables().GetWave(waveId) == nullptr) return std::nullopt;
  return ParkourTables().GetSpawnEvents(waveId);
}

// ---------------------------------------------------------------- run-wide

std::string ParkourRun::RankData() { return GameLogic::ParkourRankData; }
int32_t ParkourRun::NewParkourRank() { return GameLogic::NewParkourRank; }
void ParkourRun::SetNewParkourRank(int32_t rank) { GameLogic::NewParkourRank = rank; }
// The draw below excludes its upper bound, hence the + 1: RandomInt(1, 3) asks for Random(1, 4)
// and can give 1, 2 or 3.
int32_t ParkourRun::RandomInt(int32_t lo, int32_t hi) { return GameLogic::Random(lo, hi + 1); }
float ParkourRun::RandomFloat(float lo, float hi) { return GameLogic::RandomFloat(lo, hi); }
int32_t ParkourRun::WeightedPick(const std::vector<int32_t>& ids, const std::vector<int32_t>& weights) {
  return GameLogic::GetRandomElementWithWight(ids, weights);
}

// Silently does nothing when the facade has no core. The body travels as an int32_t inside
// std::any, so a receiver has to cast to exactly that type.
void ParkourRun::Notify(const std::string& name, int32_t body) {
  if (Facade::HasCore(Facade::DEFAULT_KEY)) Facade::Instance()->SendNotification(name, std::any(body));
}

void ParkourRun::Report(const std::string& line) { engine::Log::Error("[parkour] " + line); }
void ParkourRun::Log(const std::string& line) { engine::Log::Info("[parkour] " + line); }

// The battle state and the hero's tasks are handled even without a save. With one, the record is
// marked finished, then sent, and closed only after the sending.
void ParkourRun::FinishRun() {
  engine::Log::Info(fmt::format("[parkour] run over: {0} units, room {1}", static_cast<int32_t>(dungeon_.heroMoveX),
                                dungeon_.currentRoomID));
  if (RoomGenerateBase* rooms = ReleaseManager::CurrentRoomGenerate()) rooms->UpdateBattleIn();
  if (auto* hero = dynamic_cast<EntityHero*>(Hero())) hero->Task();
  if (!LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  save.BattleIn_UpdateHasFinishLevel(true, false);
  save.BattleIn_SendData(1);
  save.BattleIn_DeInit();
}

// ---------------------------------------------------------------- the hero

std::optional<float> ParkourRun::HeroX() {
  EntityBase* h = Hero();
  if (h == nullptr) return std::nullopt;
  return h->transform()->position().x;
}

std::optional<float> ParkourRun::HeroZ() {
  EntityBase* h = Hero();
  if (h == nullptr) return std::nullopt;
  return h->transform()->position().z;
}

void ParkourRun::SetHeroSprint(bool on) {
  EntityBase* h = Hero();
  if (h == nullptr) return;
  h->SetParkModeEnable(on);
  if (auto* hero = dynamic_cast<EntityHero*>(h)) hero->SetSprintEffectEnable(on);
}

void ParkourRun::HeroMoveEnd() {
  EntityBase* hero = Hero();
  if (auto* move = hero != nullptr ? dynamic_cast<MoveControl*>(hero->m_MoveCtrl.get()) : nullptr)
    move->HeroMoveEndForce();
}

// Falls back to 6 when there is no hero, or when its data or attributes are not there yet, so
// callers always get a usable number.
float ParkourRun::HeroSpeed() {
  EntityBase* h = Hero();
  return h != nullptr && h->m_EntityData && h->m_EntityData->attribute ? h->m_EntityData->GetSpeed() : 6.0f;
}

void ParkourRun::SetCameraSpeed(float speed) {
  if (CameraControlM::Instance != nullptr) CameraControlM::Instance->SetCameraSpeed(speed);
}

// ---------------------------------------------------------------- map pieces

ParkourMapScroll* ParkourRun::Scroll() const {
  engine::GameObject* room = GameNode::m_Room();
  return room != nullptr ? room->GetComponent<ParkourMapScroll>() : nullptr;
}

// The scroll decides which piece the hero is on; without one, the room generator's map is taken.
engine::GameObject* ParkourRun::CurrentPiece() const {
  if (ParkourMapScroll* scroll = Scroll()) return scroll->GetCurrentMapObj();
  RoomGenerateBase* rooms = ReleaseManager::CurrentRoomGenerate();
  return rooms != nullptr ? rooms->CurrentMap() : nullptr;
}

// Without a RoomControlBase the piece itself serves as the parent for goods, whereas DropNode
// gives null in that case. ClearRoomNodes then empties the piece itself.
engine::GameObject* ParkourRun::GoodsNode() const {
  engine::GameObject* piece = piece_.Get();
  auto* ctrl = piece != nullptr ? piece->GetComponent<RoomControlBase>() : nullptr;
  return ctrl != nullptr ? ctrl->GoodsParent() : piece;
}

engine::GameObject* ParkourRun::DropNode() const {
  engine::GameObject* piece = piece_.Get();
  auto* ctrl = piece != nullptr ? piece->GetComponent<RoomControlBase>() : nullptr;
  return ctrl != nullptr ? ctrl->GoodsDropParent() : nullptr;
}

engine::GameObject* ParkourRun::DoorOf(engine::GameObject* piece) {
  engine::Transform* door = piece != nullptr ? GameUtility::FindDeepChild(piece, "ParkourDoor_1") : nullptr;
  return door != nullptr ? door->gameObject() : nullptr;
}

// Unanimated changes take effect at once. An animated door that is to stand appears now and is set
// active again 0.01 s later; one that is to go stays visible for 0.6 s first. A null door is
// accepted, so callers pass lookups straight in.
void ParkourRun::SetDoor(engine::GameObject* door, bool standing, bool animate) {
  if (door == nullptr) return;
  if (!animate) {
    door->SetActive(standing);
    return;
  }
  if (standing) door->SetActive(true);
  // The door may be destroyed with its piece before the delay is over; the reference then yields
  // null and the step does nothing.
  engine::Ref<engine::GameObject> ref(door);
  Later(standing ? 0.01f : 0.6f, [ref, standing] {
    if (engine::GameObject* d = ref.Get()) d->SetActive(standing);
  });
}

namespace {
void DestroyChildren(engine::GameObject* node) {
  if (node == nullptr) return;
  engine::Transform* t = node->transform();
  // Runs from the last child to the first, so a child leaving the list cannot shift the ones still
  // to be visited. With three children the indices are 2, 1, 0.
  for (size_t i = t->childCount(); i > 0; --i) engine::Destroy(t->GetChild(i - 1)->gameObject());
}
}  // namespace

void ParkourRun::TakeCurrentPiece(bool sprint, bool keepDrops) {
  // Has to be set before anything else here, because DropNode and DoorOf below work on piece_.
  piece_ = CurrentPiece();
  if (Scroll() == nullptr) return;
  if (engine::GameObject* drops = DropNode()) {
    drops->transform()->SetLocalScale({0.6f, 0.6f, 0.6f});
    // The control component can be used without a check: DropNode returned a node, which it does
    // only when the piece has that component.
    if (ReleaseManager* release = GameLogic::Release(); release != nullptr && release->ModeIfAny() != nullptr)
      release->ModeIfAny()->SetGoodsParent(piece_->GetComponent<RoomControlBase>()->GetGoodsDropParent());
    if (!keepDrops) DestroyChildren(drops);
  }
  if (sprint) SetDoor(DoorOf(piece_.Get()), false, false);
}

// Without a room sequencer the goods table is still initialised, with an empty run map, so the
// previous room's data does not stay in use.
void ParkourRun::RefreshMapGoods() {
  const RoomGenerateBase* rooms = GameLogic::RoomSequencer();
  GameConfig::MapGood().Init(rooms != nullptr ? rooms->CurrentRunMap() : MapGoodData::RunMap{});
}

void ParkourRun::HandRoomGrid(const TiledLayout& grid, int32_t layer) {
  MapCreator* map = Map();
  if (map == nullptr) return;
  // A parkour cell names its goods id itself; the builder's grids know goods
  // by tileset tile, so each cell is handed as a tile of its goods (cells of
  // goods no tileset draws, spawn points among them, are left open).
  std::map<int, int> tileOf;
  // Several tiles can draw the same goods. emplace keeps the first one met, so each goods id maps
  // to one tile.
  for (const auto& [tile, goods] : map->TileMap2Goods) tileOf.emplace(goods, tile);
  RoomGrid<int> tiles(grid.width, grid.height, 0);
  const TiledLayout::Layer& l = grid.layers[static_cast<size_t>(layer)];
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      const uint32_t v = grid.Cell(l, x, y);
      if (v == 0) continue;
      // A cell holds the goods id plus one in its last four digits, and 0 means empty. The cells
      // 1002 and 11002 both mean goods 1001. If tile 7 draws those goods, the grid receives 8, as
      // tiles too are stored plus one to keep 0 for open cells.
      auto it = tileOf.find(static_cast<int>(v % 10000) - 1);
      if (it != tileOf.end()) tiles.Set(x, y, it->second + 1);
    }
  }
  map->initRoomRealRectGoodsWithTileData(tiles);
}

void ParkourRun::RenamePiece(const std::string& tiledId) {
  if (engine::GameObject* piece = piece_.Get()) piece->SetName("Game/Map/Parkour_" + tiledId);
}

// An id whose template fails to load is remembered, so the load is tried once per run and later
// calls return false at once. The new object is parented first and then placed in local space,
// which makes its position relative to the goods node.
bool ParkourRun::CreateGood(int32_t id, int32_t x, int32_t y) {
  if (std::find(unmakeable_.begin(), unmakeable_.end(), id) != unmakeable_.end()) return false;
  auto source = ResourceManager1::Load<engine::ObjectTemplate>("Game/Goods/" + std::to_string(id));
  if (!source) {
    unmakeable_.push_back(id);
    return false;
  }
  engine::GameObject* parent = GoodsNode();
  engine::Ref<engine::GameObject> made = engine::Instantiate(source, parent != nullptr ? parent->transform() : nullptr);
  if (!made) return false;
  MapCreator* map = Map();
  made->transform()->SetLocalPosition(map != nullptr ? map->GetWorldPositionUnscale(x, y) : engine::Vector3{});
  made->transform()->SetLocalScale({1, 1, 1});
  made->transform()->SetLocalRotation(engine::Quaternion::Identity());
  goods_.push_back(made);
  return true;
}

// Relies on CreateGood appending what it makes, so goods_.back() is the new trap. Goods without a
// Goods2001 component are still created, but get no end position.
void ParkourRun::CreateTrap(int32_t id, int32_t x, int32_t y, int32_t farX, int32_t farY) {
  const size_t before = goods_.size();
  if (!CreateGood(id, x, y) || goods_.size() == before) return;
  MapCreator* map = Map();
  if (auto* mover = goods_.back()->GetComponent<Goods2001>(); mover != nullptr && map != nullptr)
    mover->SetEndPosition(map->GetWorldPositionUnscale(farX, farY));
}

void ParkourRun::WallRoom(int32_t roomIndex) {
  if (RVOManager* crowd = RVOManager::Existing()) crowd->UpdateColliderToParkourRVO(roomIndex);
}

// The reset comes before the colliders are handed over; the other way round it would run over the
// obstacles just added. Nothing is done when no crowd manager exists yet.
void ParkourRun::GoodsToObstacles() {
  if (RVOManager* crowd = RVOManager::Existing()) {
    crowd->ResetAllMapObj();
    crowd->MapGoodsColliderToRVO();
  }
}

void ParkourRun::OpenDoor() {
  if (Scroll() == nullptr) return;
  engine::GameObject* door = DoorOf(Scroll()->GetCurrentMapObj());
  SetDoor(door, false, true);
  // Kept because the scroll may have made another piece current by the time CloseLastDoor runs;
  // that call has to find this door, not the new piece's.
  lastRoomDoor_ = door;
}

void ParkourRun::CloseLastDoor() { SetDoor(lastRoomDoor_.Get(), true, true); }

void ParkourRun::CloseNextPieceDoor() {
  if (ParkourMapScroll* scroll = Scroll()) SetDoor(DoorOf(scroll->GetNextMapObj()), true, true);
}

void ParkourRun::ShowSprintDecoration() {
  engine::GameObject* piece = CurrentPiece();
  if (engine::Transform* eff = piece != nullptr ? GameUtility::FindDeepChild(piece, "SprintMapEff") : nullptr)
    eff->gameObject()->SetActive(true);
}

void ParkourRun::ClearRoomNodes() {
  DestroyChildren(GoodsNode());
  DestroyChildren(DropNode());
}

// Moves piece_ on to the piece the hero has reached. Unlike TakeCurrentPiece it leaves the drop
// node's scale and the release's goods parent alone, and it asks the controller itself whether the
// sprint is still on.
void ParkourRun::NextSprintPiece() {
  if (Scroll() == nullptr) return;
  piece_ = Scroll()->GetCurrentMapObj();
  DestroyChildren(DropNode());
  if (dungeon_.isSprintMode) SetDoor(DoorOf(piece_.Get()), false, false);
}

void ParkourRun::HideGoldInParkourMode() { SurvivorModeBase::Instance().HideGoldInParkourMode(); }
void ParkourRun::HandleUnpicked() { SurvivorModeBase::Instance().HandleUnpicked(); }

// ---------------------------------------------------------------- monsters

int32_t ParkourRun::LiveCount() {
  EntityManager* registry = EntityManager::Current();
  return registry != nullptr ? registry->GetActiveEntityCount() : 0;
}

int32_t ParkourRun::MonsterCount() {
  EntityManager* registry = EntityManager::Current();
  return registry != nullptr ? registry->CurMonsterCount : 0;
}

// Takes a snapshot of where the goods stand now, for SpawnPoint to avoid. Goods made or moved
// later are not covered until the next call, and destroyed ones are skipped.
void ParkourRun::ExceptGoodsPositions() {
  excepted_.clear();
  for (const auto& g : goods_)
    if (g) excepted_.push_back(g->transform()->position());
}

// Asks for a single point and returns its ground coordinates (x, z). An empty exception list is
// passed as null.
std::optional<std::pair<float, float>> ParkourRun::SpawnPoint(float radius, float roomStart) {
  MapCreator* map = Map();
  EntityBase* hero = Hero();
  if (map == nullptr || hero == nullptr) return std::nullopt;
  const std::vector<engine::Vector3> points =
      map->GetRandomPointsInRectangleForSurvivor(1, radius, roomStart, roomStart, 0, 0, hero->transform()->position(),
                                                 excepted_.empty() ? nullptr : &excepted_, false);
  if (points.empty()) return std::nullopt;
  return std::make_pair(points.front().x, points.front().z);
}

// The mark is shown only when asked for and when the effect quality is above 0. An id that yields
// no monster is remembered, so later calls for it return before playing the mark.
void ParkourRun::CreateMonster(int32_t id, float x, float z, bool /*mayMove*/, bool spawnMark) {
  if (std::find(unmakeable_.begin(), unmakeable_.end(), id) != unmakeable_.end()) return;
  if (spawnMark && GameLogic::EffectQualityLevel > 0) GameLogic::PlayEffect(3100023, engine::Vector3{x, 0, z});
  if (SurvivorPatterns::SpawnMonster(id, engine::Vector3{x, 0, z}) == nullptr) unmakeable_.push_back(id);
}

void ParkourRun::CreateBoss(int32_t id, float x, float z, int32_t row, int32_t column) {
  MapCreator* map = Map();
  if (map == nullptr) return;
  MapCreator::CreateData d;
  d.entityid = id;
  d.x = x;
  // The builder's y is the world's z here; the cell goes along as (row, column).
  d.y = z;
  d.v = {row, column};
  map->CreateEntity(d);
}

void ParkourRun::KillAllMonsters() {
  EntityManager* registry = EntityManager::Current();
  if (registry == nullptr) return;
  // Works on a copy, as a death can change the registry's own list. The references let an entity
  // destroyed by an earlier death read as null, and the hero and the dead are passed over.
  const std::vector<engine::Ref<EntityBase>> list = registry->GetEntities();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    EntityBase* e = it->Get();
    if (e != nullptr && !e->GetIsDead() && !e->IsSelf()) e->DeadCallBack(false, false, true);
  }
}

std::pair<float, float> ParkourRun::CellPoint(int32_t x, int32_t y) {
  MapCreator* map = Map();
  if (map == nullptr) return {0, 0};
  const engine::Vector3 w = map->GetWorldPosition(x, y);
  // The builder lays its rooms out turned by a quarter against the run: its z runs along the run
  // and its negated x across it. A builder point (3, 0, 12) becomes (12, -3).
  return {w.z, -w.x};
}

// The old subscription is always removed first, from the hero it was made on. Calling this again
// with `on` therefore moves the handler to the present hero and never leaves two.
void ParkourRun::WatchKills(bool on) {
  if (EntityBase* h = watchedHero_.Get()) h->OnMonsterDeadAction.Remove({this, &ParkourRun::OnHeroKill});
  watchedHero_ = {};
  if (!on) return;
  if (EntityBase* h = Hero()) {
    h->OnMonsterDeadAction.AddUnique({this, &ParkourRun::OnHeroKill});
    watchedHero_ = engine::Ref<EntityBase>(h);
  }
}

// Only the class id goes on, so the controller never holds the dying entity.
void ParkourRun::OnHeroKill(EntityBase* dead) {
  if (dead != nullptr) dungeon_.OnMonsterDeadAction(dead->ClassID);
}
