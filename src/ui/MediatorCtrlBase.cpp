// The panel controller's type name, so that panel templates can carry it.
#include "ui/MediatorCtrlBase.h"

#include "platform/res/ComponentTypes.h"

namespace {
const bool kRegistered = [] {
  engine::ComponentTypes::Register<MediatorCtrlBase>("MediatorCtrlBase");
  return true;
}();
}  // namespace
