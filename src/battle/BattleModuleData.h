// The record of the current run: the game mode and entry source it started
// with, the chapter, source and dungeon difficulty the player has chosen
// (mirrored in the encrypted preferences), the gold, crystals, diamonds and
// equipment picked up, hits taken and kills, the boss HP bar, revives, the
// in-run reward room, the win flag, the active challenge and the two
// first-shop slots. One record for the whole application, held by the
// long-lived holder; Reset clears its per-run part at every run set-up.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/GameModeBase.h"
#include "save/equip/EquipOne.h"

class ChallengeModeBase;
namespace TableTool {
class Stage_Level_activity;
class Stage_Level_activitylevel;
}  // namespace TableTool
namespace engine {
class Transform;
}

class BattleModuleData {
 public:
  enum class GameMode : int32_t {
    eNone = 1000,
    eLevel = 1001,
    eGold1 = 1010,
    eMaterial = 1020,
    eChallenge101 = 2101,
    eChallenge102 = 2102,
    eChallenge103 = 2103,
    eChallenge104 = 2104,
    eBomberman = 3001,
    eBombDodge = 3002,
    eFlyDodge = 3003,
    eMatchDefenceTime = 3101,
  };
  enum class BattleSource : int32_t {
    eWorld = 0,
    eActivity = 1,
    eChallenge = 2,
    eMatch = 3,
    eChallenge1 = 4,
    eChallenge2 = 5,
    eChallenge3 = 6,
    eSurvivor = 7,
    eMaterialDungeon = 8,
    eGoldDungeon = 9,
    eCrystalDungeon = 10,
    eParkour = 11,
  };
  // The in-run wheel's reward kinds start with eInvalid 0; the wheel names
  // the others.
  using TurnTableType = int32_t;
  static constexpr TurnTableType eInvalid = 0;
  using EquipOne = LocalSaveParts::EquipOne;

  BattleModuleData();
  ~BattleModuleData();
  BattleModuleData(const BattleModuleData&) = delete;
  BattleModuleData& operator=(const BattleModuleData&) = delete;

  // ---- Mode and source -------------------------------------------------------
  // Also makes a new mode data object: GameModeGold1 when the mode is not
  // eLevel and the source is not eWorld, else GameModeLevel.
  void SetMode(GameMode mode, BattleSource source);
  GameMode GetMode() const { return mMode; }
  void SetBattleSource(BattleSource s);
  GameModeBase* ModeData() const { return mModeData.get(); }
  void SetModeData(std::unique_ptr<GameModeBase> data) { mModeData = std::move(data); }

  bool isEnterSourceMain() const { return mEnterSource == BattleSource::eWorld; }
  bool isEnterSourceMatch() const { return mEnterSource == BattleSource::eMatch; }
  bool isEnterSourceChallenge() const;
  bool IsEnterMainChapter() const;
  bool IsEnterMaterialDungeon() const { return mEnterSource == BattleSource::eMaterialDungeon; }
  bool IsEnterGoldDungeon() const { return mEnterSource == BattleSource::eGoldDungeon; }
  bool IsEnterCrystalDungeon() const { return mEnterSource == BattleSource::eCrystalDungeon; }
  bool IsEnterParkourMode() const { return mEnterSource == BattleSource::eParkour; }
  // A survivor chapter or a dungeon or parkour source; cached until Reset or
  // ResetInitData.
  bool isEnterSurvivor();
  void ResetInitData();
  bool IsHeroMode(int32_t stageid) const;
  bool IsHeroMode();

  // ---- Chosen chapter, source and difficulty ------------------------------------
  int32_t Level_CurrentStage();
  // Only 1 ..maxChapter; stores the preference and sends "MainUI_LayerUpdate".
  void SetLevel_CurrentStage(int32_t value);
  void InitState();
  void RemoveStageLocal();
  int32_t Level_CurrentSource();
  void SetLevel_CurrentSource(int32_t value);
  int32_t CurrentDungeonDifficulty();
  void SetCurrentDungeonDifficulty(int32_t value);
  void InitSwData();

  // ---- Room and counters -----------------------------------------------------------
  void SetLayer(int32_t value);
  int32_t GetLayer() const { return layer; }
  void AddHittedCount(int32_t roomid) { ++hittedcounts[roomid]; }
  int32_t GetHittedCount() const;
  int32_t GetHittedCount(int32_t upToLayer) const;
  void AddKillMonsters(int32_t entityid) { ++killmonsters[entityid]; }
  void AddKillBoss(int32_t entityid) { ++killboss[entityid]; }
  int32_t GetKillMonsters(int32_t entityid) const;
  int32_t GetKillBoss(int32_t entityid) const;
  int32_t GetKillMonsters() const;
  int32_t GetKillBoss() const;
  // Whole seconds of the battle clock since the reset.
  int32_t GetGameTime() const;
  void Battle_ad_use() { ++battle_ad_use_count; }
  int32_t GetPassBossRoom() const { return PassBossRoomCount; }
  // The map builder left a boss room behind.
  void PassBossRoom() { ++PassBossRoomCount; }
  bool Win() const { return bWin; }
  void SetWin(bool value) { bWin = value; }
  // The run has ended (cleared or lost: the game over was announced).
  bool RunOver() const { return runOver_; }
  void SetRunOver() { runOver_ = true; }
  // The run's loot has gone into the save; it goes once per run.
  bool LootCommitted() const { return lootCommitted_; }
  void SetLootCommitted() { lootCommitted_ = true; }

