// The diamond section of the shop page: one offer per pack of the diamond
// shop table, each bought from the store for the store's price (its buy
// button starts the purchase; the goods reach the save through the store's
// fulfilment), and a button that asks the store to restore the purchases it
// holds open.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/res/ObjectTemplate.h"
#include "screens/shop/ShopOneBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace TableTool {
class Shop_Diamond;
}
class ButtonCtrl;

// One pack of the section.
class ShopItemDiamond : public engine::Component {
 public:
  void Awake() override;
  void Init(const TableTool::Shop_Diamond& row);
  // The price the store gives its product, else the table's.
  static std::string PriceText(const TableTool::Shop_Diamond& row);
  // Starts the purchase of the pack.
  void Buy();

  engine::Text* Text_Title = nullptr;
  engine::Text* Text_Count = nullptr;
  engine::Text* Text_Bonus = nullptr;
  engine::Text* Text_Price = nullptr;
  ButtonCtrl* Button_Get = nullptr;
  std::string productId;
  // A purchase of this pack is under way.
  bool buying = false;
};

class ShopOneDiamond : public ShopOneBase {
 public:
  static constexpr const char* kTemplate = "UIPanel/ShopUI/ShopItemDiamondOne";
  static constexpr float kOfferStep = 240;

  void OnAwake() override;
  void OnInit() override;
  void OnDeinit() override {}
  void OnLanguageChange() override { OnInit(); }
  void UpdateNet() override {}

  engine::Text* Text_Title = nullptr;
  engine::GameObject* goldparent = nullptr;
  ButtonCtrl* Button_Restore = nullptr;
  engine::Text* Text_Restore = nullptr;
  std::vector<ShopItemDiamond*> mList;

 private:
  engine::AssetRef<engine::ObjectTemplate> source_;
  std::vector<engine::Ref<engine::GameObject>> pool_;
};
