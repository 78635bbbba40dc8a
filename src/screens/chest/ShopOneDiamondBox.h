// ShopOneDiamondBox: the shop's section of diamond chests: its title and
// its chest items in display order, initialised, relabelled and released
// together. The shop page drives it as one of its sections; it also
// initialises itself again each time it is enabled. Its chooser button
// opens the chest chooser (window 4); its chest button opens a picked chest.
#pragma once

#include <vector>

#include "screens/shop/ShopOneBase.h"

namespace engine {
class Text;
}
class ButtonCtrl;
class ShopItemDiamondBoxBase;

class ShopOneDiamondBox : public ShopOneBase {
 public:
  // Finds "Text_Title", the chest items below "list" in order and the
  // chooser button "Button_Choose".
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
  ButtonCtrl* Button_Choose = nullptr;
  engine::Text* Text_Choose = nullptr;
  std::vector<ShopItemDiamondBoxBase*> mList;
  bool started = false;
};
