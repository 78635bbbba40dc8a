/*
 * Keeps the battle's shared state in static members and passes calls on to the run in progress.
 * Install fills hook tables, through which the framework, the save and the stage tables put their
 * questions to this state. Lookups about the run start at the release holder and go on to its mode
 * manager, room sequencer, registry or pools, with a null or fallback answer when a step is
 * absent. PlayBattle_Main prepares the run record and counters before it opens the battle window.
 * Each recorded monster death then lowers the enemy count, which the boss-room follow-up reads.
 */
#include "battle/GameLogic.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "battle/BattleModuleData.h"
#include "battle/DamageTrackerMgr.h"
#include "battle/GameManager.h"
#include "battle/GameNode.h"
#include "battle/HoldManager.h"
#include "battle/MapEffectManager.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "battle/RunSave.h"
#include "battle/links/ServiceLink.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "entities/SelfAttributeData.h"
#include "framework/data/GameConfig.h"
#include "framework/data/SoundManager.h"
#include "framework/driver/EngineClock.h"
#include "framework/links/GameLogicLink.h"
#include "framework/pools/EffectManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/scene/GameTools.h"
#include "framework/visual/BeamLine.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "save/ProgressLink.h"
#include "stage_tables/StageRunLink.h"
#include "stage_tables/StageTables.h"
#include "tables/QueryTables.h"
#include "tables/TableLinks.h"
#include "tables/generated/Box_ChapterBoxModel.h"
#include "tables/generated/Fx_fxModel.h"
#include "ui/window/WindowUI.h"

namespace {

using Link = Zek::link::GameLogicLink;

void Breadcrumb(const std::string& text) { ServiceLink::Get().dotLogStrMsg(8023, text); }

// The battle's state starts afresh at every engine reset; the game's install
// step fills the base's link again.
const engine::ResetRegistry::Entry kGameLogicReset("battle.GameLogic", [] {
  GameLogic::ResetState();
  HoldManager::ResetBattleData();
  DamageTrackerMgr::Instance().Clear();
  GameNode::Reset();
});

}  // namespace

// ---- Installation -------------------------------------------------------------------

void GameLogic::Install() {
  // The start-up services (the application focus event, the log viewer,
  // the debug quality level) stay the framework's own answers.
  Link::Hooks& h = Link::Get();
  // The lambdas capture nothing and call static members, so the hooks depend on no object's
  // lifetime.
  h.Paused = [] { return Paused(); };
  h.SetPause = [](bool pause) { SetPause(pause); };
  // Drops every outstanding pause at once, however many callers added one, unlike SetPause, which
  // takes away one at a time.
  h.ResetPause = [] { bPause = 0; };
  h.TimeScale = [] { return TimeScale(); };
  h.SetTimeScale = [](float scale) { SetTimeScale(scale); };
  // The int32_t parameters pick the integer overload of Random, where max is excluded; the float
  // overload includes it.
  h.Random = [](int32_t min, int32_t max) { return Random(min, max); };
  h.SetRandomSeed = [](uint64_t seed) { SetRandomSeed(seed); };
  h.InGame = [] { return InGame(); };
  h.SetInGame = [](bool gaming) { SetInGame(gaming); };
  h.EffectQualityLevel = [] { return EffectQualityLevel; };
  h.SetEffectQualityLevel = [](int32_t level) { EffectQualityLevel = level; };
  h.PlayBattle_Main = [] { PlayBattle_Main(); };
  TableTool::TableLinks::Get().IsEnterSurvivor = [] { return BattleData().isEnterSurvivor(); };
  h.Width = [] {
    // The metrics start at 0 and are computed on demand, so this call has to come before Width is
    // read.
    InitScreenMetrics();
    return Width;
  };
  h.Height = [] {
    InitScreenMetrics();
    return Height;
  };
  // A fixed UI size (tools and tests): the metrics follow it.
  h.SetScreenSize = [](int32_t width, int32_t height) {
    // Both flags go up so that a later InitScreenMetrics keeps the given size and does not replace
    // it with the screen's own.
    screenMetricsReady = true;
    screenSizeFixed = true;
    Width = width;
    Height = height;
    WidthScale = static_cast<float>(Width) / static_cast<float>(DesignWidth);
    HeightScale = static_cast<float>(Height) / static_cast<float>(DesignHeight);
    // Half the surplus over the design size, negative on a smaller screen: 1600 x 900 gives OffW
    // (1600 - 1334) / 2 = 133 and OffH (900 - 750) / 2 = 75.
    OffW = static_cast<float>(Width - DesignWidth) * 0.5f;
    OffH = static_cast<float>(Height - DesignHeight) * 0.5f;
    ScreenSize = {static_cast<float>(Width), static_cast<float>(Height)};
  };
  h.ResetMaxResolution = [] { ResetMaxResolution(); };
  h.SetResolution = [](int width, int height) { SetResolution(width, height); };
  InstallStageRun();
  InstallRunRecord();
}

