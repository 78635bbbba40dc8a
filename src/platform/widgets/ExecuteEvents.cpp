/*
 * Delivers one event to components by the handler interfaces they implement, which are found with
 * dynamic_cast at run time. CanHandle and Execute apply the same test to a component (active,
 * enabled and implementing the kind's interface), so a target found by the upward walk is one
 * Execute can serve. ExecuteHierarchy joins the two: it finds the nearest handling object, then
 * executes on that object alone. Execute checks the data's type before any handler runs, because
 * the dispatch below it casts without checking.
 */
#include "platform/widgets/ExecuteEvents.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/widgets/EventHandlers.h"

namespace engine {
namespace {

// Relies on the declaration order of EventKind: the kinds up to and including Scroll carry pointer
// data, while Select and those after it do not. A new pointer kind must be declared before Scroll,
// or Execute will not demand PointerEventData for it.
bool IsPointerKind(EventKind kind) { return kind <= EventKind::Scroll; }

// The switch has no default, so a kind added to the enum needs a case here and a matching one in
// Call.
bool Handles(Component* c, EventKind kind) {
  switch (kind) {
    case EventKind::PointerEnter:
      return dynamic_cast<IPointerEnterHandler*>(c) != nullptr;
    case EventKind::PointerExit:
      return dynamic_cast<IPointerExitHandler*>(c) != nullptr;
    case EventKind::PointerDown:
      return dynamic_cast<IPointerDownHandler*>(c) != nullptr;
    case EventKind::PointerUp:
      return dynamic_cast<IPointerUpHandler*>(c) != nullptr;
    case EventKind::PointerClick:
      return dynamic_cast<IPointerClickHandler*>(c) != nullptr;
    case EventKind::InitializePotentialDrag:
      return dynamic_cast<IInitializePotentialDragHandler*>(c) != nullptr;
    case EventKind::BeginDrag:
      return dynamic_cast<IBeginDragHandler*>(c) != nullptr;
    case EventKind::Drag:
      return dynamic_cast<IDragHandler*>(c) != nullptr;
    case EventKind::EndDrag:
      return dynamic_cast<IEndDragHandler*>(c) != nullptr;
    case EventKind::Scroll:
      return dynamic_cast<IScrollHandler*>(c) != nullptr;
    case EventKind::Select:
      return dynamic_cast<ISelectHandler*>(c) != nullptr;
    case EventKind::Deselect:
      return dynamic_cast<IDeselectHandler*>(c) != nullptr;
    case EventKind::Submit:
      return dynamic_cast<ISubmitHandler*>(c) != nullptr;
    case EventKind::Move:
      return dynamic_cast<IMoveHandler*>(c) != nullptr;
  }
  // Reached only when `kind` holds a value outside the enumerators.
  return false;
}

// Precondition: Handles(c, kind) was true and Execute has matched the data to the kind. The cast
// results are used without a null test, so calling this for a component that lacks the interface
// would dereference null.
void Call(Component* c, BaseEventData& data, EventKind kind) {
  auto& p = static_cast<PointerEventData&>(data);
  switch (kind) {
    case EventKind::PointerEnter:
      dynamic_cast<IPointerEnterHandler*>(c)->OnPointerEnter(p);
      return;
    case EventKind::PointerExit:
      dynamic_cast<IPointerExitHandler*>(c)->OnPointerExit(p);
      return;
    case EventKind::PointerDown:
      dynamic_cast<IPointerDownHandler*>(c)->OnPointerDown(p);
      return;
    case EventKind::PointerUp:
      dynamic_cast<IPointerUpHandler*>(c)->OnPointerUp(p);
      return;
    case EventKind::PointerClick:
      dynamic_cast<IPointerClickHandler*>(c)->OnPointerClick(p);
      return;
    case EventKind::InitializePotentialDrag:
      dynamic_cast<IInitializePotentialDragHandler*>(c)->OnInitializePotentialDrag(p);
      return;
    case EventKind::BeginDrag:
      dynamic_cast<IBeginDragHandler*>(c)->OnBeginDrag(p);
      return;
    case EventKind::Drag:
      dynamic_cast<IDragHandler*>(c)->OnDrag(p);
      return;
    case EventKind::EndDrag:
      dynamic_cast<IEndDragHandler*>(c)->OnEndDrag(p);
      return;
    case EventKind::Scroll:
      dynamic_cast<IScrollHandler*>(c)->OnScroll(p);
      return;
    case EventKind::Select:
      dynamic_cast<ISelectHandler*>(c)->OnSelect(data);
      return;
    case EventKind::Deselect:
      dynamic_cast<IDeselectHandler*>(c)->OnDeselect(data);
      return;
    case EventKind::Submit:
      dynamic_cast<ISubmitHandler*>(c)->OnSubmit(data);
      return;
    case EventKind::Move:
      dynamic_cast<IMoveHandler*>(c)->OnMove(static_cast<AxisEventData&>(data));
      return;
  }
}

}  // namespace

bool ExecuteEvents::CanHandle(const GameObject* target, EventKind kind) {
  // An object that is inactive, itself or through an ancestor, handles nothing, whatever its
  // components are.
  if (!target || !target->IsAlive() || !target->activeInHierarchy()) return false;
  for (std::size_t i = 0; i < target->componentCount(); ++i) {
    Component* c = target->GetComponentAt(i);
    if (c && c->isActiveAndEnabled() && Handles(c, kind)) return true;
  }
  return false;
}

// The walk starts at the target itself and passes over objects whose handlers are disabled, so a
// disabled widget lets the event reach an ancestor. A null target gives null.
GameObject* ExecuteEvents::GetEventHandler(GameObject* target, EventKind kind) {
  for (Transform* t = target ? target->transform() : nullptr; t; t = t->parent())
    if (CanHandle(t->gameObject(), kind)) return t->gameObject();
  return nullptr;
}

bool ExecuteEvents::Execute(GameObject* target, BaseEventData& data, EventKind kind) {
  if (!target || !target->IsAlive()) return false;
  bool pointer = dynamic_cast<PointerEventData*>(&data) != nullptr;
  bool axis = dynamic_cast<AxisEventData*>(&data) != nullptr;
  // Select, Deselect and Submit take any BaseEventData, so they pass this test whatever the data's
  // type.
  if ((IsPointerKind(kind) && !pointer) || (kind == EventKind::Move && !axis)) {
    Log::Error("ExecuteEvents: event data of the wrong kind");
    return false;
  }
  // Collect first: a handler may add or remove components.
  std::vector<Ref<Component>> handlers;
  for (std::size_t i = 0; i < target->componentCount(); ++i) {
    Component* c = target->GetComponentAt(i);
    if (c && c->isActiveAndEnabled() && Handles(c, kind)) handlers.emplace_back(c);
  }
  // Each handler is looked up and tested again just before its call, since one that ran earlier in
  // this loop may have destroyed or disabled it. Components added during the loop are not in the
  // list and miss this event.
  for (const Ref<Component>& h : handlers) {
    Component* c = h.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    Engine::Instance().Guarded("event handler", [&] { Call(c, data, kind); });
  }
  // Tells whether handlers were found at the start, so it is true even if one of them threw or was
  // skipped in the loop.
  return !handlers.empty();
}

// The event stops at the first object that handles it; ancestors further up do not receive it as
// well.
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* root, BaseEventData& data, EventKind kind) {
  GameObject* handler = GetEventHandler(root, kind);
  if (handler) Execute(handler, data, kind);
  return handler;
}

}  // namespace engine
