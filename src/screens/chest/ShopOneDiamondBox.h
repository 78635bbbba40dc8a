// ShopOneDiamondBox: the shop's section of diamond chests: its title and
// its chest items in display order, initialised, relabelled and released
// together. The shop page drives it as one of its sections; it also
// initialises itself again each time it is enabled.
#pragma once

#include <vector>

#include "screens/shop/ShopOneBase.h"

namespace engine {
class Text;
}
class ShopItemDiamondBoxBase;

class ShopOneDiamondBox : public ShopOneBase {
 public:
  // Finds "Text_Title" and the chest items below "list" in order.
  void OnAwake() override;
  void Start() override {
    started = true;
    OnInit();
  }
  void OnEnable() override {
    if (started) OnInit();
  }
  void OnInit() override;
  void OnLanguageChange() override;
  void UpdateNet() override {}
  void OnDeinit() override;

  engine::Text* Text_Title = nullptr;
  std::vector<ShopItemDiamondBoxBase*> mList;
  bool started = false;
};
