/*
 * Holds the state of one run and answers the battle's questions about it. Mode and entry source
 * have to be set before Reset, which reads them to draw the reward room and count the revives.
 * Reset also clears the counters, takes the currencies from the run save when a run is being
 * resumed, and rebuilds the challenge from activeid. From then on pickups, kills and hits add to
 * the fields, while the challenge calls go to mChallenge or give a fixed answer without one. The
 * setters for chapter, source and difficulty write the field and the encrypted preferences
 * together.
 */
#include "battle/BattleModuleData.h"

#include <algorithm>

#include "battle/ChallengeModeBase.h"
#include "battle/GameLogic.h"
#include "battle/GameModeGold1.h"
#include "battle/GameModeLevel.h"
#include "battle/GuideManager.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "battle/RunSave.h"
#include "battle/links/ScreenLink.h"
#include "entities/EntityHero.h"
#include "framework/data/GameConfig.h"
#include "framework/driver/Updater.h"
#include "framework/links/SdkManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "save/LocalSave.h"
#include "stage_tables/StageTables.h"
#include "ui/mvc/Facade.h"

namespace {
// These strings are the names under which the choices are stored on the device; changing one would
// lose the values already saved under it.
constexpr const char* kStageKey = "Level_CurrentStage_Local";
constexpr const char* kSourceKey = "Level_CurrentSource_Local";
constexpr const char* kDifficultyKey = "Level_CurrentDungeonDifficulty_Local";

using Zek::Util::Utils;

void Report(const char* tag, const std::string& message) { Zek::link::SdkManager::Bugly_Report(tag, message); }

// The run's mode as its mode manager holds it, else the run record's.
BattleModuleData::GameMode RunMode() {
  ReleaseManager* release = GameLogic::Release();
  ReleaseModeManager* mode = release != nullptr ? release->ModeIfAny() : nullptr;
  // A mode manager that answers eNone counts as having no answer, so the record's own mode is
  // used.
  if (mode != nullptr && mode->GetMode() != BattleModuleData::GameMode::eNone) return mode->GetMode();
  return GameLogic::BattleData().GetMode();
}

// The run's hero, or null.
EntityHero* Hero() {
  engine::GameObject* self = GameLogic::Self();
  // The component is fetched as EntityBase and then cast, so an entity of another kind gives null,
  // as a missing object does.
  return self != nullptr ? dynamic_cast<EntityHero*>(self->GetComponent<EntityBase>()) : nullptr;
}
}  // namespace

// Level data matches the default mMode of eLevel, so ModeData has an object before the first
// SetMode.
BattleModuleData::BattleModuleData() : mModeData(std::make_unique<GameModeLevel>()) {}
BattleModuleData::~BattleModuleData() = default;

// ---- Mode and source ------------------------------------------------------------

void BattleModuleData::SetMode(GameMode mode, BattleSource source) {
  mEnterSource = source;
  mMode = mode;
  // Either an eLevel mode or an eWorld source is enough for level data: mode 2101 from source 0
  // gets GameModeLevel, and from source 1 GameModeGold1. The former object is destroyed here, so a
  // pointer taken earlier from ModeData must not be used afterwards.
  if (mode != GameMode::eLevel && source != BattleSource::eWorld)
    mModeData = std::make_unique<GameModeGold1>();
  else
    mModeData = std::make_unique<GameModeLevel>();
}

// Unlike SetMode, this also stores the source, and it leaves the mode and its data object as they
// are.
void BattleModuleData::SetBattleSource(BattleSource s) {
  SetLevel_CurrentSource(static_cast<int32_t>(s));
  mEnterSource = s;
}

bool BattleModuleData::isEnterSourceChallenge() const {
  const auto s = static_cast<int32_t>(mEnterSource);
  // The range covers eChallenge1 to eChallenge3; eChallenge itself is 2 and answers false.
  return s >= 4 && s <= 6;
}

bool BattleModuleData::IsEnterMainChapter() const { return isEnterSourceMain() || isEnterSourceChallenge(); }

bool BattleModuleData::SourceIsDungeonOrParkour() const {
  const auto s = static_cast<int32_t>(mEnterSource);
  // The range runs from eMaterialDungeon to eParkour and leaves out eSurvivor, which is 7. Both
  // range tests depend on the enum's numbers, so a new source must not be placed between them
  // carelessly.
  return s >= 8 && s <= 11;
}