void GameLogic::InstallRunRecord() {
  ProgressLink::Hooks& save = ProgressLink::Get();
  // The hooks call BattleData() each time they run and keep no reference to the record from
  // install time.
  save.runChapter = [] { return BattleData().Level_CurrentStage(); };
  save.setRunChapter = [](int32_t chapter) { BattleData().SetLevel_CurrentStage(chapter); };
  save.runInitState = [] { BattleData().InitState(); };
}

void GameLogic::InstallStageRun() {
  // The stage tables' questions about the run in progress: the run record's
  // chapter, mode, activity, layer and dungeon, the sequencer's room.
  TableTool::StageRunLink::Hooks& run = TableTool::StageRunLink::Get();
  run.CurrentStage = [] { return BattleData().Level_CurrentStage(); };
  run.GameMode = [] { return static_cast<int32_t>(BattleData().GetMode()); };
  run.ActiveID = [] { return BattleData().ActiveID(); };
  run.Layer = [] { return BattleData().GetLayer(); };
  run.CurrentDungeonDifficulty = [] { return BattleData().CurrentDungeonDifficulty(); };
  run.IsEnterGoldDungeon = [] { return BattleData().IsEnterGoldDungeon(); };
  run.IsEnterMaterialDungeon = [] { return BattleData().IsEnterMaterialDungeon(); };
  // An empty optional means there is no sequencer to ask, which keeps "no run" apart from any room
  // number, 0 included.
  run.CurrentRoomID = []() -> std::optional<int32_t> {
    ReleaseManager* release = Release();
    ReleaseModeManager* mode = release != nullptr ? release->ModeIfAny() : nullptr;
    RoomGenerateBase* seq = mode != nullptr ? mode->RoomGenerate() : nullptr;
    if (seq == nullptr) return std::nullopt;
    return seq->GetCurrentRoomID();
  };
}

// ---- Pause and state -------------------------------------------------------------------

void GameLogic::SetPause(bool pause) {
  // Pauses nest. With a running scale of 0.5, two pauses bring the count to 2 and the engine to 0;
  // the first release leaves 1 and still 0, the second leaves 0 and restores 0.5. Calls have to
  // come in pairs: a surplus release leaves -1, and the next pause then only reaches 0.
  bPause += pause ? 1 : -1;
  Zek::EngineClock::SetTimeScale(bPause < 1 ? mTimeScale : 0.0f);
}

void GameLogic::SetTimeScale(float scale) {
  mTimeScale = scale;
  // While paused the new scale is only stored; passing it on would set the engine moving again
  // under an open pause. SetPause applies it once the count falls below 1.
  if (bPause < 1) Zek::EngineClock::SetTimeScale(scale);
}

// Shares the counter with SetPause, so Paused() turns true here too, and a later SetPause acts on
// the combined count.
void GameLogic::SetPauseOnlyActor(bool pause) { bPause += pause ? 1 : -1; }

void GameLogic::SetGameState(EGameState state) {
  // Stored before the manager is told, so EndGame and StartGame already see the new state. Main
  // and Pause are stored and nothing more, and without a run that holds for every state.
  GameState = state;
  GameManager* game = Game();
  if (game == nullptr) return;
  if (state == EGameState::Over)
    game->EndGame();
  else if (state == EGameState::Gaming)
    game->StartGame();
}

