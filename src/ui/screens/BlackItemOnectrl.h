// BlackItemOnectrl: one offer tile of the mystery shop: the item's icon and
// name with a buy button that carries the price. The tile shows its offer;
// buying is its owner's (the tile's buy button only raises OnClickBuy).
#pragma once

#include <functional>
#include <optional>

#include "platform/core/Component.h"
#include "tables/generated/Shop_MysticShop.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class GoldTextCtrl;

class BlackItemOnectrl : public engine::Component {
 public:
  // Finds "Image_Icon", "Text_Name", "Button_Buy" and its price label
  // "Button_Buy/Price", and binds the button.
  void Awake() override;

  // Draws the offer: the product's icon and name, its price type and price.
  void Init(const TableTool::Shop_MysticShop& row);
  void SetButtonEnable(bool value);
  // Shows or hides the price label on the buy button.
  void ShowCurrency(bool value);

  int32_t ProductId() const { return mData ? mData->ProductId : 0; }
  int32_t PriceType() const { return mData ? mData->PriceType : 0; }
  int32_t Price() const { return mData ? mData->Price : 0; }

  engine::Image* Image_Icon = nullptr;
  engine::Text* Text_Name = nullptr;
  engine::Button* Button_Buy = nullptr;
  GoldTextCtrl* mGoldCtrl = nullptr;
  std::optional<TableTool::Shop_MysticShop> mData;
  std::function<void(BlackItemOnectrl*)> OnClickBuy;
};