bool BattleModuleData::isEnterSurvivor() {
  // The answer is worked out at the first call and then kept, so a source changed later is not
  // noticed until the cache is dropped.
  if (!is_survivor_init) {
    is_survivor_init = true;
    is_survivor_mode = TableTool::StageTables::Instance().Chapters().is_survivor_room() || SourceIsDungeonOrParkour();
  }
  return is_survivor_mode;
}

void BattleModuleData::ResetInitData() {
  is_survivor_init = false;
  is_survivor_mode = false;
}

bool BattleModuleData::IsHeroMode(int32_t stageid) const {
  return TableTool::StageTables::Instance().Chapters().GetHereMode(stageid) == "hero";
}
bool BattleModuleData::IsHeroMode() { return IsHeroMode(Level_CurrentStage()); }

// ---- Chosen chapter, source and difficulty ------------------------------------------

int32_t BattleModuleData::Level_CurrentStage() {
  // Chapters start at 1, so 0 means the preference has not been read yet.
  if (mLevel_CurrentStage == 0) mLevel_CurrentStage = PlayerPrefsEncrypt::GetInt(kStageKey, 1);
  // The cap is the saved progress held between 1 and the last chapter. std::clamp needs its upper
  // bound to be no less than the lower, which the max with 1 ensures even for an empty table. With
  // progress 7 and 5 chapters the cap is 5, so a stored 6 becomes 5.
  const int32_t cap = std::clamp(RunSave::Stage_GetStage(), 1,
                                 std::max(1, TableTool::StageTables::Instance().Chapters().GetMaxChapter()));
  if (cap < mLevel_CurrentStage) mLevel_CurrentStage = cap;
  // The two overrides are returned without being stored, so the player's own choice comes back
  // when they no longer apply. The editor's selection goes before the fixed chapter 3.
  if (const int32_t selected = RunSave::EditorSelectedChapter(); selected != 0) return selected;
  if (SourceIsDungeonOrParkour()) return 3;
  return mLevel_CurrentStage;
}

void BattleModuleData::SetLevel_CurrentStage(int32_t value) {
  // A chapter out of range is dropped silently: field and preference stay, and no notification
  // goes out.
  if (value < 1 || value > TableTool::StageTables::Instance().Chapters().GetMaxChapter()) return;
  mLevel_CurrentStage = value;
  PlayerPrefsEncrypt::SetInt(kStageKey, value);
  Facade::Instance()->SendNotification("MainUI_LayerUpdate", {});
}

void BattleModuleData::InitState() {
  // An existing choice is kept; only a missing key is filled from the saved progress. The setter's
  // range check applies here too, so progress beyond the last chapter stores nothing.
  if (!PlayerPrefsEncrypt::HasKey(kStageKey)) SetLevel_CurrentStage(RunSave::Stage_GetStage());
}

void BattleModuleData::RemoveStageLocal() {
  if (PlayerPrefsEncrypt::HasKey(kStageKey)) PlayerPrefsEncrypt::DeleteKey(kStageKey);
}

int32_t BattleModuleData::Level_CurrentSource() {
  // The run save decides: the field is refreshed from it at each call and the preference is not
  // read.
  mLevel_CurrentSource = RunSave::Stage_GetCurrentSource();
  return mLevel_CurrentSource;
}

void BattleModuleData::SetLevel_CurrentSource(int32_t value) {
  mLevel_CurrentSource = value;
  PlayerPrefsEncrypt::SetInt(kSourceKey, value);
  RunSave::Stage_SetCurrentSource(value);
  Facade::Instance()->SendNotification("MainUI_LayerUpdate", {});
}

int32_t BattleModuleData::CurrentDungeonDifficulty() {
  if (currentDungeonDifficulty == 0) currentDungeonDifficulty = PlayerPrefsEncrypt::GetInt(kDifficultyKey, 2);
  // The saved difficulty, held to 1..5, is an upper limit and not a replacement. The default 2
  // with a saved 1 gives 1, while a saved 4 leaves it at 2.
  const int32_t saved = std::clamp(RunSave::Stage_GetCurrentDungeonDifficulty(), 1, 5);
  if (saved < currentDungeonDifficulty) currentDungeonDifficulty = saved;
  return currentDungeonDifficulty;
}

void BattleModuleData::SetCurrentDungeonDifficulty(int32_t value) {
  if (value < 1 || value > 5) return;
  currentDungeonDifficulty = value;
  // The getter lowers its field to the run save's value, so a raised difficulty would be undone at
  // the next read if it were not written here as well.
  RunSave::Stage_SetCurrentDungeonDifficulty(value);
  PlayerPrefsEncrypt::SetInt(kDifficultyKey, value);
}

