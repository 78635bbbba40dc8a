// ShopOneDiamondBox: the shop's section of diamond chests: its title and
// its chest items in display order, initialised, relabelled and released
// together. The page that hosts it drives it; shown on its own it
// initialises itself each time it is enabled.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace engine {
class Text;
}
class ShopItemDiamondBoxBase;

class ShopOneDiamondBox : public engine::Component {
 public:
  // Finds "Text_Title" and the chest items below "list" in order.
  void Awake() override;
  void Start() override {
    started = true;
    OnInit();
  }
  void OnEnable() override {
    if (started) OnInit();
  }
  void OnInit();
  void OnLanguageChange();
  void UpdateNet() {}
  void OnDeinit();

  engine::Text* Text_Title = nullptr;
  std::vector<ShopItemDiamondBoxBase*> mList;
  bool started = false;
};
