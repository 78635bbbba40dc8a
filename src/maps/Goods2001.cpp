// Moving trap rail end.
#include "maps/Goods2001.h"

#include "platform/res/ComponentTypes.h"

namespace {
const bool kRegistered = [] {
  engine::ComponentTypes::Register<Goods2001>("Goods2001");
  return true;
}();
}  // namespace
