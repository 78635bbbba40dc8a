#include "screens/chest/BoxCameraCtrl.h"

#include "battle/GameLogic.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/res/ComponentTypes.h"

void BoxCameraCtrl::Awake() {
  mCamera = gameObject()->GetComponent<engine::Camera>();
  // Before the screen has been measured the factor is 0, which would close
  // the lens: the size stays as it is then.
  if (mCamera != nullptr && GameLogic::WidthScale > 0) mCamera->orthographicSize *= GameLogic::WidthScale;
}

namespace {
const bool kBoxCameraCtrlRegistered = [] {
  engine::ComponentTypes::Register<BoxCameraCtrl>("BoxCameraCtrl");
  return true;
}();
}  // namespace
