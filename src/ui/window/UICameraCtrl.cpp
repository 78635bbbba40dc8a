/*
 * Fits the orthographic camera to the UI rectangle in a single Start call and registers the
 * component under its class name.
 */
#include "ui/window/UICameraCtrl.h"

#include "framework/links/GameLogic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/res/ComponentTypes.h"

void UICameraCtrl::Start() {
  if (mCamera == nullptr) mCamera = gameObject()->GetComponent<engine::Camera>();
  const int32_t width = Zek::link::GameLogic::Width(), height = Zek::link::GameLogic::Height();
  // Half the height fills the view from top to bottom; the division is on integers, so a height of
  // 1335 gives 667.
  if (mCamera != nullptr) mCamera->orthographicSize = static_cast<float>(height / 2);
  transform()->SetLocalPosition({static_cast<float>(width / 2), static_cast<float>(height / 2), kDepth});
  engine::Destroy(this);
}

namespace {
const bool kUICameraCtrlRegistered = [] {
  engine::ComponentTypes::Register<UICameraCtrl>("UICameraCtrl");
  return true;
}();
}  // namespace
