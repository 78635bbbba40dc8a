// The drop strategies of a monster: what falls at death and what falls on a
// single loss of HP. The plain strategy rolls the level drops at death, the
// gold strategy also holds the monster's coins and gives them out with its
// HP, and the challenge strategy drops no bag items.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "maps/BattleDropData.h"
#include "maps/DropManager.h"

namespace TableTool {
class Soldier_soldier;
}

class DropBase {
 public:
  virtual ~DropBase() = default;
  // Reads the monster from its soldier row and its maximum HP, then OnInit.
  void Init(const TableTool::Soldier_soldier* row, int64_t maxHP);
  // What falls at death; what falls on a loss of HP down to `hp`.
  std::vector<BattleDropData> GetDropDead() { return OnGetDropDead(); }
  std::vector<BattleDropData> GetHittedList(int64_t hp) { return OnGetHittedList(hp); }

  // The monster as the rolls see it (filled from the soldier row by Init;
  // tests may set it directly before OnInit).
  DropManager::Monster monster;
  std::vector<BattleDropData> mList;
  int64_t MaxHP = 0;
  int64_t currentHP = 0;

  // The strategy of a game mode: 1010 gold, 2101 to 2104 challenges.
  static std::unique_ptr<DropBase> ForMode(int32_t gameMode);

  virtual void OnInit() = 0;
  virtual std::vector<BattleDropData> OnGetDropDead() = 0;
  virtual std::vector<BattleDropData> OnGetHittedList(int64_t hp) = 0;
};

class DropDefault : public DropBase {
 public:
  void OnInit() override {}
  std::vector<BattleDropData> OnGetDropDead() override;
  std::vector<BattleDropData> OnGetHittedList(int64_t) override { return {}; }
};

class DropChallenge101 : public DropBase {
 public:
  void OnInit() override {}
  std::vector<BattleDropData> OnGetDropDead() override { return mList; }
  std::vector<BattleDropData> OnGetHittedList(int64_t) override { return {}; }
};

class DropGold : public DropBase {
 public:
  void OnInit() override;
  std::vector<BattleDropData> OnGetDropDead() override;
  std::vector<BattleDropData> OnGetHittedList(int64_t hp) override;

  std::vector<BattleDropData> mHittedList;
  int32_t listcount = 0;
  int32_t allcount = 0;
};
