// GoldTextCtrl: a currency label: the currency's icon and an amount with an
// "x" prefix, shown red when asked to and the player's wallet cannot pay
// the amount.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class GoldTextCtrl : public engine::Component {
 public:
  static constexpr engine::Color kRed{0.92f, 0.25f, 0.22f, 1};

  // Finds "Image_Currency" and "Text_Value" below the label.
  void Awake() override;

  void SetCurrencyType(int32_t type);
  // Whether an amount the wallet cannot pay shows red; redraws the amount.
  void UseTextRed(bool value = true);
  void SetValue(int64_t amount);
  // Shows `shown` as it stands (a shop price such as "12.9"); the stored
  // amount the red rule judges stays as it was.
  void SetValueText(const std::string& shown);
  // Whether the wallet holds `amount` of the label's currency (currencies
  // the wallet does not hold count as payable).
  bool CanPay(int64_t amount) const;
  // The look of a price on a button: red exactly when the button is enabled
  // and the player's gold is below the stored amount, whatever the currency.
  void SetButtonEnable(bool enabled);

  engine::Image* Image_Currency = nullptr;
  engine::Text* Text_Value = nullptr;
  int32_t currencyType = 1;
  int64_t value = 0;
  bool bUseRed = false;

 private:
  void Draw();
  std::string shown_;
  bool hasShown_ = false;
  engine::Color textColor_ = engine::Color::White();
};
