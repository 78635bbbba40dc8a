// A widget that shows world renderers inside its rectangle: every renderer
// under `source` (or under the widget itself) is drawn as an orthographic view centred on the source
// would see it, the view's height `viewSize` world units (times the
// source's scale) filling the rectangle's height. The renderers it finds on
// are turned off for the scene's cameras and drawn here instead; it is how
// a 3D model is shown on a page.
#pragma once

#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/widgets/Graphic.h"

namespace engine {

class GameObject;
class Renderer;

class RendererImage : public Graphic {
 public:
  // The root of the renderers shown; none: the widget's own object.
  Ref<GameObject> source;
  float viewSize = 2;
  // The view's direction (Euler degrees); the default looks straight down,
  // as the battle camera does.
  Vector3 viewEuler{90, 0, 0};
  // How many renderer shapes the last fill drew (for tests).
  int drawnShapes = 0;

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  std::vector<Ref<Renderer>> taken_;
};

}  // namespace engine
