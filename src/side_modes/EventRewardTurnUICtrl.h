// The reward wheel (window 35): six reward slots on the shared wheel, its
// price shown as 50 diamonds; spun once or closed.
#pragma once

#include <array>

#include "side_modes/GameTurnTableCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class Text;
}
class ButtonCtrl;
class GoldTextCtrl;

class EventRewardTurnMediator : public MediatorBase {
 public:
  EventRewardTurnMediator() : MediatorBase("EventRewardTurnUIPanel") {}
};

class EventRewardTurnUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int32_t kPrice = 50;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;

  engine::Text* Text_Title = nullptr;
  ButtonCtrl* Button_Start = nullptr;
  ButtonCtrl* Button_Close = nullptr;
  GoldTextCtrl* mGoldCtrl = nullptr;
  GameTurnTableCtrl* mTurnCtrl = nullptr;
  // Set to eInvalid at each opening and written by the wheel's report, so eInvalid means that no
  // win was reported.
  TurnTableType resultType = TurnTableType::eInvalid;
  // Parallel to types: entry i is the quality of kind i. The loop in OnOpen runs over types and
  // indexes this array with the same i, so both must keep the same length.
  std::array<int32_t, 6> qualities{1, 1, 1, 2, 2, 3};
  // The order here is the order in which the slots are passed to the wheel.
  std::array<TurnTableType, 6> types{TurnTableType::Reward_Gold2, TurnTableType::Reward_Gold3,
                                     TurnTableType::Reward_Item2, TurnTableType::Reward_Item3,
                                     TurnTableType::Reward_All2,  TurnTableType::Reward_All3};
};
