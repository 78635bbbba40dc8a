/*
 * Turns touches, mouse and the submit button into widget events. Each frame Process updates the
 * layout, then runs every pointer through a ray cast, press, hover, drag and release, keeping its
 * state in pointers_ between frames. CollectGraphics lists the graphics in drawing order, and the
 * ray cast reads that list backwards so the topmost comes first. Objects are held through Refs and
 * looked up again after events, because a handler may destroy them.
 */
#include "platform/widgets/EventSystem.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/ExecuteEvents.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/RectMask2D.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/RectTransformUtility.h"
#include "platform/widgets/WidgetSystem.h"

namespace engine {
namespace {

// Null means unclipped, while rectangles that do not meet give an empty one: 0 to 100 against 150
// to 200 has width max(0, -50) = 0, so nothing inside is hit.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  float x0 = std::max(a->xMin(), b.xMin());
  float y0 = std::max(a->yMin(), b.yMin());
  float x1 = std::min(a->xMax(), b.xMax());
  float y1 = std::min(a->yMax(), b.yMax());
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct Walk {
  std::vector<GraphicEntry>* out;
  // Runs on across all canvases of one collection, so a later graphic has a higher depth.
  int depth = 0;
};

// Depth first in sibling order; a nested canvas that sorts itself is left to
// its own walk.
void WalkTree(Transform* t, Canvas* canvas, std::optional<Rect> clip, Graphic* shape, Walk& walk, bool isRoot) {
  GameObject* object = t->gameObject();
  // An inactive object hides its whole subtree.
  if (!object->activeInHierarchy()) return;
  if (!isRoot) {
    if (auto* nested = object->GetComponent<Canvas>();
        nested && nested->isActiveAndEnabled() && nested->overrideSorting())
      return;
  }
  if (auto* g = object->GetComponent<Graphic>(); g && g->isActiveAndEnabled()) {
    GraphicEntry e;
    e.graphic = g;
    e.canvas = canvas;
    e.sortingOrder = canvas->sortingOrder();
    e.depth = walk.depth++;
    e.clip = clip;
    e.shapeMask = shape;
    e.alpha = CanvasGroup::AlphaAt(object);
    e.blocksRaycasts = CanvasGroup::BlocksRaycastsAt(object);
    auto* mask = object->GetComponent<Mask>();
    // A mask with a hidden graphic stays in the list, marked as not drawn, so it can still take
    // hits.
    e.drawn = !(mask && mask->enabled() && !mask->showMaskGraphic());
    walk.out->push_back(e);
  }
  // Applied after the object's own entry, so a mask restricts its children and not itself. The
  // clip is passed by value, so siblings do not inherit it.
  auto* mask = object->GetComponent<Mask>();
  auto* rectMask = object->GetComponent<RectMask2D>();
  if ((mask && mask->enabled()) || (rectMask && rectMask->enabled())) {
    if (auto* rt = object->GetComponent<RectTransform>())
      clip = Intersect(clip, RectTransformUtility::ScreenRect(rt, canvas->eventCamera()));
    if (mask && mask->enabled()) {
      auto* image = object->GetComponent<Image>();
      // The nearest mask image replaces an outer one, while the rectangles keep intersecting.
      if (image && image->isActiveAndEnabled() && image->sprite()) shape = image;
    }
  }
  for (std::size_t i = 0; i < t->childCount(); ++i) WalkTree(t->GetChild(i), canvas, clip, shape, walk, false);
}

// Finds the nearest shared ancestor, which may be one of the two objects. Null means nothing is
// shared, so callers walk all the way to the top.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* x = a->transform(); x; x = x->parent())
    for (Transform* y = b->transform(); y; y = y->parent())
      if (x == y) return x->gameObject();
  return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() { return &WidgetSystem::Instance().eventSystem(); }

void EventSystem::CollectGraphics(std::vector<GraphicEntry>& out) {
  out.clear();
  std::vector<Canvas*> sorting;
  // Other nested canvases are left out because their parent canvas' walk already covers them.
  for (Canvas* c : Canvas::AllCanvases())
    if (c->isActiveAndEnabled() && (c->isRootCanvas() || c->overrideSorting())) sorting.push_back(c);
  // Lower sorting orders draw first; equal orders keep the order they were
  // enabled in.
  std::stable_sort(sorting.begin(), sorting.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  Walk walk{&out};
  for (Canvas* c : sorting) {
    std::optional<Rect> clip;
    if (!c->isRootCanvas()) {
      // Masks above a nested canvas still clip it.
      for (Transform* t = c->transform()->parent(); t; t = t->parent()) {
        auto* m = t->GetComponent<Mask>();
        auto* rm = t->GetComponent<RectMask2D>();
        auto* rt = t->GetComponent<RectTransform>();
        if (rt && ((m && m->enabled()) || (rm && rm->enabled())))
          clip = Intersect(clip, RectTransformUtility::ScreenRect(rt, c->eventCamera()));
      }
    }
    // The root flag lets a self-sorting nested canvas into its own walk, where it would otherwise
    // be skipped.
    WalkTree(c->transform(), c, clip, nullptr, walk, true);
  }
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
  results.clear();
  std::vector<GraphicEntry> entries;
  CollectGraphics(entries);
  // Last drawn is topmost, so going backwards puts the front hit first.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    const GraphicEntry& e = *it;
    if (!e.graphic->raycastTarget() || !e.blocksRaycasts) continue;
    if (e.clip && !e.clip->Contains(data.position)) continue;
    RectTransform* rt = e.graphic->rectTransform();
    Vector2 local;
    if (!rt ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, data.position, e.canvas->eventCamera(), &local))
      continue;
    // The clip was tested in screen pixels; this test uses the rectangle's own space, and then the
    // graphic may refuse the point.
    if (!rt->rect().Contains(local) || !e.graphic->IsRaycastLocationValid(local)) continue;
    RaycastResult r;
    r.gameObject = e.graphic->gameObject();
    r.graphic = e.graphic;
    r.sortingOrder = e.sortingOrder;
    r.depth = e.depth;
    r.screenPosition = data.position;
    results.push_back(r);
  }
}

RaycastResult EventSystem::TopHit(Vector2 position) const {
  PointerEventData probe;
  probe.position = position;
  std::vector<RaycastResult> hits;
  RaycastAll(probe, hits);
  // With no hit the result is a default one, whose null object callers treat as empty space.
  return hits.empty() ? RaycastResult{} : hits.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* d = pointer(pointerId);
  return d && d->pointerEnter != nullptr;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

// Deselect runs before the change and select after it, so each handler finds its own object
// selected. Selecting the same object again sends nothing.
void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (selected_ == object) return;
  BaseEventData data;
  if (GameObject* old = selected_.Get()) ExecuteEvents::Execute(old, data, EventKind::Deselect);
  selected_ = object;
  if (object) ExecuteEvents::Execute(object, data, EventKind::Select);
}

// Forgets pointers and selection without sending exit or deselect events.
void EventSystem::Reset() {
  pointers_.clear();
  selected_ = nullptr;
}

// Moves the hover from the old object to the new one, telling only the objects whose state
// changes. Going from child B to child C of the same parent A sends exit to B and enter to C, and
// nothing to A.
void EventSystem::HandleEnterExit(PointerEventData& d, GameObject* newEnter) {
  // Also covers a hovered object that was destroyed: its surviving ancestors get their exit here.
  if (!newEnter || d.pointerEnter == nullptr) {
    // A copy is walked, since handlers may cause the hover list to change.
    auto hovered = d.hovered;
    for (auto& h : hovered)
      if (GameObject* g = h.Get()) ExecuteEvents::Execute(g, d, EventKind::PointerExit);
    d.hovered.clear();
    if (!newEnter) {
      d.pointerEnter = nullptr;
      return;
    }
  }
  if (d.pointerEnter == newEnter) return;
  GameObject* common = CommonRoot(d.pointerEnter.Get(), newEnter);
  if (GameObject* old = d.pointerEnter.Get()) {
    std::vector<Ref<GameObject>> leaving;
    // The chain is gathered before any event goes out, because a handler may move objects in the
    // hierarchy.
    for (Transform* t = old->transform(); t && t->gameObject() != common; t = t->parent())
      leaving.emplace_back(t->gameObject());
    for (auto& l : leaving) {
      if (GameObject* g = l.Get()) ExecuteEvents::Execute(g, d, EventKind::PointerExit);
      std::erase_if(d.hovered, [&l](const Ref<GameObject>& h) { return h == l || h == nullptr; });
    }
  }
  d.pointerEnter = newEnter;
  std::vector<Ref<GameObject>> entering;
  for (Transform* t = newEnter->transform(); t && t->gameObject() != common; t = t->parent())
    entering.emplace_back(t->gameObject());
  for (auto& e : entering) {
    if (GameObject* g = e.Get()) {
      ExecuteEvents::Execute(g, d, EventKind::PointerEnter);
      d.hovered.push_back(e);
    }
  }
}

// Starts a press: resets the click and drag state, updates the hover, then finds separate targets
// for the press and for a later drag.
void EventSystem::Press(PointerEventData& d, GameObject* hit) {
  d.eligibleForClick = true;
  d.delta = {};
  d.dragging = false;
  // Set before the potential drag event, so a handler's change to it survives.
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  HandleEnterExit(d, hit);
  GameObject* pressed = ExecuteEvents::ExecuteHierarchy(hit, d, EventKind::PointerDown);
  // An object that takes clicks but not pointer-down must still become the pressed one, or release
  // would find nothing to click.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler(hit, EventKind::PointerClick);
  float now = Time::unscaledTime();
  if (pressed && pressed == d.pointerPress.Get() && now - d.clickTime < 0.3f)
    ++d.clickCount;
  else
    d.clickCount = 1;
  d.clickTime = now;
  d.pointerPress = pressed;
  d.rawPointerPress = hit;
  // A press that finds no handler passes null, which clears the selection.
  SetSelectedGameObject(pressed);
  d.pointerDrag = ExecuteEvents::GetEventHandler(hit, EventKind::Drag);
  if (GameObject* drag = d.pointerDrag.Get()) ExecuteEvents::Execute(drag, d, EventKind::InitializePotentialDrag);
}

void EventSystem::Drag(PointerEventData& d) {
  GameObject* drag = d.pointerDrag.Get();
  if (!drag || !d.IsPointerMoving()) return;
  if (!d.dragging) {
    float threshold = static_cast<float>(dragThreshold_);
    // Squares are compared, which spares a root: with a threshold of 10, a move of (6, 8) is just
    // enough, 36 + 64 = 100.
    bool far = (d.pressPosition - d.position).SqrMagnitude() >= threshold * threshold;
    if (!d.useDragThreshold || far) {
      ExecuteEvents::Execute(drag, d, EventKind::BeginDrag);
      d.dragging = true;
    }
  }
  if (!d.dragging) return;
  // A drag takes the press away from what was pressed: no click follows.
  if (d.pointerPress != d.pointerDrag) {
    // An object that is both pressed and dragged skips this block and keeps its press, so
    // releasing over it can still click.
    if (GameObject* p = d.pointerPress.Get()) ExecuteEvents::Execute(p, d, EventKind::PointerUp);
    d.eligibleForClick = false;
    // Cleared so that release does not send a second pointer-up.
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
  }
  // Looked up again because the begin-drag or pointer-up handler may have destroyed it.
  if (GameObject* g = d.pointerDrag.Get()) ExecuteEvents::Execute(g, d, EventKind::Drag);
}

// Ends the press in a fixed order: pointer-up, click, then end-drag. The fields are cleared last,
// since the handlers receive this same data.
void EventSystem::Release(PointerEventData& d, GameObject* hit) {
  if (GameObject* p = d.pointerPress.Get()) ExecuteEvents::Execute(p, d, EventKind::PointerUp);
  GameObject* clickHandler = ExecuteEvents::GetEventHandler(hit, EventKind::PointerClick);
  if (GameObject* p = d.pointerPress.Get(); p && p == clickHandler && d.eligibleForClick)
    ExecuteEvents::Execute(p, d, EventKind::PointerClick);
  if (GameObject* g = d.pointerDrag.Get(); g && d.dragging) ExecuteEvents::Execute(g, d, EventKind::EndDrag);
  d.eligibleForClick = false;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  d.dragging = false;
  d.pointerDrag = nullptr;
}

void EventSystem::ProcessPointer(PointerEventData& d, Vector2 position, bool pressed, bool released, bool held) {
  // A new press has no movement: the stored position is from before the finger touched down.
  d.delta = pressed ? Vector2{} : position - d.position;
  d.position = position;
  d.pointerCurrentRaycast = TopHit(position);
  GameObject* hit = d.pointerCurrentRaycast.gameObject.Get();
  if (pressed) Press(d, hit);
  // Skipped on a plain release, where hover stays as it was until the caller or the next frame
  // updates it.
  if (held || pressed || !released) HandleEnterExit(d, hit);
  if (held && !pressed) Drag(d);
  if (released) {
    // Movement in the final frame still counts, so the drag gets its last position before it ends.
    if (!pressed) Drag(d);
    Release(d, hit);
  }
}

void EventSystem::Process() {
  // Must come first, so that ray casts test the rectangles as laid out this frame.
  WidgetSystem::Instance().UpdateLayout();
  bool touch0 = false;
  std::vector<int> seen;
  for (int i = 0; i < Input::touchCount(); ++i) {
    Touch t = Input::GetTouch(i);
    seen.push_back(t.fingerId);
    // Finger 0 and the mouse share pointer 0; noting the finger keeps the mouse from processing
    // that pointer twice in a frame.
    touch0 = touch0 || t.fingerId == 0;
    PointerEventData& d = pointers_[t.fingerId];
    d.pointerId = t.fingerId;
    bool began = t.phase == TouchPhase::Began;
    bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    ProcessPointer(d, t.position, began, ended, !began && !ended);
    if (ended) {
      // A finger leaves nothing hovered; the mouse (pointer 0) still hovers.
      if (t.fingerId != 0 || !Input::mousePresent()) {
        HandleEnterExit(d, nullptr);
        // The exit events need the pointer's data, so it is erased only after them.
        pointers_.erase(t.fingerId);
      }
    }
  }
  if (!touch0 && Input::mousePresent()) {
    PointerEventData& d = pointers_[0];
    d.pointerId = 0;
    // No press, release or hold is passed, so this path updates hover only.
    ProcessPointer(d, Input::mousePosition(), false, false, false);
  }
  if (Vector2 wheel = Input::mouseScrollDelta(); wheel != Vector2{} && Input::mousePresent()) {
    PointerEventData& d = pointers_[0];
    d.scrollDelta = wheel;
    // Uses the hit found earlier this frame, so the wheel goes to what is under the pointer now.
    ExecuteEvents::ExecuteHierarchy(d.pointerCurrentRaycast.gameObject.Get(), d, EventKind::Scroll);
    // Cleared so later events of this pointer carry no old wheel movement.
    d.scrollDelta = {};
  }
  // Pointers whose touch vanished without an end (a reset input) are dropped.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    bool live =
        std::find(seen.begin(), seen.end(), it->first) != seen.end() || (it->first == 0 && Input::mousePresent());
    // Erasing returns the next iterator, so the loop has no increment of its own.
    it = live ? std::next(it) : pointers_.erase(it);
  }
  // Submit goes to the selected object wherever the pointer is; for a button it ends in the same
  // press as a click.
  if (Input::GetButtonDown("Submit")) {
    if (GameObject* s = selected_.Get()) {
      BaseEventData data;
      ExecuteEvents::Execute(s, data, EventKind::Submit);
    }
  }
}

}  // namespace engine
