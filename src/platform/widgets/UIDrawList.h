// Everything the widgets want drawn this frame, in draw order, already in
// screen pixels (origin bottom left, y up): one mesh per widget with its clip
// rectangle. The widget system fills it; the SDL2 drawer or nothing
// (headless) consumes it, and tests read it.
#pragma once

#include <memory>

#include <optional>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/widgets/VertexHelper.h"

namespace engine {

struct UIDrawItem {
  VertexHelper mesh;         // positions in screen pixels
  std::optional<Rect> clip;  // screen-space clip from masks
  // A shaped mask's mesh (screen pixels): only what lies under its alpha is
  // drawn. Consecutive items share the pointer of the same mask.
  std::shared_ptr<const VertexHelper> shape;
  int instanceId = 0;  // the widget's object, for tests and debugging
};

struct UIDrawList {
  std::vector<UIDrawItem> items;
  void Clear() { items.clear(); }
};

}  // namespace engine
