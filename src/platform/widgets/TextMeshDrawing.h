// Drawing of world texts (TextMesh): each is shown facing the screen at its
// object's position as the main camera sees it, at its world size (font size
// times character size times the object's scale), one quad per line of its
// plain text in its colour, farther texts first. The desktop window draws
// them over the scene and under the canvases.
#pragma once

#include "platform/widgets/UIDrawList.h"

namespace engine {

class TextMeshDrawing {
 public:
  // The world texts now, in screen pixels (origin bottom left, y up).
  // Nothing without a main camera.
  static void Build(UIDrawList& out);
};

}  // namespace engine
