// The first-gold wheel (window 61): a wheel of the chapter's gold and
// diamond slots, spun once. Opening it marks the run as having used it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "side_modes/GameTurnTableCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class Text;
}
class ButtonCtrl;

class EventFirstGoldMediator : public MediatorBase {
 public:
  EventFirstGoldMediator() : MediatorBase("EventFirstGoldUIPanel") {}
};

class EventFirstGoldUICtrl : public MediatorCtrlBase {
 public:
  static constexpr size_t kSlots = 6;

  // The wheel's six slots from a chapter's GoldTurn entries ("k,n": gold
  // when k is 1, else diamonds, n of them; Empty when n < 1), each with its
  // quality, filled up with Empty slots of quality 1.
  static std::vector<std::shared_ptr<TurnTableData>> Slots(const std::vector<std::string>& goldTurn,
                                                           const std::array<int32_t, 6>& qualities);

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;

  engine::Text* Text_Title = nullptr;
  ButtonCtrl* Button_Start = nullptr;
  engine::Text* Text_Start = nullptr;
  GameTurnTableCtrl* mTurnCtrl = nullptr;
  TurnTableType resultType = TurnTableType::eInvalid;
  std::array<int32_t, 6> qualities{1, 1, 1, 3, 3, 4};
};
