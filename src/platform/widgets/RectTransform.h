// The rectangle of a UI object: anchors in the parent's rectangle, a pivot,
// the anchored position of the pivot and a size delta, as on the UI of a
// phone engine. The object's Transform stays the hierarchy and the pose: the
// rectangle writes the pivot's place into the Transform's local position
// (keeping z), and a local position moved directly (a tween) is taken back
// into the anchored position on the next read. Units are canvas units, y up.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace engine {

class RectTransform : public Component {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);

  Vector2 anchoredPosition();
  void SetAnchoredPosition(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  // Corner offsets from their anchors (lower-left, upper-right).
  Vector2 offsetMin();
  Vector2 offsetMax();
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Sets the size along one axis (0 = x, 1 = y) whatever the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // This rectangle in its own space (the pivot at the origin).
  Rect rect() const;
  Vector2 size() const;
  // The parent's rectangle in the parent's space; a root gets a rect of its
  // own size delta.
  Rect parentRect() const;
  RectTransform* parentRectTransform() const;

  // Corners in world space: lower-left, upper-left, upper-right, lower-right.
  void GetWorldCorners(Vector3 (&corners)[4]);
  void GetLocalCorners(Vector3 (&corners)[4]) const;

  // Draw order among siblings (forwards to the Transform).
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();

  // Writes the pivot's place into the Transform from the anchored position,
  // after taking in any direct move of the local position. `up` also does so
  // for every ancestor rectangle first (for world queries).
  void Sync(bool up = false);

  // The rectangle on a component's object, or null.
  static RectTransform* Of(const Component* c);

 private:
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchored_;
  Vector2 sizeDelta_{100, 100};
  Vector2 lastApplied_;
  bool applied_ = false;
};

}  // namespace engine
