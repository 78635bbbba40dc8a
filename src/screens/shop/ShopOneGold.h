// The gold section of the shop page: three packs of gold, sized by the idle
// harvest's rate, sold for diamonds after a confirmation window. The gold is
// reckoned and applied on the device and flies into the currency bar.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/res/ObjectTemplate.h"
#include "screens/shop/ShopOneBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace TableTool {
class Shop_Shop;
}
class ButtonCtrl;
class GoldTextCtrl;

// One gold pack of the section.
class ShopItemGold : public engine::Component {
 public:
  static constexpr int32_t kFirstRow = 101;
  void Awake() override;
  void Init(int32_t index);
  // The pack's gold.
  int64_t GetGold() const;
  // The pack's price in whole diamonds (truncated); -1 without its row.
  int32_t GetDiamond() const;
  void OnLanguageChange() { Init(mIndex); }
  void UpdateNet() {}

  engine::Text* Text_Title = nullptr;
  ButtonCtrl* Button_Get = nullptr;
  engine::Image* Image_Icon = nullptr;
  engine::Text* Text_Count = nullptr;
  GoldTextCtrl* mGoldCtrl = nullptr;
  std::function<void(int32_t, ShopItemGold*)> OnClickButton;
  const TableTool::Shop_Shop* shopdata = nullptr;
  int32_t mIndex = 0;
};

class ShopOneGold : public ShopOneBase {
 public:
  static constexpr const char* kTemplate = "UIPanel/ShopUI/ShopItemGoldOne";
  static constexpr float kOfferStep = 235;

  void OnAwake() override;
  void OnInit() override;
  void OnDeinit() override {}
  void OnLanguageChange() override { OnInit(); }
  void UpdateNet() override;
  // Asks for confirmation (window 68), then buys.
  void OnOpenWindowSure(int32_t index, ShopItemGold* item);
  // The purchase of pack `item` once confirmed.
  static void OnClickGold(int32_t index, ShopItemGold* item);

  engine::Text* Text_Title = nullptr;
  engine::GameObject* goldparent = nullptr;
  std::vector<ShopItemGold*> mList;

 private:
  engine::AssetRef<engine::ObjectTemplate> source_;
  engine::Ref<engine::GameObject> template_;
  std::vector<engine::Ref<engine::GameObject>> pool_;
};
