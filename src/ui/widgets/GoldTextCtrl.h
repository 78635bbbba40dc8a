// GoldTextCtrl: a currency label: the currency's icon beside an amount
// ("x", "+" or "-" before it, or a free text), laid out centred around the
// label's own anchor, and shown red when asked to and the player cannot pay
// a gold price.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace engine {
class Gradient;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class GoldTextCtrl : public engine::Component {
 public:
  static constexpr engine::Color kRed{1, 77 / 255.0f, 77 / 255.0f, 1};

  // Finds the icon ("Image") and the amount ("Text"), and the amount's
  // colours: its own, and its shading's when it is shaded.
  void Awake() override;

  bool bIconFront() const { return _iconfront; }
  void SetIconFront(bool front) { _iconfront = front; }
  float Interval() const { return _interval; }
  void SetInterval(float interval) { _interval = interval; }

  // Gold, diamonds and keys have an icon; another type is reported.
  void SetCurrencyType(int32_t type);
  // Switches the red rule on and applies it.
  void UseTextRed();
  void UseTextRed(bool use);
  // Stores the price and shows "x" and the price.
  template <std::integral T>
  void SetValue(T amount) {
    SetPrice(static_cast<int64_t>(amount));
  }
  // A shop price as players read it (12.9, 55); the stored price stays.
  void SetValue(float amount);
  // Shows the text as it stands; the stored price stays.
  void SetValue(const std::string& shown);
  void SetValue(const char* shown) { SetValue(std::string(shown)); }
  void SetAdd(int32_t amount);
  void SetReduce(int32_t amount);
  // The look of a price on a button: red exactly when the button is enabled
  // and the player's gold is below the stored price, whatever the currency.
  void SetButtonEnable(bool enabled);
  void SetTextRed(bool red);
  float GetWidth() const { return allwidth; }

  engine::Text* text = nullptr;
  engine::Image* image = nullptr;
  engine::RectTransform* imageRect = nullptr;
  engine::Color textColor = engine::Color::White();
  engine::Color redColor = kRed;
  // The amount's top-to-bottom shading, when it has one, and its colours.
  engine::Gradient* text3 = nullptr;
  engine::Color topColor = engine::Color::White();
  engine::Color bottomColor = engine::Color::White();
  float allwidth = 0;
  int64_t gold = 0;
  int32_t type = 1;
  bool useTextRed = false;
  bool _iconfront = true;
  float _interval = 0;

 private:
  void init();
  void SetPrice(int64_t amount);
  void Show(const std::string& prefix, const std::string& value);
  void UpdateTextRed();
  bool bInit = false;
};
