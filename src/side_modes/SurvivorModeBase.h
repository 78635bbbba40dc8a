// The run-wide state of every survivor-style run: the wave and its time left,
// the kills, the per-wave drop counters, and the survivor gold that levels
// the hero up (each level-up opens a skill choice). One instance lives for
// the whole process and is re-initialised at every run start.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "battle/links/SideModeLink.h"
#include "maps/SurvivorFoodBase.h"

// A survivor item lying on the field, as the run state sees it.
struct SurvivorItem {
  // The item's own object: a pooled item that lands again is listed once.
  const void* identity = nullptr;
  DropLifeType lifeType = DropLifeType::AlwaysExist;
  std::function<bool()> present;     // the item is still in the scene
  std::function<void()> toPool;      // back to the effect pool
  std::function<void()> autoAbsorb;  // starts flying to the hero
  std::function<void()> hide;        // its scene object is deactivated
};

// What the run state asks of the hero and of the run around it.
struct SurvivorRunLinks {
  // The level-up count, the bar's fill and the rest of an amount of gold
  // from the hero's current level; false without a hero.
  std::function<bool(float gold, float& fill, int32_t& count, float& rest)> calculateUpgrade;
  // Plays the hero's experience forward by an amount of gold (the hero
  // keeps it in hundredths).
  std::function<void(float gold)> addExp;
  // The hero's experience value in hundredths of gold (a resumed run).
  std::function<float()> heroExp;
  // A saved run is being restored, and its snapshot's survivor wave.
  std::function<bool()> restoring;
  std::function<int32_t()> snapshotWave;
  // Writes the snapshot's survivor wave and held gold (no refresh).
  std::function<void(int32_t wave)> setSnapshotWave;
  std::function<void(int32_t gold)> setSnapshotGold;
  // The run is survivor-style, and a main chapter (battle gold from kills).
  std::function<bool()> survivorRun;
  std::function<bool()> mainChapter;
  // Battle gold for a killed monster id (0 without a survivor row).
  std::function<float(int32_t entityId)> killGold;
  std::function<void(float gold)> addBattleGold;
  // A notification to the battle screens.
  std::function<void(const char* name, int32_t body)> notify;
};

class SurvivorModeBase {
 public:
  static SurvivorModeBase& Instance();

  void Init();
  void DeInit();
  void ResetCurrentWave();
  void ResetHeroSurvivorGold();
  void RefreashSurvivorExpSlider();
  // A monster died (the hero's own death is left out by the caller).
  void OnMonsterDeadAction(int32_t entityId);
  void ResetDropCount();
  void AddPickedSurvivorGold(int32_t amount);
  void UpgradeSettle();
  void UpgradeSettleDungeon();
  void UpgradeSettleInGoldDungeon();
  void HandleUnpicked();
  void HideGoldInParkourMode();
  void SkillChooseFinished();
  bool TryBuySkill(int32_t price);
  void UpdateHeroSurvivorGold(int32_t amount);
  // Registers an item of the run (in place of an earlier entry of the same
  // object); nothing while no list exists (after DeInit).
  void AddItem(std::shared_ptr<SurvivorItem> item);

  int32_t GetCurrentWave() const { return currentWave < 20 ? currentWave : 20; }
  int32_t GetHeroSurvivorGold() const { return static_cast<int32_t>(heroSurvivorGold); }
  int32_t GetKillCount() const { return killCount; }
  int32_t GetLevelUpCount() const { return levelCount; }
  float GetCurGoldPrecent() const { return curGoldPrecent; }
  float RemainWaveTime() const { return remainWaveTime; }
  int32_t GetUnPickedSurvivorGold() const { return 0; }
  // The monster count of the running survivor loop's current wave; 0
  // without one.
  int32_t GetCurrentWaveMonstersCount() const;
  // Kept for the scripts; the gold is counted when it is picked up.
  void AddTotalSurvivorGold() {}
  void UpdateUnPickedSurvivorGold() {}
  void ClearUnPickedSurvivorGold() {}
  bool HasItemList() const { return goldList != nullptr; }
  size_t ItemCount() const { return goldList ? goldList->size() : 0; }

  int32_t currentDufficulty = 1;
  int32_t currentWave = 0;
  float remainWaveTime = 0;
  int32_t killCount = 0;
  float heroSurvivorGold = 0;
  float curGoldPrecent = 0;
  int32_t levelCount = 0;
  float remainGold = 0;
  int32_t pickedSurvivorGold = 0;
  // The wave's healing, bomb and potion drops, raised by the monster drop code.
  SurvivorDropCounters dropCounters;
  std::unique_ptr<std::vector<std::shared_ptr<SurvivorItem>>> goldList =
      std::make_unique<std::vector<std::shared_ptr<SurvivorItem>>>();
  std::map<int32_t, int32_t> survivorExpDict;
  std::function<void()> OnSkillChooseFinished;

  // The run's answers; the installed game sets them, a test sets its own.
  SurvivorRunLinks links;
};
