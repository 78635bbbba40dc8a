// Sends one event to an object's handlers, or to the nearest object up the
// hierarchy that handles it. Handlers run inside a guard: one that throws is
// reported and the others still run.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/widgets/PointerEventData.h"

namespace engine {

enum class EventKind {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  InitializePotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Scroll,
  Select,
  Deselect,
  Submit,
  Move
};

class ExecuteEvents {
 public:
  // Whether an enabled, active component on `target` handles `kind`.
  static bool CanHandle(const GameObject* target, EventKind kind);
  // `target` itself or its nearest ancestor that handles `kind`; null if none.
  static GameObject* GetEventHandler(GameObject* target, EventKind kind);
  // Runs every handler of `kind` on `target`; false when there was none.
  // `data` must be a PointerEventData for the pointer kinds and an
  // AxisEventData for Move; a mismatch is reported and sends nothing.
  static bool Execute(GameObject* target, BaseEventData& data, EventKind kind);
  // Execute on GetEventHandler(root, kind); returns the object that took it.
  static GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& data, EventKind kind);
};

}  // namespace engine
