// Base of the layout groups: padding, child alignment, and the sizes it asks
// for from its children. The widget system calls SetLayout once a frame, and
// tests may call it directly.
#pragma once

#include "platform/core/Component.h"
#include "platform/widgets/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places (and, when it controls them, sizes) the children.
  virtual void SetLayout() = 0;
  virtual float PreferredSize(int axis) = 0;
  virtual float MinSize(int axis) { return PreferredSize(axis); }

 protected:
  RectTransform* self() const;
  // Puts a child's top-left corner at (x, y) below and right of this
  // rectangle's top-left corner, with the given size.
  void PlaceChild(RectTransform* child, float x, float y, float width, float height) const;
};

}  // namespace engine
