// GuideMaskView: the guide's pointer shown without a mask over a screen
// rectangle the save's guide names (the first diamond chest), on the front
// layer, and its removal. Install fills the save's hooks for it.
#pragma once

#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

class GuideMaskView {
 public:
  static void Install();
  // The pointer over the screen rectangle (x, y from the bottom left, in
  // screen pixels); a pointer shown before is removed first.
  static void Show(float x, float y, float width, float height);
  static void Remove();
  // The pointer shown now, or null.
  static engine::GameObject* Current();
};
