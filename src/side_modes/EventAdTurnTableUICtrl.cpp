// The ad wheel: a spin for a watched ad.
#include "side_modes/EventAdTurnTableUICtrl.h"

#include <memory>

#include "battle/GameLogic.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/res/ComponentTypes.h"
#include "save/LocalSave.h"
#include "ui/screens/EventRoomWindow.h"
#include "ui/screens/PopWindowUICtrl.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

void EventAdTurnTableUICtrl::OnInit() {
  Text_Title = PanelParts::TextAt(this, "Text_Title");
  Button_Cancel = PanelParts::ButtonCtrlAt(this, "Button_Cancel");
  Button_Ad = PanelParts::ButtonCtrlAt(this, "Button_Ad");
  Text_Turn = PanelParts::TextAt(this, "Button_Ad/Text_Turn");
  if (engine::GameObject* o = PanelParts::ObjectAt(this, "mTurnCtrl")) mTurnCtrl = o->GetComponent<GameTurnTableCtrl>();
  if (mTurnCtrl != nullptr) {
    mTurnCtrl->Bind();
    // Runs when the wheel reports its end. The result is stored before the window closes, so it is
    // already in place during the closing; a null prize is stored as eInvalid.
    mTurnCtrl->TurnEnd = [this](std::shared_ptr<TurnTableData> won) {
      resultType = won != nullptr ? won->type : TurnTableType::eInvalid;
      WindowUI::CloseWindow(WindowID::WindowID_EventAdTurnTable);
    };
  }
}

void EventAdTurnTableUICtrl::OnOpen() {
  OnLanguageChange();
  // Clears what an earlier spin left; a bStartTurn still true would make onReward ignore the new
  // reward.
  bStartTurn = false;
  resultType = TurnTableType::eInvalid;
  EventRoomWindow::OpenAndPause();
  ShowButtons(true);
  PanelParts::OnClick(Button_Cancel, [] { WindowUI::CloseWindow(WindowID::WindowID_EventAdTurnTable); });
  PanelParts::OnClick(Button_Ad, [this] { OnClickAd(); });
}

void EventAdTurnTableUICtrl::OnClose() {
  // Takes this object out of the ad adapter's callbacks before the pause that OnOpen began is
  // lifted, so a late ad result does not reach a closed window.
  AdsRequestHelper::getRewardedAdapter().RemoveCallback(this);
  GameLogic::SetPause(false);
}

void EventAdTurnTableUICtrl::OnLanguageChange() {
  PanelParts::SetText(Text_Title, EventRoomWindow::Lang("GameTurn_Title"));
  PanelParts::SetText(Text_Turn, EventRoomWindow::Lang("event_ad_turntable_turn"));
}

void EventAdTurnTableUICtrl::ShowButtons(bool show) {
  if (Button_Ad != nullptr) Button_Ad->gameObject()->SetActive(show);
  if (Button_Cancel != nullptr) Button_Cancel->gameObject()->SetActive(show);
}

// The buttons are hidden before the ad is requested, which keeps a second click from asking for
// another. They return through onClose or onFail if no reward came.
void EventAdTurnTableUICtrl::OnClickAd() {
  ShowButtons(false);
  // An ad that cannot be shown is a failure: the buttons come back.
  if (!AdsRequestHelper::getRewardedAdapter().Show(this)) ShowButtons(true);
}

void EventAdTurnTableUICtrl::onReward(AdsRequestHelper::AdsDriver*, const std::string&) {
  // One opening grants one spin: a repeated reward call neither spends another ad use nor restarts
  // the wheel.
  if (bStartTurn) return;
  // The ad use is spent only for a reward.
  if (LocalSave::HasInstance()) LocalSave::Instance().BattleAd_Use();
  bStartTurn = true;
  // Needed when the ad's close is reported before its reward, because onClose has then already
  // shown the buttons again.
  ShowButtons(false);
  if (mTurnCtrl != nullptr) mTurnCtrl->Init();
}

void EventAdTurnTableUICtrl::onClose(AdsRequestHelper::AdsDriver*, const std::string&) {
  // After a reward the buttons stay hidden, so the player cannot cancel while the wheel turns;
  // without one, they can retry or leave.
  if (!bStartTurn) ShowButtons(true);
}

void EventAdTurnTableUICtrl::onFail(AdsRequestHelper::AdsDriver*, const std::string&) {
  if (!bStartTurn) ShowButtons(true);
}

UI_REGISTER_MEDIATOR(EventAdTurnTableMediator)

namespace {
// The constant exists for its initialiser, which registers the component under its name during
// static initialisation.
const bool kEventAdTurnTableUICtrlRegistered = [] {
  engine::ComponentTypes::Register<EventAdTurnTableUICtrl>("EventAdTurnTableUICtrl");
  return true;
}();
}  // namespace
