// A small scene for checking the desktop view: a camera looking down on the
// ground plane, a red box, a green sphere and a blue line.
#pragma once

#include "platform/core/MathTypes.h"

namespace engine {

// Where the demo puts its shapes, for checks of what the view shows.
struct RenderDemoLayout {
  static constexpr Vector3 kBox{-4, 0, 0};
  static constexpr Vector3 kSphere{4, 0, 0};
  static constexpr Vector3 kLineFrom{-6, 0, -3.5f};
  static constexpr Vector3 kLineTo{6, 0, -3.5f};
};

// Creates the demo objects in the active scene.
void BuildRenderDemo();

}  // namespace engine
