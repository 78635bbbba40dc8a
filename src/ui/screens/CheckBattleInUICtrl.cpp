/*
 * Connects the two answers of the resume prompt to the saved run: one button resumes it, the other
 * discards it. OnInit looks up the texts and buttons by their paths under the panel, and
 * OnLanguageChange writes into the pointers found there, so OnInit has to come first. The click
 * handlers keep no state of their own and go straight to LocalSave and WindowUI.
 */
#include "ui/screens/CheckBattleInUICtrl.h"

#include "framework/data/LanguageManager.h"
#include "platform/core/ClassRegistry.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "ui/screens/PopWindowUICtrl.h"
#include "ui/window/WindowUI.h"

void CheckBattleInUICtrl::OnInit() {
  Text_Title = PanelParts::TextAt(this, "Text_Title");
  Text_Content = PanelParts::TextAt(this, "Text_Content");
  Text_Sure = PanelParts::TextAt(this, "Button_Sure/Text_Sure");
  Text_Refuse = PanelParts::TextAt(this, "Button_Refuse/Text_Refuse");
  Button_Sure = PanelParts::ButtonAt(this, "Button_Sure");
  Button_Refuse = PanelParts::ButtonAt(this, "Button_Refuse");
  // The check is passed to the loading screen as a callback instead of running in the click
  // itself.
  PanelParts::OnClick(Button_Sure, [] {
    WindowUI::ShowLoading([] { LocalSave::Instance().BattleIn_Check(); }, nullptr, nullptr,
                          BattleLoadProxy::LoadingType::eMiss);
  });
  PanelParts::OnClick(Button_Refuse, [] {
    LocalSave::Instance().BattleIn_DeInit();
    WindowUI::CloseWindow(WindowID::WindowID_CheckBattleIn);
  });
}

void CheckBattleInUICtrl::OnLanguageChange() {
  LanguageManager& lang = LanguageManager::Instance();
  PanelParts::SetText(Text_Title, lang.GetLanguageByTID("UICommon_Tip"));
  PanelParts::SetText(Text_Content, lang.GetLanguageByTID("恢复战斗"));
  PanelParts::SetText(Text_Sure, lang.GetLanguageByTID("恢复战斗确定"));
  PanelParts::SetText(Text_Refuse, lang.GetLanguageByTID("恢复战斗取消"));
}

UI_REGISTER_MEDIATOR(CheckBattleInMediator)

namespace {
// Evaluated during static initialisation, which registers the class by name without an explicit
// call; the value itself carries nothing.
const bool kCheckBattleInUICtrlRegistered = [] {
  engine::ComponentTypes::Register<CheckBattleInUICtrl>("CheckBattleInUICtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
