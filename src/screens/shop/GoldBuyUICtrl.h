// The gold purchase window (window 29): the diamond price of a missing
// amount of gold and, on confirmation, the exchange on the device. Also the
// shop's plain windows (47, 48 and 60), which show what their panels hold.
#pragma once

#include <cstdint>

#include "ui/window/MediatorBase.h"
#include "ui/window/MediatorCtrlBase.h"
#include "ui/window/WindowProxies.h"

namespace engine {
class Text;
}
class ButtonCtrl;
class GoldTextCtrl;

class GoldBuyMediator : public MediatorBase {
 public:
  GoldBuyMediator() : MediatorBase("GoldBuyUIPanel") {}
};

class GoldBuyActiveMediator : public WindowMediator {
 public:
  GoldBuyActiveMediator() : WindowMediator("GoldBuyActiveUIPanel") {}

 protected:
  void OnLanguageChange() override {}
};

class ShopMediator : public WindowMediator {
 public:
  ShopMediator() : WindowMediator("ShopUIPanel") {}

 protected:
  void OnLanguageChange() override {}
};

// The single-offer shop: its close buttons close it, and the opener's close
// action runs when it closes.
class ShopSingleMediator : public WindowMediator {
 public:
  ShopSingleMediator() : WindowMediator("ShopSingleUIPanel") {}

 protected:
  std::vector<std::string> OnListNotificationInterests() override { return {"ShopUI_Update"}; }
  void OnRegisterEvery() override;
  void OnRemoveAfter() override;
  // The offer's reward entries rewrite themselves.
  void OnLanguageChange() override;
};

class GoldBuyUICtrl : public MediatorCtrlBase {
 public:
  // The diamond price of `gold`, or -1 (reported) when the gold packs cannot
  // price it: a pack row missing or pack amounts not rising from above 0.
  static int64_t PriceOf(int64_t gold);

  void OnInit() override;
  void OnOpen() override;
  void InitUI();
  void OnClickBuy();

  engine::Text* Text_Title = nullptr;
  engine::Text* Text_Content = nullptr;
  GoldTextCtrl* mDiamondCtrl = nullptr;
  ButtonCtrl* Button_Buy = nullptr;
  ButtonCtrl* Button_Close = nullptr;
  ButtonCtrl* Button_Shadow = nullptr;
  GoldBuyModuleProxy::Transfer mTransfer;
  int64_t needdiamond = -1;

 private:
  bool bound_ = false;
  bool filled_ = false;
};
