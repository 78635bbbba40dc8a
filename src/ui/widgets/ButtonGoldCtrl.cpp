/*
 * Hands a button's state and price on to the GoldTextCtrl among its children. OnAwake has to run
 * first: until then mGoldCtrl is null and the calls skip the label.
 */
#include "ui/widgets/ButtonGoldCtrl.h"

#include "platform/core/GameObject.h"
#include "platform/res/ComponentTypes.h"
#include "ui/widgets/GoldTextCtrl.h"

void ButtonGoldCtrl::OnAwake() { mGoldCtrl = gameObject()->GetComponentInChildren<GoldTextCtrl>(true); }

void ButtonGoldCtrl::SetEnable(bool value) {
  if (value != bEnable) {
    bEnable = value;
    SetGray(value);
  }
  // Runs even when the state has not changed, so the price colour is worked out again from the
  // player's present gold.
  if (mGoldCtrl != nullptr && bRed) mGoldCtrl->SetButtonEnable(value);
}

void ButtonGoldCtrl::SetGold(int32_t gold) {
  if (mGoldCtrl == nullptr) return;
  mGoldCtrl->SetValue(gold);
  // Comes after SetValue, because the colour is judged against the price just stored there.
  if (bRed) mGoldCtrl->SetButtonEnable(bEnable);
}

void ButtonGoldCtrl::SetCurrency(int32_t type) {
  if (mGoldCtrl != nullptr) mGoldCtrl->SetCurrencyType(type);
}

namespace {
const bool kButtonGoldCtrlRegistered = [] {
  engine::ComponentTypes::Register<ButtonGoldCtrl>("ButtonGoldCtrl")
      .Field("mType", &ButtonGoldCtrl::mType)
      .Field("bRed", &ButtonGoldCtrl::bRed);
  return true;
}();
}  // namespace