void BattleModuleData::InitSwData() {
  if (!IsEnterCrystalDungeon()) return;
  // The row is looked up by the source's own number, 10 for the crystal dungeon; AddCrystal
  // multiplies by the rate found.
  if (const TableTool::Stage_SecretWorld* row =
          TableTool::StageTables::Instance().SecretWorld().GetInfo(static_cast<int32_t>(mEnterSource)))
    SwOutputRate = row->OutputRate;
}

// ---- Room and counters -------------------------------------------------------------------

void BattleModuleData::SetLayer(int32_t value) {
  // The layer is stored in every case; the returns below skip only the bookkeeping in the save.
  layer = value;
  // The door of an ended run counts no more: its chapter may already be the
  // next one the end opened, whose counts would replace this chapter's.
  if (runOver_) return;
  if (GuideManager::Instance().GetNeedGuide() || RunMode() != GameMode::eLevel) return;
  if (GuideManager::Instance().EquipGuideProcess() == 0 && RunSave::HaveEquipsCountWithWorn() == 1)
    RunSave::AddEquipAllLayer();
  RunSave::AddLayerCount(Level_CurrentStage(), layer);
}

int32_t BattleModuleData::GetHittedCount() const {
  int32_t sum = 0;
  for (const auto& [room, count] : hittedcounts) sum += count;
  return sum;
}

// Counts rooms from 1 to upToLayer inclusive, so hits recorded under room 0 are left out here but
// not in the plain total. With 2 hits in room 0, 1 in room 1 and 4 in room 3, a limit of 2 gives 1
// and the plain total is 7.
int32_t BattleModuleData::GetHittedCount(int32_t upToLayer) const {
  int32_t sum = 0;
  for (const auto& [room, count] : hittedcounts)
    if (room >= 1 && room <= upToLayer) sum += count;
  return sum;
}

namespace {
int32_t CountOf(const std::map<int32_t, int32_t>& counts, int32_t id) {
  // find leaves the map as it is, where operator[] would add an entry for each id asked about.
  auto it = counts.find(id);
  return it != counts.end() ? it->second : 0;
}
int32_t SumOf(const std::map<int32_t, int32_t>& counts) {
  int32_t sum = 0;
  for (const auto& [id, count] : counts) sum += count;
  return sum;
}
}  // namespace

int32_t BattleModuleData::GetKillMonsters(int32_t entityid) const { return CountOf(killmonsters, entityid); }
int32_t BattleModuleData::GetKillBoss(int32_t entityid) const { return CountOf(killboss, entityid); }
int32_t BattleModuleData::GetKillMonsters() const { return SumOf(killmonsters); }
int32_t BattleModuleData::GetKillBoss() const { return SumOf(killboss); }

int32_t BattleModuleData::GetGameTime() const {
  return static_cast<int32_t>(Zek::Util::Updater::AliveTime() - game_starttime);
}

// ---- Currencies and loot -------------------------------------------------------------------

// The hero turns its dirty displays into the HUD's notifications at its
// next step.
void BattleModuleData::AddGold(float value) {
  // Fractions are kept and cut only on reading: from 0, two pickups of 0.5 make GetGold answer 0
  // and then 1. The amount counts even when there is no hero to mark.
  gold += value;
  if (EntityHero* hero = Hero()) hero->isGoldDirty = true;
}

void BattleModuleData::AddCrystal(float value) {
  // Crystals are scaled on the way in, unlike gold: at a rate of 1.5 a value of 10 adds 15.
  crystal += SwOutputRate * value;
  if (EntityHero* hero = Hero()) hero->isCrystalDirty = true;
}

void BattleModuleData::AddEquip(const EquipOne& one) {
  AddEquipInternal(one);
  // The snapshot gets the list after the merge, so it holds the summed counts. Calling
  // AddEquipInternal directly leaves the snapshot unchanged.
  RunSave::BattleIn_RefreshEquips(mEquips);
}

void BattleModuleData::AddEquipInternal(const EquipOne& one) {
  if (!one.Overlying()) {
    mEquips.push_back(one);
    return;
  }
  // Stacks match by EquipID alone and only Count is taken from the new item: 3 held plus 2 found
  // gives one entry of 5. Adding an entry can move the vector's storage, so references into
  // GetEquips must not be kept across this call.
  auto it = std::find_if(mEquips.begin(), mEquips.end(), [&](const EquipOne& e) { return e.EquipID == one.EquipID; });
  if (it != mEquips.end())
    it->Count += one.Count;
  else
    mEquips.insert(mEquips.begin(), one);
}