void GameLogic::SetInGame(bool gaming) {
  mInGame = gaming;
  // The camera can be absent, for instance outside a battle scene; the flag is set all the same.
  if (engine::Camera* camera = GameNode::m_Camera()) camera->gameObject()->SetActive(gaming);
}

// ---- Holders and hero ------------------------------------------------------------------

HoldManager* GameLogic::Hold() { return _Hold.Get(); }
ReleaseManager* GameLogic::Release() { return _Release.Get(); }

RoomGenerateBase* GameLogic::RoomSequencer() {
  ReleaseManager* release = Release();
  ReleaseModeManager* mode = release != nullptr ? release->ModeIfAny() : nullptr;
  return mode != nullptr ? mode->RoomGenerate() : nullptr;
}

std::string GameLogic::RoomStyle() {
  const RoomGenerateBase* rooms = RoomSequencer();
  // Hold is checked although only the sequencer is used below, so the style stays empty until the
  // battle-scene holder exists as well.
  if (rooms == nullptr || Hold() == nullptr) return {};
  return TableTool::StageTables::Instance().Chapters().GetStyleString(rooms->GetCurrentRoomID());
}

MapCreator* GameLogic::RoomMap() {
  ReleaseManager* release = Release();
  return release != nullptr ? release->MapCreatorIfAny() : nullptr;
}
void GameLogic::SetHold(HoldManager* hold) { _Hold = hold; }
void GameLogic::SetRelease(ReleaseManager* release) { _Release = release; }

GameManager* GameLogic::Game() {
  ReleaseManager* release = Release();
  return release ? &release->Game() : nullptr;
}

BattleModuleData& GameLogic::BattleData() { return HoldManager::BattleData(); }

// The hero of the run's registry, once the run made its registry.
engine::GameObject* GameLogic::Self() {
  ReleaseManager* release = Release();
  // HasEntity is asked first, so the registry is touched only once the run has one.
  EntityBase* hero = release != nullptr && release->HasEntity() ? release->Entity().Self() : nullptr;
  return hero != nullptr ? hero->gameObject() : nullptr;
}

SelfAttributeData& GameLogic::SelfAttribute() { return SelfAttributeData::Instance(); }

std::unique_ptr<SelfAttributeData> GameLogic::SelfAttributeShow() {
  // The caller owns the result, which is a separate object from the one SelfAttribute() returns.
  auto show = std::make_unique<SelfAttributeData>();
  show->Init();
  return show;
}

// ---- Run start ---------------------------------------------------------------------------

void GameLogic::PlayBattle_Main() {
  Breadcrumb("GameLogic PlayBattle_Main");
  RunSave::Modify_Key(GameConfig::GetModeLevelKey(), true);
  // The setter adds its argument, so adding the negated count is how the counter is brought to 0:
  // with 7 left over, 7 + -7 = 0.
  EnemyCount(-EnemyCount());
  if (SoundManager::Instance) SoundManager::Instance->PlayBackgroundMusic(SoundManager::BackgroundMusicType::eBattle);
  BattleModuleData& data = BattleData();
  // Read before SetMode and handed straight back to it, so the mode becomes eLevel while the run
  // keeps its source.
  const int32_t source = data.Level_CurrentSource();
  data.SetMode(BattleModuleData::GameMode::eLevel, static_cast<BattleModuleData::BattleSource>(source));
  RunSave::BattleIn_UpdateSource(source, true);
  data.ResetInitData();
  data.InitSwData();
  Breadcrumb("GameLogic PlayBattle_Main1");
  killMonsterCount = 0;
  FPSLowCount = 0;
  // The chapter is read after the record's two resets above, so the tracker starts with the value
  // they leave.
  DamageTrackerMgr::Instance().InitTrack(data.Level_CurrentStage());
  const int width = engine::Screen::width(), height = engine::Screen::height();
  // The cast avoids integer division. 2400 x 1080 gives 2.22 and counts as long, 1920 x 1080 gives
  // 1.78 and does not; a height of 0 skips the division and leaves the flag as it was.
  if (height > 0) IsLongPhone = static_cast<float>(width) / static_cast<float>(height) > 2.05f;
  if (data.isEnterSurvivor()) {
    EffectQualityLevel = PlayerPrefsEncrypt::GetInt("EffectQualityLevel", 1);
    // Stored levels 0 to 2 map to debug levels 1 to 3; any other stored value is kept in the field
    // but not passed on.
    if (EffectQualityLevel >= 0 && EffectQualityLevel <= 2) SetDebugQualityLevel(EffectQualityLevel + 1);
    IsRemoveOutSideMonsterClose = PlayerPrefsEncrypt::GetInt("RemoveOutSideMonsterClose", 0) == 1;
    IsWaveClearMonster = PlayerPrefsEncrypt::GetInt("WaveClearMonster", 1) == 1;
  } else {
    EffectQualityLevel = 2;
  }
  Breadcrumb("GameLogic PlayBattle_Main2");
  // Opened last, so the window comes up with the mode, counters and quality settings already in
  // place.
  WindowUI::ShowWindow(WindowID::WindowID_Battle);
  Breadcrumb("GameLogic PlayBattle_Main3");
}

