// ShopItemDiamondBox: the older standalone timed chest item of the shop. Its
// price grows with its index; only the first item (index 0) has a timed free
// opening, counted down every frame from the saved period start of its box
// type. Its button hands the index and the item to whoever set the click.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ButtonCtrl;
class CountDownCtrl;
class GoldTextCtrl;

class ShopItemDiamondBox : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  void Init(int32_t index);
  void OnLanguageChange() { Init(mIndex); }
  void UpdateBox();
  void FreeShow(bool show);
  // A timed free opening can be taken now (only the first item has one).
  bool GetCanFree() const;
  // The price of the item at `index`.
  static int32_t PriceOf(int32_t index) { return index * 4400 + 600; }

  engine::Text* Text_Title = nullptr;
  engine::Text* Text_Free = nullptr;
  engine::Image* Image_BG = nullptr;
  ButtonCtrl* Button_Get = nullptr;
  engine::Image* Image_Icon = nullptr;
  GoldTextCtrl* mGoldCtrl = nullptr;
  CountDownCtrl* mCountDownCtrl = nullptr;
  std::function<void(int32_t, ShopItemDiamondBox*)> OnClickButton;
  int32_t shopdata = 0;
  int32_t mIndex = 0;
  bool bFreeShow = true;
  int32_t mBoxType = 1026;
  int64_t mStartTime = 0;
  // The free period in seconds.
  int32_t PerTime = 0;
  int64_t currenttime = 0;
  int32_t count = 0;
  int64_t last = 0;

 private:
  bool HasFree() const { return mIndex == 0; }
};
