// Shapes that any system submits in world space for the view to show this
// frame: boxes, circles and lines on the ground plane (colliders, obstacles,
// aim lines). What is submitted during a frame is shown from the end of that
// frame until the end of the next one, so the window can draw it after Step.
#pragma once

#include <vector>

#include "platform/core/MathTypes.h"

namespace engine {

enum class DebugShapeKind : int { Box, Circle, Line };

struct DebugShape {
  DebugShapeKind kind = DebugShapeKind::Box;
  Vector3 a;         // box centre, circle centre or line start
  Vector3 b;         // box size (x, z used), line end
  float radius = 0;  // circles
  float yaw = 0;     // box heading in degrees
  Color color;
  int layerValue = 0;  // drawn with the renderers of this sorting layer position
  int order = 0;
};

class DebugShapes {
 public:
  static void Box(Vector3 centre, Vector3 size, Color color, float yaw = 0, int order = 0);
  static void Circle(Vector3 centre, float radius, Color color, int order = 0);
  static void Line(Vector3 from, Vector3 to, Color color, int order = 0);
  static void Submit(const DebugShape& shape);

  // The shapes of the last complete frame.
  static const std::vector<DebugShape>& shown();
  // End of frame: what was submitted becomes what is shown.
  static void EndFrame();
  static void Clear();
};

}  // namespace engine
