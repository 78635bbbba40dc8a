// A component that edits the mesh of the widget on the same object after the
// widget has filled it (outlines, shadows, gradients, custom shapes). Effects
// run in the order they were added.
#pragma once

#include "platform/core/Component.h"
#include "platform/widgets/VertexHelper.h"

namespace engine {

class BaseMeshEffect : public Component {
 public:
  // Positions are in the widget's rectangle space (pivot at the origin).
  virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

}  // namespace engine
