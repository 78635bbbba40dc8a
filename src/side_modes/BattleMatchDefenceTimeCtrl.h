// The battle panel of a match: the level HUD with the score panel (placed on
// the in-game layer below the notch), the own score fed from the run's gold,
// and a revive countdown in place of the revive prompt: a fallen hero is
// revived ten seconds later with the game paused meanwhile.
#pragma once

#include "framework/clocks/SequencePool.h"
#include "ui/screens/BattleLevelUICtrl.h"

class BattleMatchDefenceTime_ConditionCtrl;
class BattleMatchDefenceTime_DeadCtrl;

class BattleMatchDefenceTimeCtrl : public BattleLevelUICtrl {
 public:
  static constexpr const char* kConditionTemplate = "UIPanel/BattleUI/BattleMatchDefenceTime_Condition";
  static constexpr float kDeadDelay = 0.6f;
  static constexpr int32_t kReviveSeconds = 10;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override {}

  BattleMatchDefenceTime_DeadCtrl* mDeadCtrl = nullptr;
  engine::Transform* parent = nullptr;
  BattleMatchDefenceTime_ConditionCtrl* mCtrl = nullptr;
  Zek::Util::SequencePool mPool;

 private:
  void StartRevive();
  // Whether this panel holds the game paused for a revive.
  bool revivePaused_ = false;
};