void GameLogic::RegApplicationEvent(const engine::Callback<void(bool)>& action) {
  // Goes through the link because Install leaves this hook, the log viewer and the debug quality
  // level to the framework.
  Link::Get().RegApplicationEvent(action);
}

void GameLogic::setDebugLogView(bool enable) { Link::Get().setDebugLogView(enable); }

void GameLogic::ResetInitData() { BattleData().ResetInitData(); }

void GameLogic::SetDebugQualityLevel(int level) { Link::Get().SetDebugQualityLevel(level); }

// ---- Live enemies and monster deaths ------------------------------------------------------

void GameLogic::EnemyCount(int32_t value) { enemyCount = std::max(0, enemyCount + value); }

void GameLogic::MonsterDead(const std::vector<std::string>& record) {
  // The record is stored and the count lowered before the event fires, so listeners find this
  // death already included in both.
  var_entitylist.push_back(record);
  EnemyCount(-1);
  ServiceLink::Get().dotLogStrMsg(8025, "RoomTest MonsterDead EnemyCount:" + std::to_string(EnemyCount()));
  entityDeadAction.Invoke();
}

namespace {
// The kind of the entity on `o`; Invalid for an object that is no entity.
EntityType TypeOf(const engine::GameObject* o) {
  // The cast only serves to call GetComponent on a const object; the entity is just read.
  const EntityBase* e = o != nullptr ? const_cast<engine::GameObject*>(o)->GetComponent<EntityBase>() : nullptr;
  return e != nullptr ? e->m_Type : EntityType::Invalid;
}
}  // namespace

void GameLogic::MonsterDead(engine::GameObject* monster) {
  RoomGenerateBase* run = RoomSequencer();
  const int room = run != nullptr ? run->GetCurrentRoomID() : 0;
  // A boss's death marks its room before the test below, so the same call can pass that test. This
  // overload does not lower the enemy count itself: the record overload has to run first for the
  // last death to find 0.
  if (TypeOf(monster) == EntityType::Boss && run != nullptr) run->SetRoomIsBossRoom(room);
  if ((monster != nullptr && monster == Self()) || run == nullptr || !run->GetRoomIsBossRoom(room) || EnemyCount() > 0)
    return;
  ServiceLink::Get().dotLogStrMsg(8025, "RoomTest MonsterDead curRoomIndex:" + std::to_string(room));
  const int32_t chapter = BattleData().Level_CurrentStage();
  int32_t last = 0;
  if (auto* boxes = TableTool::QueryTables::Get().Box_ChapterBox()) {
    for (const auto& row : boxes->GetAllBeans()) {
      const int32_t c = row->Chapter;
      // Takes the two digits above the lowest three as the chapter, and those three as the room.
      // For 1203045: 1203 - 12 * 100 = 3 and 1203045 % 1000 = 45, so chapter 3 reaches at least
      // room 45.
      if (c / 1000 - (c / 100000) * 100 == chapter) last = std::max(last, c % 1000);
    }
  }
  // The chapter's last room gets no goods. With no table or no matching row, last stays 0 and
  // every room from 0 up stops here.
  if (room >= last) return;
  if (!run->HadCreateRoller && !BattleData().IsEnterParkourMode()) {
    ServiceLink::Get().dotLogStrMsg(8025, "RoomTest MonsterDead CreateOneGoods 9017");
    if (MapCreator* map = RoomMap()) map->CreateOneGoods(9017, 5, 5);
  }
  // Set in parkour mode too, where nothing was created, so later deaths do not create the goods
  // while the flag stands.
  run->HadCreateRoller = true;
}

