// The click receiver of a native ad's view: it takes the pointer-down events
// on the view so that they stop there. No native ad is shown on this system,
// so a press does nothing more.
#pragma once

#include "platform/core/Component.h"
#include "platform/widgets/EventHandlers.h"

class NativeAdClickHandler : public engine::Component, public engine::IPointerDownHandler {
 public:
  void OnPointerDown(engine::PointerEventData&) override {}
};
