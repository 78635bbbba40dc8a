// The greedy-shop room event: an event object whose miss animation is
// "GreedyShop_Miss".
#pragma once

#include <string>

#include "ui/window/EventWindowCtrl.h"

class GoodsGreedyShopCtrl : public EventWindowCtrl {
 public:
  std::string MissAction() const override { return "GreedyShop_Miss"; }
};
