// UITouchPass: lets a touch go through the UI element it sits on to what
// lies under it: every event the element receives is handed to the first
// other element under the pointer that handles that event (elements that
// pass touches on themselves are skipped). A drag keeps going to the
// element that accepted it until it ends.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/widgets/EventHandlers.h"
#include "platform/widgets/ExecuteEvents.h"

class UITouchPass : public engine::Component,
                    public engine::IPointerClickHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler,
                    public engine::ISelectHandler,
                    public engine::IDeselectHandler,
                    public engine::ISubmitHandler,
                    public engine::IMoveHandler,
                    public engine::IInitializePotentialDragHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::IScrollHandler {
 public:
  void OnPointerClick(engine::PointerEventData& data) override { Pass(data, engine::EventKind::PointerClick); }
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override { Pass(data, engine::EventKind::PointerUp); }
  void OnPointerEnter(engine::PointerEventData& data) override { Pass(data, engine::EventKind::PointerEnter); }
  void OnPointerExit(engine::PointerEventData& data) override { Pass(data, engine::EventKind::PointerExit); }
  // The event kinds without a pointer position are passed with the last
  // pointer's position.
  void OnSelect(engine::BaseEventData& data) override { PassAtPointer(data, engine::EventKind::Select); }
  void OnDeselect(engine::BaseEventData& data) override { PassAtPointer(data, engine::EventKind::Deselect); }
  void OnSubmit(engine::BaseEventData& data) override { PassAtPointer(data, engine::EventKind::Submit); }
  void OnMove(engine::AxisEventData& data) override { PassAtPointer(data, engine::EventKind::Move); }
  void OnInitializePotentialDrag(engine::PointerEventData& data) override;
  void OnBeginDrag(engine::PointerEventData& data) override { Pass(data, engine::EventKind::BeginDrag); }
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
  void OnScroll(engine::PointerEventData& data) override;

  // The element that accepted the current drag, or null.
  engine::GameObject* dragTarget() const { return dragTarget_.Get(); }

 private:
  // Executes the event on the first handler below the pointer that does not
  // pass touches on; returns it, or null when none took it.
  engine::GameObject* Pass(engine::PointerEventData& pointer, engine::EventKind kind,
                           engine::BaseEventData* event = nullptr);
  void PassAtPointer(engine::BaseEventData& data, engine::EventKind kind);

  std::vector<engine::RaycastResult> result;
  engine::Ref<engine::GameObject> dragTarget_;
  engine::PointerEventData lastPointer_;
};
