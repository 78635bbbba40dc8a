// The long-lived battle holder: registers itself as GameLogic::Hold when its
// scene component is created and keeps the services that outlive runs. So
// far: the run record (one for the whole application, made on first use)
// and the pool of objects kept across runs; the holder grows with the run
// set-up.
#pragma once

#include <memory>

#include "framework/pools/HoldPoolManager.h"
#include "platform/core/Component.h"

class BattleModuleData;

class HoldManager : public engine::Component {
 public:
  HoldManager();
  ~HoldManager() override;

  // The run record, made on first use and kept for the whole application.
  static BattleModuleData& BattleData();
  // A fresh record (the engine reset, tests).
  static void ResetBattleData();
  // The run set-up's reset of the run record (kept, not replaced).
  static void BattleDataReset();
  HoldPoolManager& HoldPool() { return holdPool_; }

  void OnDestroy() override;

 private:
  HoldPoolManager holdPool_;
};
