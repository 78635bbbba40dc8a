// FirstItemOnectrl: one offer of the start-of-run shop: the potion's icon and
// description with its price button. Buying marks the offer bought in the
// run record and applies the potion (or a potion drawn by weight) to the
// hero at once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "tables/generated/Shop_ReadyShop.h"
#include "tables/generated/Shop_item.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class ButtonGoldCtrl;

class FirstItemOnectrl : public engine::Component {
 public:
  void Awake() override;

  void Init(int32_t index, const TableTool::Shop_ReadyShop& row, bool bought);
  void SetBuy(bool bought);
  // Marks the offer bought (drawn and in the run record) and gives its item.
  void Buy();
  // The item id a weighted entry list draws ("weight,id" each; a part that
  // does not parse counts as 0). Below 1: nothing; no entry of weight: the
  // draw is reported and gives nothing.
  static int32_t DrawWeighted(const std::vector<std::string>& entries);
  // Applies the Shop_item row of `itemId` to the hero, records it in the run
  // snapshot's potions and shows the potion tip. A missing row is reported.
  static void GiveItem(int32_t itemId);
  // Applies every attribute text of a potion's row to the hero's entity data
  // (also for the potions of a resumed run).
  static void GetOnePotion(const TableTool::Shop_item& row);

  // The buy button, carrying the offer's price.
  ButtonGoldCtrl* Button_Buy = nullptr;
  engine::GameObject* alreadybuy = nullptr;
  engine::Image* Image_Icon = nullptr;
  engine::Text *Text_Content = nullptr, *Text_Value = nullptr;
  std::function<void(FirstItemOnectrl*)> OnClickButton;
  std::optional<TableTool::Shop_ReadyShop> mData;
  bool bBuy = false;
  int32_t mIndex = 0;

 private:
  void OnBuyClicked();
};