// ---- Boss HP bar -----------------------------------------------------------------------------

float BattleModuleData::GetBossHPPercent() const {
  // A maximum of 0 means no bar, and testing it avoids a division by zero. The division runs in
  // double because float holds whole numbers exactly only up to 2^24.
  return BossMaxHP == 0 ? 0.0f
                        : static_cast<float>(static_cast<double>(BossCurrentHP) / static_cast<double>(BossMaxHP));
}

void BattleModuleData::SendBossHP() const {
  Facade::Instance()->SendNotification("BATTLE_UI_BOSSHP_UPDATE", std::any(GetBossHPPercent()));
}

void BattleModuleData::AddBossMaxHP(int64_t hp) {
  // Both totals grow, so several bosses share one bar: adding 1000 twice gives 2000 of 2000, and
  // losing 500 then shows 0.75.
  BossMaxHP += hp;
  BossCurrentHP += hp;
  SendBossHP();
}

void BattleModuleData::BossChangeHP(int64_t hp) {
  // hp is a signed change, so damage has to come in negative. Below 1 both totals are cleared,
  // which lets the next AddBossMaxHP start a fresh bar instead of adding to the old maximum.
  BossCurrentHP += hp;
  SendBossHP();
  if (BossCurrentHP < 1) BossHPClear();
}

void BattleModuleData::BossHPClear() {
  BossMaxHP = 0;
  BossCurrentHP = 0;
}

// ---- Rewards and the first shop -----------------------------------------------------------------

void BattleModuleData::InitFirstShop() { mFirstShopBuy.assign(2, false); }

bool BattleModuleData::GetFirstShopBuy(int32_t index) const {
  // The slots exist only after InitFirstShop; until then the vector is empty and even index 0 is
  // reported.
  if (index < 0 || index >= static_cast<int32_t>(mFirstShopBuy.size())) {
    Report("BattleModuleData_Shop",
           Utils::FormatString("GetFirstShopBuy index = {0} is out range. mFirstShopBuy.Count = {1}", index,
                               static_cast<int32_t>(mFirstShopBuy.size())));
    // An unknown slot counts as already bought.
    return true;
  }
  return mFirstShopBuy[static_cast<size_t>(index)];
}

void BattleModuleData::SetFirstShopBuy(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(mFirstShopBuy.size())) {
    Report("BattleModuleData_Shop",
           Utils::FormatString("SetFirstShopBuy index = {0} is out range. mFirstShopBuy.Count = {1}", index,
                               static_cast<int32_t>(mFirstShopBuy.size())));
    return;
  }
  mFirstShopBuy[static_cast<size_t>(index)] = true;
}

void BattleModuleData::InitRewardLayer() {
  // Both values are set to none first, so each early return below leaves the run without a reward
  // room.
  mRewardType = eInvalid;
  reward_layer = -1;
  if (mMode != GameMode::eLevel) return;
  const TableTool::Stage_Level_stagechapter* row =
      TableTool::StageTables::Instance().Chapters().GetBeanByChapter(Level_CurrentStage());
  if (!row || row->DropAddProb <= 0) return;
  // The roll must be below DropAddProb to go on: with 30, a roll of 29 passes and 30 does not.
  if (GameLogic::Random(0, 100) >= row->DropAddProb) return;
  if (row->DropAddCond.size() != 2) return;
  const int32_t a = row->DropAddCond[0], b = row->DropAddCond[1];
  // The max keeps the upper bound from falling under the lower one: a pair of 6 and 4 draws with 6
  // and 6.
  reward_layer = GameLogic::Random(a, std::max(a, b));
}

// ---- Activity and challenge ------------------------------------------------------------------------

const TableTool::Stage_Level_activity* BattleModuleData::ActiveData() const {
  const TableTool::Stage_Level_activity* row = TableTool::StageTables::Instance().Activities().GetBeanById(activeid);
  if (!row) Report("BattleModuleData_Active", Utils::FormatString("ActiveData [{0}] is null", activeid));
  return row;
}

std::string BattleModuleData::GetActiveLayer(const std::string& stagelevel, int32_t layerid) {
  // The room id is padded to three digits, so stage level "12" and room 7 give "12007".
  return Utils::FormatString("{0}{1:D3}", stagelevel, layerid);
}

