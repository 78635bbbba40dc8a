// What a pointer event carries: which pointer, where it is and was pressed,
// what it hit, what it pressed, entered and drags. Positions are screen
// pixels, origin bottom left.
#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace engine {

class Graphic;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  int sortingOrder = 0;
  int depth = 0;  // draw position: larger is drawn later, on top
  Vector2 screenPosition;
  bool isValid() const { return gameObject != nullptr; }
};

// Events that are not about a pointer (submit, select, move).
struct BaseEventData {
  virtual ~BaseEventData() = default;
  bool used = false;
  void Use() { used = true; }
};

enum class MoveDirection { Left, Up, Right, Down, None };

struct AxisEventData : BaseEventData {
  Vector2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};

struct PointerEventData : BaseEventData {
  enum class InputButton { Left, Right, Middle };

  int pointerId = 0;
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;     // the object that took the down (or click) event
  Ref<GameObject> rawPointerPress;  // the object hit at the press
  Ref<GameObject> pointerDrag;      // the object that takes the drag events
  std::vector<Ref<GameObject>> hovered;
  bool eligibleForClick = false;
  bool dragging = false;
  // Handlers may clear it in their potential-drag event to drag at once.
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;

  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
};

}  // namespace engine
