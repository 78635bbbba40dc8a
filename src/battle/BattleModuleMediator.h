// The mediator of the battle window (window 3, panel "BattleUI"): at every
// opening it puts up the panel that the run's game mode needs (made once per
// mode and reused by later runs) and starts the run set-up; while the window
// is open it passes the battle notifications and queries on to the mode
// panel's controller.
#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "battle/BattleModuleData.h"
#include "platform/core/Ref.h"
#include "ui/window/MediatorCtrlBase.h"
#include "ui/window/WindowMediator.h"

class BattleModuleMediator : public WindowMediator {
 public:
  static constexpr const char* NAME = "BattleModuleMediator";
  static constexpr const char* Event_GetGoldPosition = "Event_GetGoldPosition";

  BattleModuleMediator() : WindowMediator("BattleUI") { SetMediatorName(NAME); }

  std::any GetEvent(const std::string& eventName) override;

  // The panel controllers made so far, by game mode, kept for the whole
  // application; and the current run's one, or null.
  static std::map<BattleModuleData::GameMode, engine::Ref<MediatorCtrlBase>>& mModeCtrlList();
  static MediatorCtrlBase* mCurrentModeCtrl();
  // Whether the mode's HUD panel has a compiled controller (the plain
  // chapter's HUD is the scripts').
  static bool HasCompiledPanel(BattleModuleData::GameMode mode);
  static void ResetPanels();

 protected:
  std::vector<std::string> OnListNotificationInterests() override;
  void OnRemoveAfter() override;
  void OnRegisterOnce() override {}
  void OnRegisterEvery() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;

 private:
  static engine::Ref<MediatorCtrlBase>& Current();
};
