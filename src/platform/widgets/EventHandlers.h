// The events a component can take from the event system, one interface per
// event. A component receives an event only while it is enabled and active.
#pragma once

#include "platform/widgets/PointerEventData.h"

namespace engine {

// The handlers inherit this virtually, so a component that takes several events still has a single
// base of this type.
class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};

// Sent to the object under the pointer and its ancestors, up to those already hovered.
class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
// Sent before the new target's enter events, from the old object upwards.
class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
// Goes to the object that took the press, wherever the pointer is now, or earlier when a drag
// takes the press away.
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
// Needs the press and the release to lead to the same handler.
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
// Sent on press, before any movement; a handler can clear useDragThreshold here so that the first
// move starts the drag.
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
// Comes once per drag, just ahead of the first drag event.
class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData& data) = 0;
};
// Sent on release only if the drag really began.
class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnScroll(PointerEventData& data) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSelect(BaseEventData& data) = 0;
};
// Sent while the old object is still the selected one.
class IDeselectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDeselect(BaseEventData& data) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSubmit(BaseEventData& data) = 0;
};
class IMoveHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnMove(AxisEventData& data) = 0;
};

}  // namespace engine