std::string BattleModuleData::GetActiveLayer(int32_t layerid) const {
  auto row = ActiveData();
  return GetActiveLayer(row ? row->StageLevel : std::string(), layerid);
}

std::string BattleModuleData::GetActiveLayer() const {
  const RoomGenerateBase* run = GameLogic::RoomSequencer();
  // Without a room sequencer the key is built for room 0.
  return GetActiveLayer(run != nullptr ? run->GetCurrentRoomID() : 0);
}

const TableTool::Stage_Level_activitylevel* BattleModuleData::GetActiveLevelData(const std::string& key) const {
  const TableTool::Stage_Level_activitylevel* row = TableTool::StageTables::Instance().ActivityRooms().GetBeanById(key);
  if (!row) Report("BattleModuleData_Active", Utils::FormatString("ActiveLevelData [{0}] is null", key));
  return row;
}

const TableTool::Stage_Level_activitylevel* BattleModuleData::ActiveLevelData() const {
  return GetActiveLevelData(GetActiveLayer());
}

void BattleModuleData::Challenge_Init(int32_t id) {
  // The old challenge is shut down before the id is looked at, so an id of 0 simply removes it.
  if (mChallenge) {
    mChallenge->DeInit();
    mChallenge.reset();
  }
  challengeSettled_ = false;
  if (id == 0) return;
  // ActiveData looks its row up by activeid, so the id must be stored first.
  activeid = id;
  auto row = ActiveData();
  if (!row) {
    Report("BattleModuleData", Utils::FormatString("challenge [{0}] has no activity row.", id));
    return;
  }
  if (row->Args.empty()) {
    // A row without arguments names no mode: no challenge. An activity's row
    // (below the challenges' ids, such as the material mode's, whose run keeps
    // its activity's id for its rooms) has none by design, and is no fault.
    if (id >= kFirstChallengeID) Report("BattleModuleData", "InitChallengeData args length == 0.");
    return;
  }
  const std::string& first = row->Args[0];
  // The mode number is the text before the first colon, or all of it when there is none, since
  // substr accepts npos as a length. "101:60" gives 101 and so the class name ChallengeMode101.
  const std::optional<int32_t> n = ChallengeModeBase::ParseInt(std::string_view(first).substr(0, first.find(':')));
  if (!n) {
    Report("BattleModuleData", Utils::FormatString("challenge [{0}] mode [{1}] is not a int value.", id, first));
    return;
  }
  const std::string name = "ChallengeMode" + std::to_string(*n);
  if (!ChallengeModeBase::Registry::Instance().Contains(name)) {
    Report("BattleModuleData", Utils::FormatString("challenge [{0}] names no mode [{1}].", id, name));
    return;
  }
  mChallenge = ChallengeModeBase::Registry::Instance().Create(name);
  if (mChallenge) mChallenge->Init(*row);
}

bool BattleModuleData::Challenge_Won() const {
  // A challenge still undecided passes this test; only a failure or a cleared win flag stops it
  // here.
  if (!mChallenge || mChallenge->Decided() == ChallengeModeBase::Outcome::eFailure || !bWin) return false;
  // A fallen hero has lost the challenge whatever its rules said so far.
  engine::GameObject* self = GameLogic::Self();
  const EntityHero* hero = self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
  return hero != nullptr && !hero->GetIsDead();
}