  // ---- Currencies and loot -------------------------------------------------------------
  void AddGold(float value);
  int32_t GetGold() const { return static_cast<int32_t>(gold); }
  void AddCrystal(float value);
  int32_t GetCrystal() const { return static_cast<int32_t>(crystal); }
  void AddDiamond(int64_t value) { diamond += value; }
  // The whole 64-bit count (a 32-bit answer would wrap above 2^31).
  int64_t GetDiamond() const { return diamond; }
  void UpdateGoldUI() {}
  void UpdateCrystalUI() {}
  // Adds the item and copies the list into the run snapshot.
  void AddEquip(const EquipOne& one);
  // A stackable item adds its count to the first entry of its id (or goes
  // in front); another item is appended.
  void AddEquipInternal(const EquipOne& one);
  const std::vector<EquipOne>& GetEquips() const { return mEquips; }

  // ---- Boss HP bar ---------------------------------------------------------------------
  void AddBossMaxHP(int64_t hp);
  void BossChangeHP(int64_t hp);
  void BossHPClear();
  float GetBossHPPercent() const;

  // ---- Revives ------------------------------------------------------------------------
  void SetRebornCount(int32_t value) { mRebornCount = value; }
  int32_t GetRebornCount() const { return mRebornCount; }
  bool GetCanReborn() const { return mRebornCount > 0; }
  void UseReborn() { --mRebornCount; }

  // ---- Rewards and the first shop -----------------------------------------------------
  int32_t GetRewardLayer() const { return reward_layer; }
  void SetRewardType(TurnTableType type) { mRewardType = type; }
  TurnTableType GetRewardType() const { return mRewardType; }
  void InitFirstShop();
  void InitShop() { InitFirstShop(); }
  bool GetFirstShopBuy(int32_t index) const;
  void SetFirstShopBuy(int32_t index);

  // ---- Activity and challenge -----------------------------------------------------------
  int32_t ActiveID() const { return activeid; }
  void SetActiveID(int32_t id) { activeid = id; }
  // The activity row of the run (null, reported, when missing).
  const TableTool::Stage_Level_activity* ActiveData() const;
  static std::string GetActiveLayer(const std::string& stagelevel, int32_t layerid);
  std::string GetActiveLayer(int32_t layerid) const;
  std::string GetActiveLayer() const;
  // The activity level row of a key (null, reported, when missing).
  const TableTool::Stage_Level_activitylevel* GetActiveLevelData(const std::string& key) const;
  const TableTool::Stage_Level_activitylevel* ActiveLevelData() const;
  void Challenge_Init(int32_t id);
  // The first challenge's id: the activity table's rows from here on are
  // challenges, those below it activities.
  static constexpr int32_t kFirstChallengeID = 2101;
  void Challenge_UpdateMode(int32_t id, BattleSource source);
  void Challenge_UpdateMode(int32_t id) { Challenge_UpdateMode(id, BattleSource::eActivity); }
  void Challenge_MainUpdateMode(int32_t id) { Challenge_UpdateMode(id, BattleSource::eWorld); }
  ChallengeModeBase* Challenge() const { return mChallenge.get(); }
  void Challenge_Start();
  void Challenge_DeInit();
  bool Challenge_ismainchallenge() const;
  std::any Challenge_GetEvent(const std::string& eventname) const;
  void Challenge_SendEvent(const std::string& eventname, const std::any& body);
  std::string Challenge_GetSuccessString() const;
  std::vector<std::string> Challenge_GetConditions() const;
  bool Challenge_RecoverHP() const;
  bool Challenge_DropExp() const;
  bool Challenge_AttackEnable() const;
  bool Challenge_BombermanEnable() const;
  float Challenge_BombermanTime() const;
  bool Challenge_MonsterHide() const;
  float Challenge_MonsterHideRange() const;
  void Challenge_MonsterDead();
  void Challenge_GetRewards();
  void Challenge_SetUIParent(engine::Transform* parent);
  // The run's challenge was not lost: none of its rules failed it and the
  // run's win flag holds (false without a challenge).
  bool Challenge_Won() const;
  // At the run's game over, once per challenge: a won challenge grants its
  // reward and moves the ladder on when it was the ladder's current one.
  void Challenge_Settle();

  // The per-run part, cleared at every run set-up.
  void Reset();
  // Runs a main-chapter run (GameLogic::PlayBattle_Main).
  static void TestEnterDungeonMode();

  // ---- Fields, in declaration order -------------------------------------------------------
  int32_t layer = 0;
  int64_t diamond = 0;
  int32_t mLevel_CurrentStage = 0;
  int32_t mLevel_CurrentSource = 0;
  int32_t mRebornCount = 0;
  float gold = 0;
  float crystal = 0;
  std::vector<EquipOne> mEquips;
  int32_t battle_ad_use_count = 0;
  TurnTableType mRewardType = eInvalid;
  int32_t reward_layer = -1;
  int64_t BossMaxHP = 0;
  int64_t BossCurrentHP = 0;
  std::map<int32_t, int32_t> hittedcounts;
  std::map<int32_t, int32_t> killmonsters;
  std::map<int32_t, int32_t> killboss;
  float game_starttime = 0;
  GameMode mMode = GameMode::eLevel;
  int32_t activeid = 0;
  int32_t currentDungeonDifficulty = 0;
  bool bWin = true;
  std::vector<bool> mFirstShopBuy;
  bool is_survivor_init = false;
  bool is_survivor_mode = false;
  int32_t PassBossRoomCount = 0;
  float SwOutputRate = 1;
  BattleSource mEnterSource = BattleSource::eWorld;

 private:
  void InitRewardLayer();
  void SendBossHP() const;
  bool SourceIsDungeonOrParkour() const;

  bool runOver_ = false;
  bool lootCommitted_ = false;
  std::unique_ptr<ChallengeModeBase> mChallenge;
  bool challengeSettled_ = false;
  std::unique_ptr<GameModeBase> mModeData;
};