// ---- Pooled objects ------------------------------------------------------------------------

namespace {
// The effect pool in use, else the run's own, made on first use (a resumed
// run's first shot can come before the room change that makes it).
EffectManager& CurrentEffects(ReleaseManager& release) {
  EffectManager* current = EffectManager::Current();
  return current != nullptr ? *current : release.Effect();
}
}  // namespace

engine::GameObject* GameLogic::EffectGet(std::string_view key) {
  ReleaseManager* release = Release();
  if (release == nullptr) return nullptr;
  // Survivor runs draw from the map effect pool and other runs from the current effect pool;
  // EffectCache makes the same choice, so the two have to change together.
  if (BattleData().isEnterSurvivor()) return release->MapEffect().Get(key);
  return CurrentEffects(*release).Get(key).Get();
}

void GameLogic::EffectCache(engine::GameObject* o) {
  if (o == nullptr) return;
  ReleaseManager* release = Release();
  if (release != nullptr && BattleData().isEnterSurvivor())
    release->MapEffect().Cache(o);
  else if (release != nullptr)
    CurrentEffects(*release).Cache(o);
  else
    engine::Destroy(o);
}

engine::GameObject* GameLogic::MapEffectGet(std::string_view path) {
  ReleaseManager* release = Release();
  return release ? release->MapEffect().Get(path) : nullptr;
}

engine::GameObject* GameLogic::PlayEffectWithRet(int32_t fxId, engine::Vector3 position) {
  ReleaseManager* release = Release();
  if (release == nullptr) return nullptr;
  auto* fx = TableTool::QueryTables::Get().Fx_fx();
  // The table may be missing as well as the row; both end in null, before an object is taken from
  // the pool.
  const TableTool::Fx_fx* row = fx ? fx->GetBeanById(fxId) : nullptr;
  if (row == nullptr) return nullptr;
  engine::GameObject* o = release->MapEffect().Get(row->Path);
  if (o == nullptr) return nullptr;
  o->transform()->SetPosition(position);
  // Set on every use, since a pooled object may still carry the scale of its last one.
  const float scale = BattleData().isEnterSurvivor() ? row->SurvivorScale : row->NormalScale;
  o->transform()->SetLocalScale({scale, scale, scale});
  return o;
}

void GameLogic::PlayEffect(int32_t fxId, engine::Vector3 position) { PlayEffectWithRet(fxId, position); }

void GameLogic::PlayEffect(const std::string& path, engine::Transform* parent) {
  if (Release() == nullptr) return;
  engine::GameObject* o = EffectGet(path);
  if (o == nullptr) return;
  GameTools::SetParentNormal(o->transform(), parent);
}

engine::GameObject* GameLogic::HoldGet(const std::string& key) {
  HoldManager* hold = Hold();
  return hold ? hold->HoldPool().Get(key).Get() : nullptr;
}

void GameLogic::HoldCache(engine::GameObject* o) {
  if (o == nullptr) return;
  if (HoldManager* hold = Hold())
    hold->HoldPool().Cache(o);
  else
    engine::Destroy(o);
}

// ---- Teams ------------------------------------------------------------------------------------

