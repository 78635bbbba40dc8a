// OutLineZek: draws outlined copies of a text at several offsets (by
// default the outline around the text and a second, outlined copy a little
// lower: a drop outline). Copies are drawn before the vertices they come
// from, so the text stays on top.
#pragma once

#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/widgets/BaseMeshEffect.h"

namespace engine {
class Text;
}

namespace Zek::UI {

class OutLineZek : public engine::BaseMeshEffect {
 public:
  static constexpr float DOWNWIDTH = 6;

  // The outline's colour and its distance (dx, dy) from each copy.
  engine::Color effectColor{0, 0, 0, 0.5f};
  engine::Vector2 effectDistance{1, -1};
  // Scaled by the text's font size x 0.02.
  std::vector<engine::Vector2> shadowPosList{{0, 0}, {0, -DOWNWIDTH}};

  void Awake() override;
  void ModifyMesh(engine::VertexHelper& mesh) override;

 private:
  // Shifts the vertices from `start` on by (x, y) in the effect colour and
  // appends their unshifted forms after them.
  void ApplyShadow(std::vector<engine::UIVertex>& vertices, size_t start, float x, float y) const;
  engine::Text* m_Text = nullptr;
};

}  // namespace Zek::UI
