// EventSystemCtrl: the drag switch of the UI event system. When it starts it
// scales the event system's drag threshold by the UI width scale and keeps
// that as the default; switching dragging off raises the threshold so far
// that no drag can start, switching it on restores the default.
#pragma once

#include <cstdint>
#include <limits>

#include "platform/core/Component.h"

namespace engine {
class EventSystem;
}  // namespace engine

class EventSystemCtrl : public engine::Component {
 public:
  static constexpr int32_t kNoDrag = std::numeric_limits<int32_t>::max();

  void Start() override;
  void OnDestroy() override;
  void SetDragEnable(bool value);

  static inline EventSystemCtrl* Instance = nullptr;
  engine::EventSystem* mEventSystem = nullptr;
  int32_t defaultDragThreshold = 0;
  bool bEnable = true;
};
