// The confirmation of a gold pack (window 68): the pack's gold and price;
// Sure closes the window and then buys, Refuse or the backdrop only close.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/mvc/Proxy.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace TableTool {
class Shop_Shop;
}
class ButtonCtrl;
class GoldTextCtrl;
class ShopItemGold;

class BuyGoldSureProxy : public Proxy {
 public:
  // The key under which OnOpen looks the proxy up.
  static constexpr const char* NAME = "BuyGoldSureProxy";
  // What the opener passes in; OnOpen takes it out of the proxy by exactly this type.
  struct Transfer {
    // Counts from 0; added to ShopItemGold::kFirstRow it gives the table row.
    int32_t index = 0;
    // Not owned. It is read on opening and passed back on Sure, so it must outlive the open
    // window.
    ShopItemGold* item = nullptr;
    std::function<void(int32_t, ShopItemGold*)> callback;
  };
  explicit BuyGoldSureProxy(Transfer t) : Proxy(NAME, std::move(t)) {}
};

class BuyGoldSureMediator : public MediatorBase {
 public:
  BuyGoldSureMediator() : MediatorBase("BuyGoldSureUIPanel") {}
};

class BuyGoldSureUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void OnSure();

  engine::Text* Text_Title = nullptr;
  GoldTextCtrl* mGoldCtrl = nullptr;
  engine::Image* Image_Icon = nullptr;
  engine::Text* Text_Count = nullptr;
  ButtonCtrl* Button_Sure = nullptr;
  ButtonCtrl* Button_Refuse = nullptr;
  ButtonCtrl* Button_Shadow = nullptr;
  BuyGoldSureProxy::Transfer mTransfer;
  // Borrowed from the shop table; null if the pack has no row.
  const TableTool::Shop_Shop* shopdata = nullptr;

 private:
  bool bound_ = false;
  // True from a successful OnOpen until Sure is accepted.
  bool filled_ = false;
};
