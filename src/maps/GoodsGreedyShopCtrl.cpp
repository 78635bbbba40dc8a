// Registration of the greedy-shop event object.
#include "maps/GoodsGreedyShopCtrl.h"

#include "platform/res/ComponentTypes.h"

namespace {
const bool kGoodsGreedyShopCtrlRegistered = [] {
  engine::ComponentTypes::Register<GoodsGreedyShopCtrl>("GoodsGreedyShopCtrl");
  return true;
}();
}  // namespace
