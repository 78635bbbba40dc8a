// The game-over window (window 2): shows the result panel of the run's game
// mode ("UIPanel/GameOverUI/<panel>"), made once per mode and reused; holds
// one pause count from opening to removal, and its removal ends the battle.
// The revive window (58) and the result panels are filled by the scripts.
#pragma once

#include <map>

#include "battle/BattleModuleData.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"
#include "ui/window/WindowMediator.h"

// Base of the result-panel controllers.
class GameOverModeCtrlBase : public MediatorCtrlBase {
 public:
  void OnLanguageChange() override {}
};

class GameOverModuleMediator : public WindowMediator {
 public:
  using GameMode = BattleModuleData::GameMode;
  static constexpr const char* kResultFolder = "UIPanel/GameOverUI/";

  GameOverModuleMediator() : WindowMediator("GameOverUI") {}

  // The result panel of a run: by its source first, then by game mode;
  // empty for a mode outside the table.
  static std::string ResultPanel(const BattleModuleData& run);
  // Drops the controllers made per mode (run tear-down, tests).
  static void ClearModes();
  static MediatorCtrlBase* CurrentModeCtrl() { return mCurrentModeCtrl.Get(); }

 protected:
  void OnRegisterEvery() override;
  void OnRemoveAfter() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;

 private:
  static inline std::map<GameMode, engine::Ref<MediatorCtrlBase>> mModeCtrlList;
  static inline engine::Ref<MediatorCtrlBase> mCurrentModeCtrl;
};

class BattleRebornMediator : public MediatorBase {
 public:
  BattleRebornMediator() : MediatorBase("BattleRebornUIPanel") {}
};
