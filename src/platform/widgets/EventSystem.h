// The pointer event system: each frame it turns every touch (the held left
// mouse button is touch 0, and the mouse hovers as pointer 0) into enter,
// exit, down, up, click, potential-drag, begin-drag, drag, end-drag and scroll
// events on the widgets under it, found by ray casting in draw order (top
// first) and handed up the hierarchy to the nearest handler. A press that
// moves less than the drag threshold stays a click. "Submit" sends a submit
// to the selected object.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/widgets/PointerEventData.h"

namespace engine {

class Canvas;
class Graphic;

// One drawn widget in draw order, with what limits it.
struct GraphicEntry {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the canvas that sorts it
  int sortingOrder = 0;
  int depth = 0;
  std::optional<Rect> clip;  // screen space, from masks above it
  float alpha = 1;           // canvas groups above it
  bool blocksRaycasts = true;
  bool drawn = true;  // false for a mask graphic that is not shown
  // The innermost mask above it whose graphic has a shape of its own (an
  // image with a sprite): drawing keeps only what lies inside its alpha.
  Graphic* shapeMask = nullptr;
};

class EventSystem {
 public:
  // The one event system (created with the widget system).
  static EventSystem* current();

  // Pixels a press must move before it becomes a drag.
  int pixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object);

  // Every widget the pointer's position hits, top-most first.
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
  // Whether pointer `pointerId` is over a widget that takes hits.
  bool IsPointerOverGameObject(int pointerId = 0) const;
  // The event data of a pointer that is down or hovering; null otherwise.
  const PointerEventData* pointer(int pointerId) const;

  // One frame of pointer and key input. The widget system calls it.
  void Process();
  // Forgets every pointer and the selection (engine reset).
  void Reset();

  // The widgets in draw order (shared with drawing).
  static void CollectGraphics(std::vector<GraphicEntry>& out);

 private:
  void ProcessPointer(PointerEventData& data, Vector2 position, bool pressed, bool released, bool held);
  void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
  void Press(PointerEventData& data, GameObject* hit);
  void Drag(PointerEventData& data);
  void Release(PointerEventData& data, GameObject* hit);
  RaycastResult TopHit(Vector2 position) const;

  int dragThreshold_ = 10;
  Ref<GameObject> selected_;
  std::map<int, PointerEventData> pointers_;
};

}  // namespace engine
