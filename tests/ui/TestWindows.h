// Window mediators and a controller for the window tests, registered under
// the window table's class names when the game has no class of that name
// yet; each writes its hooks into one shared log.
#pragma once

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"
#include "ui/window/WindowMediator.h"

namespace uitest {

inline std::vector<std::string>& HookLog() {
  static std::vector<std::string> log;
  return log;
}

// A plain window: panel `panel`, its hooks logged under `tag`.
class LoggedWindow : public WindowMediator {
 public:
  LoggedWindow(std::string panel, std::string tag) : WindowMediator(std::move(panel)), tag_(std::move(tag)) {}

 protected:
  std::vector<std::string> OnListNotificationInterests() override { return {"Extra"}; }
  void OnRegisterBefore() override { HookLog().push_back(tag_ + ".before"); }
  void OnRegisterOnce() override { HookLog().push_back(tag_ + ".once"); }
  void OnRegisterEvery() override { HookLog().push_back(tag_ + ".every"); }
  void OnRemoveAfter() override { HookLog().push_back(tag_ + ".removeAfter"); }
  void OnHandleNotification(const Notification& n) override { HookLog().push_back(tag_ + ".hear " + n.Name); }
  void OnLanguageChange() override { HookLog().push_back(tag_ + ".language"); }

 private:
  std::string tag_;
};

// One class per window table row the tests open.
// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are a class name and its panel's
#define UITEST_WINDOW(Class, Panel)          \
  class Class : public LoggedWindow {        \
   public:                                   \
    Class() : LoggedWindow(Panel, #Class) {} \
  };
// NOLINTEND(bugprone-macro-parentheses)
UITEST_WINDOW(MainModuleMediator, "MainUIPanel")
UITEST_WINDOW(SettingMediator, "SettingUIPanel")
UITEST_WINDOW(CharModuleMediator, "CharacterUIPanel2")
UITEST_WINDOW(BattleModuleMediator, "BattleUI")
UITEST_WINDOW(GameTurnTableMediator, "GameTurnTableUIPanel")
UITEST_WINDOW(CurrencyModuleMediator, "CurrencyUIPanel")
UITEST_WINDOW(NetDoingMediator, "NetDoingUIPanel")
UITEST_WINDOW(BattleLoadMediator, "BattleLoadUIPanel")
#undef UITEST_WINDOW

// A controller-driven window of the table (the gold offer).
class GoldBuyMediator : public MediatorBase {
 public:
  GoldBuyMediator() : MediatorBase("GoldBuyUIPanel") {}
};

class LoggedCtrl : public MediatorCtrlBase {
 public:
  void OnInitBefore() override { HookLog().push_back("ctrl.initBefore"); }
  void OnInit() override { HookLog().push_back("ctrl.init"); }
  void OnOpen() override { HookLog().push_back("ctrl.open"); }
  void OnClose() override { HookLog().push_back("ctrl.close"); }
  void OnHandleNotification(const Notification& n) override { HookLog().push_back("ctrl.hear " + n.Name); }
  void OnLanguageChange() override { HookLog().push_back("ctrl.language"); }
  std::any OnGetEvent(const std::string& query) override { return query + "!"; }
};

// Registers the test classes whose names the game does not use yet.
void RegisterTestWindows();

}  // namespace uitest
