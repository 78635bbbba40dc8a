// TextColorZek: colours a text with a vertical two-colour gradient, from
// `bottomColor` at its lowest vertex to `topColor` at its highest, in place
// of the text's own colour.
#pragma once

#include "platform/core/MathTypes.h"
#include "platform/widgets/BaseMeshEffect.h"

namespace Zek::UI {

class TextColorZek : public engine::BaseMeshEffect {
 public:
  engine::Color topColor = engine::Color::White();
  engine::Color bottomColor = engine::Color::White();

  void ModifyMesh(engine::VertexHelper& mesh) override;
};

}  // namespace Zek::UI