int32_t GameLogic::GetTeam(const engine::GameObject* entity) {
  if (entity == nullptr) return 0;
  // The run registry knows the hero and holds the rule.
  const auto* e = const_cast<engine::GameObject*>(entity)->GetComponent<EntityBase>();
  ReleaseManager* release = Release();
  // An object without an entity, or any entity before the registry exists, counts as side 2, so
  // outside a run even the hero is not side 1.
  if (e == nullptr || release == nullptr || !release->HasEntity()) return 2;
  return release->Entity().GetTeam(e);
}

bool GameLogic::IsSameTeam(const engine::GameObject* me, const engine::GameObject* other) {
  // Compares numbers only: two null objects both give 0 and count as the same side.
  return GetTeam(me) == GetTeam(other);
}

// ---- Drops -----------------------------------------------------------------------------------

std::vector<BattleDropData> GameLogic::GetGoldList(int32_t gold) {
  std::vector<BattleDropData> list;
  auto coin = [&list](FoodOneType id, int32_t value) { list.emplace_back(FoodType::eGold, id, value); };
  // Largest coins first, and the values add up to the amount. 2750 gives two of 1000, one of 500,
  // two of 100 and one of 50. Zero or a negative amount gives an empty list.
  for (int32_t i = 0; i < gold / 1000; ++i) coin(FoodOneType::eGold06, 1000);
  int32_t r = gold % 1000;
  for (int32_t i = 0; i < r / 500; ++i) coin(FoodOneType::eGold05, 500);
  r %= 500;
  for (int32_t i = 0; i < r / 100; ++i) coin(FoodOneType::eGold04, 100);
  r %= 100;
  // The remainder below 100 becomes one more eGold04 that carries the odd value, so no gold is
  // lost.
  if (r > 0) coin(FoodOneType::eGold04, r);
  return list;
}

std::vector<BattleDropData> GameLogic::GetExpList(int32_t exp) {
  std::vector<BattleDropData> list;
  // An eExp02 stands for ten points and an eExp01 for one, told apart by kind since the value
  // passed is 0: 23 gives two and three.
  for (int32_t i = 0; i < exp / 10; ++i) list.emplace_back(FoodType::eExp, FoodOneType::eExp02, 0);
  for (int32_t i = 0; i < exp % 10; ++i) list.emplace_back(FoodType::eExp, FoodOneType::eExp01, 0);
  return list;
}

// ---- Reset --------------------------------------------------------------------------------------

void GameLogic::ResetState() {
  // A member added to the class needs a line here too, or its value outlives the reset.
  // streamingAssetsPath is left alone as a setting of the program.
  bPause = 0;
  mTimeScale = 1;
  enemyCount = 0;
  FPS = 60;
  ShowFPS = false;
  GameState = EGameState::Main;
  My_EquipID = 0;
  mInGame = false;
  BulletID = 0;
  Noinjury = Freeze = Rifleman = 0;
  Weapondamage = 0;
  integral = 0;
  dic_Task.clear();
  var_entitylist.clear();
  entityDeadAction.Clear();
  Stealth = false;
  killMonsterCount = 0;
  EffectQualityLevel = 2;
  FPSLowCount = 0;
  IsLongPhone = false;
  IsShowDamageDisplay = false;
  IsRemoveOutSideMonsterClose = false;
  HeroDetailData.clear();
  IsExtBabyAutoAttack = true;
  bossDiffHpFx = monsterDiffHpAdd = CrystalVipSpeed = 0;
  IsWaveClearMonster = false;
  PreParkourRank = 1;
  NewParkourRank = 100;
  ParkourRankData.clear();
  _Hold = nullptr;
  _Release = nullptr;
  // Clearing both flags ends a fixed UI size and makes the next metrics call compute afresh.
  screenMetricsReady = screenSizeFixed = false;
  ScreenWidth = ScreenHeight = ResolutionWidth = ResolutionHeight = Width = Height = 0;
  ScreenRatio = WidthScale = HeightScale = OffW = OffH = 0;
  ScreenSize = {};
  WidthScaleAll = 1;
  // No real width equals -1, so the first size applied after a reset is not skipped as a repeat.
  mBeforeWidth = -1;
  // Reseeding with the first seed makes the draws after a reset repeat the same sequence.
  SetRandomSeed(kFirstSeed);
}
