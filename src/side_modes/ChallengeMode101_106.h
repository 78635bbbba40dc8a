// The six challenge modes: 101 clears the rooms before a countdown ends, 102
// survives a countdown, 103 kills a number of monsters before one ends, 104
// clears the level, 105 survives while bombs fall every 4 seconds, 106 is the
// match-defence score duel against an opponent whose data arrives as events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/ChallengeModeBase.h"
#include "framework/util/XRandom.h"

class BattleMatchDefenceTime_ConditionCtrl;

class ChallengeMode101 : public ChallengeModeBase {
 public:
  engine::Text* Text_Value = nullptr;
  int32_t currenttime = 0;
  int32_t alltime = 0;

 protected:
  void OnInit() override;
  void OnStart() override;
  void OnDeInit() override { KillCountdown(); }
  std::string OnGetSuccessString() override;
  void OnUIParent() override;

 private:
  void Tick();
};

class ChallengeMode102 : public ChallengeModeBase {
 public:
  engine::Text* Text_Value = nullptr;
  int32_t currenttime = 0;
  int32_t alltime = 0;

 protected:
  void OnInit() override;
  void OnStart() override;
  void OnDeInit() override { KillCountdown(); }
  std::string OnGetSuccessString() override;
  void OnUIParent() override;
  // Once per second of the countdown but its last.
  virtual void OnUpdate() {}

 private:
  void Tick();
};

class ChallengeMode103 : public ChallengeModeBase {
 public:
  static constexpr float kSuccessDelay = 0.5f;

  engine::Text* Text_TimeValue = nullptr;
  engine::Text* Text_CountValue = nullptr;
  int32_t currenttime = 0;
  int32_t alltime = 0;
  int32_t currentmonster = 0;
  int32_t allmonster = 0;
  bool bSuccess = false;

 protected:
  void OnInit() override;
  void OnStart() override;
  void OnDeInit() override { KillCountdown(); }
  std::string OnGetSuccessString() override;
  void OnMonsterDead() override;
  void OnUIParent() override;

 private:
  void Tick();
  void UpdateKills();
};

class ChallengeMode104 : public ChallengeModeBase {
 protected:
  void OnInit() override {}
  void OnStart() override {}
  void OnDeInit() override {}
  std::string OnGetSuccessString() override { return "通关"; }
};

class ChallengeMode105 : public ChallengeMode102 {
 public:
  static constexpr int32_t kFallingBomb = 3034;
  static constexpr float kDropHeight = 21;
  static constexpr float kAttackShare = 0.35f;
  // Draws of a cell before a drop gives up on its remaining bombs.
  static constexpr int32_t kMaxDraws = 2000;

  struct Cell {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Cell&) const = default;
  };
  using Grid = std::vector<std::vector<int32_t>>;  // [column][row]; 0 is free floor
  using RandomInt = std::function<int32_t(int32_t min, int32_t max)>;

  // The number of bombs of a drop at `percent` of the time elapsed.
  static int32_t BombCount(float percent, const std::function<float(float, float)>& randomFloat);
  // Chooses up to `count` cells in `rects`, marking each with 1, so that
  // some cell stays out of every bomb's reach; stops early (fewer bombs)
  // once kMaxDraws draws found no acceptable cell.
  static std::vector<Cell> ChooseCells(Grid& rects, int32_t count, const RandomInt& randomInt);
  // Whether a bomb at `cell`, with every cell of 1 counted as a bomb too,
  // leaves some cell out of every bomb's reach.
  static bool LeavesSafeCell(const Grid& rects, Cell cell);

  int32_t updatetime = 0;
  int32_t createtime = 4;
  float percent = 0;
  Grid rects;
  // The share of the time elapsed at each drop so far, and the cells of
  // the last one.
  std::vector<float> percents;
  std::vector<Cell> lastCells;

 protected:
  void OnUpdate() override;

 private:
  void DropBombs();
};

class ChallengeMode106 : public ChallengeModeBase {
 public:
  BattleMatchDefenceTime_ConditionCtrl* mCtrl = nullptr;
  int32_t currenttime = 0;
  int32_t alltime = 0;
  int32_t roomids_index = 0;
  int64_t mRandomSeed = 0;
  std::shared_ptr<XRandom> mRandom;

 protected:
  void OnInit() override;
  void OnStart() override;
  void OnDeInit() override { KillCountdown(); }
  std::string OnGetSuccessString() override;
  void OnSendEvent(const std::string& name, const std::any& body) override;
  std::any OnGetEvent(const std::string& name) override;
  void OnUIParent() override;
  virtual void OnUpdate() {}

 private:
  void Tick();
};
