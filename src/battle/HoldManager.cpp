#include "battle/HoldManager.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "maps/DropManager.h"

HoldManager::HoldManager() { GameLogic::SetHold(this); }

HoldManager::~HoldManager() {
  if (GameLogic::Hold() == this) GameLogic::SetHold(nullptr);
}

namespace {
std::unique_ptr<BattleModuleData>& Record() {
  static std::unique_ptr<BattleModuleData> record;
  return record;
}
}  // namespace

BattleModuleData& HoldManager::BattleData() {
  if (!Record()) Record() = std::make_unique<BattleModuleData>();
  return *Record();
}

void HoldManager::ResetBattleData() { Record().reset(); }

void HoldManager::BattleDataReset() {
  BattleData().Reset();
  DropManager::Instance().Reset();
}

void HoldManager::OnDestroy() {
  holdPool_.Release();
  if (GameLogic::Hold() == this) GameLogic::SetHold(nullptr);
}
