// Gradient: a mesh effect that shades the widget on its object from a top
// colour to a bottom colour, multiplied into each vertex's own colour (a
// white text shows the two colours as they stand). The blend runs over the
// height of the whole mesh, so every line and run of a text shares one
// gradient. Switching the component off draws the widget unshaded.
#pragma once

#include "platform/core/MathTypes.h"
#include "platform/widgets/BaseMeshEffect.h"

namespace engine {

class Gradient : public BaseMeshEffect {
 public:
  Color topColor() const { return top_; }
  void SetTopColor(Color c) { top_ = c; }
  Color bottomColor() const { return bottom_; }
  void SetBottomColor(Color c) { bottom_ = c; }

  void ModifyMesh(VertexHelper& mesh) override;

 private:
  Color top_ = Color::White();
  Color bottom_ = Color::White();
};

}  // namespace engine
