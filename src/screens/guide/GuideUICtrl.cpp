// The tutorial window's registration.
#include "screens/guide/GuideUICtrl.h"

#include "platform/core/ClassRegistry.h"
#include "platform/res/ComponentTypes.h"

UI_REGISTER_MEDIATOR(GuideModuleMediator)

namespace {
const bool kGuideUICtrlRegistered = [] {
  // Only the base class's bInitSize is registered as a named field; GuideUICtrl declares no
  // members of its own.
  engine::ComponentTypes::Register<GuideUICtrl>("GuideUICtrl").Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
