/*
 * Forwards events from a covering element by raycasting again and executing them on another
 * handler under the pointer. Pointer events enter Pass directly, while events without a position
 * go through PassAtPointer, which borrows the pointer that Pass stored last.
 * OnInitializePotentialDrag fixes dragTarget_, and later drag and scroll events go there without a
 * new raycast until OnEndDrag clears it.
 */
#include "ui/window/UITouchPass.h"

#include "platform/input/Input.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/EventSystem.h"

engine::GameObject* UITouchPass::Pass(engine::PointerEventData& pointer, engine::EventKind kind,
                                      engine::BaseEventData* event) {
  // Stored before any early return, so a later PassAtPointer has this position even when nothing
  // took the event.
  lastPointer_ = pointer;
  engine::EventSystem* system = engine::EventSystem::current();
  if (system == nullptr) return nullptr;
  engine::GameObject* reference = pointer.pointerCurrentRaycast.gameObject.Get();
  if (reference == nullptr) reference = pointer.pointerDrag.Get();
  system->RaycastAll(pointer, result);
  // A copy: handlers may raycast through the same element again.
  const std::vector<engine::RaycastResult> hits = result;
  for (const engine::RaycastResult& hit : hits) {
    engine::GameObject* target = hit.gameObject.Get();
    if (target == nullptr || target == reference) continue;
    engine::GameObject* handler = engine::ExecuteEvents::GetEventHandler(target, kind);
    // Another UITouchPass would forward the event in its turn, and two stacked ones could send it
    // back and forth without end.
    if (handler == nullptr || handler->GetComponent<UITouchPass>() != nullptr) continue;
    engine::ExecuteEvents::Execute(handler, event != nullptr ? *event : pointer, kind);
    return handler;
  }
  return nullptr;
}

void UITouchPass::PassAtPointer(engine::BaseEventData& data, engine::EventKind kind) {
  // Pass assigns its argument to lastPointer_, so it works on a copy.
  engine::PointerEventData pointer = lastPointer_;
  Pass(pointer, kind, &data);
}

void UITouchPass::OnPointerDown(engine::PointerEventData& data) {
  Pass(data, engine::EventKind::PointerDown);
  if (engine::Input::GetButtonDown("Submit"))
    if (engine::GameObject* hit = data.pointerCurrentRaycast.gameObject.Get())
      engine::ExecuteEvents::Execute(hit, data, engine::EventKind::Submit);
}

void UITouchPass::OnInitializePotentialDrag(engine::PointerEventData& data) {
  dragTarget_ = Pass(data, engine::EventKind::InitializePotentialDrag);
}

void UITouchPass::OnDrag(engine::PointerEventData& data) {
  if (engine::GameObject* target = dragTarget_.Get())
    engine::ExecuteEvents::Execute(target, data, engine::EventKind::Drag);
}

void UITouchPass::OnScroll(engine::PointerEventData& data) {
  // Without an accepted drag there is no target, and the scroll event is dropped.
  if (engine::GameObject* target = dragTarget_.Get())
    engine::ExecuteEvents::Execute(target, data, engine::EventKind::Scroll);
}

void UITouchPass::OnEndDrag(engine::PointerEventData& data) {
  if (engine::GameObject* target = dragTarget_.Get())
    engine::ExecuteEvents::Execute(target, data, engine::EventKind::EndDrag);
  dragTarget_.Reset();
}

namespace {
const bool kUITouchPassRegistered = [] {
  engine::ComponentTypes::Register<UITouchPass>("UITouchPass");
  return true;
}();
}  // namespace
