// The reward wheel: six reward kinds on the shared wheel.
#include "side_modes/EventRewardTurnUICtrl.h"

#include <memory>
#include <vector>

#include "battle/GameLogic.h"
#include "framework/sprites/CurrencyType.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/res/ComponentTypes.h"
#include "ui/screens/EventRoomWindow.h"
#include "ui/screens/PopWindowUICtrl.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/GoldTextCtrl.h"
#include "ui/window/WindowUI.h"

void EventRewardTurnUICtrl::OnInit() {
  Text_Title = PanelParts::TextAt(this, "Text_Title");
  Button_Start = PanelParts::ButtonCtrlAt(this, "Button_Start");
  Button_Close = PanelParts::ButtonCtrlAt(this, "Button_Close");
  if (engine::GameObject* o = PanelParts::ObjectAt(this, "Button_Start/mGoldCtrl"))
    mGoldCtrl = o->GetComponent<GoldTextCtrl>();
  if (engine::GameObject* o = PanelParts::ObjectAt(this, "mTurnCtrl")) mTurnCtrl = o->GetComponent<GameTurnTableCtrl>();
  if (mTurnCtrl != nullptr) {
    mTurnCtrl->Bind();
    // The wheel's report ends the window: the won type is stored first, with eInvalid standing for
    // a null record, and then the close is requested.
    mTurnCtrl->TurnEnd = [this](std::shared_ptr<TurnTableData> won) {
      resultType = won != nullptr ? won->type : TurnTableType::eInvalid;
      WindowUI::CloseWindow(WindowID::WindowID_EventRewardTurn);
    };
  }
}

// Prepares the window anew at each opening: result, button and slots are all reset, so nothing of
// an earlier spin remains.
void EventRewardTurnUICtrl::OnOpen() {
  OnLanguageChange();
  if (mGoldCtrl != nullptr) {
    mGoldCtrl->SetCurrencyType(static_cast<int32_t>(CurrencyType::Diamond));
    mGoldCtrl->SetValue(kPrice);
  }
  // The pause taken here is released by OnClose, whichever way the window is closed.
  EventRoomWindow::OpenAndPause();
  resultType = TurnTableType::eInvalid;
  if (Button_Start != nullptr) Button_Start->gameObject()->SetActive(true);
  PanelParts::OnClick(Button_Start, [this] {
    // Hidden before the spin starts, so one opening allows one start.
    if (Button_Start != nullptr) Button_Start->gameObject()->SetActive(false);
    if (mTurnCtrl != nullptr) mTurnCtrl->Init();
  });
  // Leaving this way before the wheel reports keeps resultType at eInvalid.
  PanelParts::OnClick(Button_Close, [] { WindowUI::CloseWindow(WindowID::WindowID_EventRewardTurn); });
  std::vector<std::shared_ptr<TurnTableData>> slots;
  // Kinds and qualities are paired by index: slot 3 becomes Reward_Item3 with quality 2, and slot
  // 5 Reward_All3 with quality 3.
  for (size_t i = 0; i < types.size(); ++i) {
    auto slot = std::make_shared<TurnTableData>();
    slot->type = types[i];
    slot->quality = qualities[i];
    slots.push_back(std::move(slot));
  }
  // The list is handed over by move and must not be read afterwards.
  if (mTurnCtrl != nullptr) mTurnCtrl->InitGood(std::move(slots));
}

void EventRewardTurnUICtrl::OnClose() { GameLogic::SetPause(false); }

void EventRewardTurnUICtrl::OnLanguageChange() {
  PanelParts::SetText(Text_Title, EventRoomWindow::Lang("GameTurn_Title"));
}

UI_REGISTER_MEDIATOR(EventRewardTurnMediator)

namespace {
const bool kEventRewardTurnUICtrlRegistered = [] {
  engine::ComponentTypes::Register<EventRewardTurnUICtrl>("EventRewardTurnUICtrl");
  return true;
}();
}  // namespace