void BattleModuleData::Challenge_Settle() {
  if (!mChallenge || challengeSettled_) return;
  // Set before anything is granted, so a repeated call pays nothing, even one made while the
  // rewards are handed out. A lost challenge is marked as well and cannot be paid later.
  challengeSettled_ = true;
  if (!Challenge_Won()) return;
  // A win grants the challenge's reward and, when it was the ladder's
  // current challenge, moves the ladder on.
  Challenge_GetRewards();
  if (!LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  // A won challenge that is not the ladder's current one still pays its reward above but leaves
  // the ladder where it is.
  if (activeid == save.Challenge_GetID()) save.ChallengeSucceed();
}

void BattleModuleData::Challenge_UpdateMode(int32_t id, BattleSource source) {
  Challenge_Init(id);
  const TableTool::Stage_Level_activity* row = TableTool::StageTables::Instance().Activities().GetBeanById(id);
  // A missing row sets eNone, so the mode of an earlier run does not linger.
  SetMode(static_cast<GameMode>(row ? TableTool::ActivityList::GetMode(*row) : static_cast<int32_t>(GameMode::eNone)),
          source);
}

void BattleModuleData::Challenge_Start() {
  if (mChallenge) mChallenge->Start();
}

// Settling has to come before this: once mChallenge is gone, Challenge_Settle returns at once and
// no reward is granted.
void BattleModuleData::Challenge_DeInit() {
  if (!mChallenge) return;
  mChallenge->DeInit();
  mChallenge.reset();
}

bool BattleModuleData::Challenge_ismainchallenge() const { return mChallenge && isEnterSourceMain(); }
std::any BattleModuleData::Challenge_GetEvent(const std::string& eventname) const {
  // The std::any is empty without a challenge, and a std::any_cast by value throws on an empty
  // one, so callers need to test it.
  return mChallenge ? mChallenge->GetEvent(eventname) : std::any{};
}
void BattleModuleData::Challenge_SendEvent(const std::string& eventname, const std::any& body) {
  if (mChallenge) mChallenge->SendEvent(eventname, body);
}
std::string BattleModuleData::Challenge_GetSuccessString() const {
  return mChallenge ? mChallenge->GetSuccessString() : std::string();
}
std::vector<std::string> BattleModuleData::Challenge_GetConditions() const {
  return mChallenge ? mChallenge->GetConditions() : std::vector<std::string>{};
}
// Without a challenge these getters describe an ordinary battle: recovery, experience and attacks
// are on, bombs and hidden monsters are off.
bool BattleModuleData::Challenge_RecoverHP() const { return mChallenge ? mChallenge->RecoverHP : true; }
bool BattleModuleData::Challenge_DropExp() const { return mChallenge ? mChallenge->DropExp : true; }
bool BattleModuleData::Challenge_AttackEnable() const { return mChallenge ? mChallenge->AttackEnable : true; }
bool BattleModuleData::Challenge_BombermanEnable() const { return mChallenge ? mChallenge->BombermanEnable : false; }
float BattleModuleData::Challenge_BombermanTime() const { return mChallenge ? mChallenge->BombermanTime : 0.5f; }
bool BattleModuleData::Challenge_MonsterHide() const { return mChallenge ? mChallenge->bMonsterHide : false; }
float BattleModuleData::Challenge_MonsterHideRange() const {
  // The largest float serves as no limit, so every finite distance lies within it.
  return mChallenge ? mChallenge->mHideRange : 3.4028235e38f;
}
void BattleModuleData::Challenge_MonsterDead() {
  if (mChallenge) mChallenge->MonsterDead();
}
void BattleModuleData::Challenge_GetRewards() {
  if (mChallenge) mChallenge->GetRewards();
}
void BattleModuleData::Challenge_SetUIParent(engine::Transform* parent) {
  if (mChallenge) mChallenge->SetUIParent(parent);
}

// ---- Reset ---------------------------------------------------------------------------------------------

void BattleModuleData::Reset() {
  ResetInitData();
  runOver_ = false;
  lootCommitted_ = false;
  battle_ad_use_count = 0;
  PassBossRoomCount = 0;
  hittedcounts.clear();
  killmonsters.clear();
  killboss.clear();
  game_starttime = Zek::Util::Updater::AliveTime();
  // Only the currencies are taken over from a resumed run here; the hit and kill counts start from
  // zero either way.
  if (RunSave::BattleIn_GetIn()) {
    gold = RunSave::BattleIn_GetGold();
    crystal = RunSave::BattleIn_GetCrystal();
    diamond = RunSave::BattleIn_GetDiamond();
  } else {
    gold = 0;
    crystal = 0;
    diamond = 0;
  }
  // Draws a room from the current mMode and chapter, which is why SetMode must come before Reset.
  InitRewardLayer();
  InitFirstShop();
  // Ends the previous run's challenge and makes a new one from the same id, with its settled mark
  // cleared; an activeid of 0 leaves none.
  Challenge_Init(activeid);
  mEquips.clear();
  BossMaxHP = 0;
  BossCurrentHP = 0;
  // A run counts as won until SetWin(false) is called, and Challenge_Won relies on that.
  bWin = true;
  // The count from the run save is taken off the allowance, so 2 allowed with 1 recorded leaves 1.
  // Modes other than eLevel get no revives.
  mRebornCount = mMode == GameMode::eLevel ? GameConfig::GetRebornCount() - RunSave::BattleIn_GetRebornUI() : 0;
}

void BattleModuleData::TestEnterDungeonMode() { GameLogic::PlayBattle_Main(); }
