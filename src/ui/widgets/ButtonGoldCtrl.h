// ButtonGoldCtrl: a button carrying a price. It turns gray when disabled,
// and its price turns red when it is enabled but the player's gold cannot
// pay it.
#pragma once

#include <cstdint>

#include "ui/widgets/ButtonCtrl.h"

class GoldTextCtrl;

class ButtonGoldCtrl : public ButtonCtrl {
 public:
  // Finds the price label below the button.
  void OnAwake() override;
  void SetEnable(bool value) override;
  void SetCanRed(bool value) { bRed = value; }
  void SetGold(int32_t gold);
  void SetCurrency(int32_t type);

  GoldTextCtrl* mGoldCtrl = nullptr;
  bool bRed = true;
};
