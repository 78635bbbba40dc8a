/*
 * Start scales the event system's drag threshold once and publishes the component as the shared
 * instance; SetDragEnable then swaps between that stored threshold and an unreachable one. Without
 * a current event system, Start leaves the instance unset.
 */
#include "ui/window/EventSystemCtrl.h"

#include "battle/GameLogic.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/EventSystem.h"

void EventSystemCtrl::Start() {
  mEventSystem = engine::EventSystem::current();
  if (mEventSystem == nullptr) return;
  // The UI's scale is worked out on first need; the UI root may start first.
  if (GameLogic::WidthScale <= 0) GameLogic::InitScreenMetrics();
  // The fraction is cut off: a threshold of 10 at a scale of 1.25 becomes 12.
  const int32_t scaled =
      static_cast<int32_t>(static_cast<float>(mEventSystem->pixelDragThreshold()) * GameLogic::WidthScale);
  mEventSystem->SetPixelDragThreshold(scaled);
  Instance = this;
  defaultDragThreshold = scaled;
}

void EventSystemCtrl::OnDestroy() {
  // Clears the pointer only if it is still this object's, so a controller that has since taken
  // over stays registered.
  if (Instance == this) Instance = nullptr;
}

void EventSystemCtrl::SetDragEnable(bool value) {
  if (value == bEnable) return;
  bEnable = value;
  if (mEventSystem != nullptr) mEventSystem->SetPixelDragThreshold(value ? defaultDragThreshold : kNoDrag);
}

namespace {
const bool kEventSystemCtrlRegistered = [] {
  engine::ComponentTypes::Register<EventSystemCtrl>("EventSystemCtrl");
  return true;
}();
}  // namespace
