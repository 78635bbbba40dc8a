// OutLineZek: the multi-offset outline pass over a text's vertices.
#include "ui/widgets/OutLineZek.h"

#include "platform/core/GameObject.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Text.h"

namespace Zek::UI {

void OutLineZek::Awake() { m_Text = gameObject()->GetComponent<engine::Text>(); }

void OutLineZek::ApplyShadow(std::vector<engine::UIVertex>& vertices, size_t start, float x, float y) const {
  const size_t end = vertices.size();
  for (size_t i = start; i < end; ++i) {
    const engine::UIVertex original = vertices[i];
    vertices.push_back(original);
    engine::UIVertex& shifted = vertices[i];
    shifted.position.x += x;
    shifted.position.y += y;
    shifted.color = {effectColor.r, effectColor.g, effectColor.b, effectColor.a * original.color.a};
  }
}

void OutLineZek::ModifyMesh(engine::VertexHelper& mesh) {
  if (m_Text == nullptr) m_Text = gameObject()->GetComponent<engine::Text>();
  std::vector<engine::UIVertex>& vertices = mesh.vertices();
  const size_t count = vertices.size();
  if (count == 0) return;
  const std::vector<int> triangles = mesh.indices();
  const float size = m_Text != nullptr ? static_cast<float>(m_Text->fontSize()) : 0.0f;
  vertices.reserve(count * shadowPosList.size() * 5);
  const float dx = effectDistance.x;
  const float dy = effectDistance.y;
  // Each step copies the group the step before left at the end: the text's
  // own vertices, which move on to the end every time.
  size_t start = 0;
  for (const engine::Vector2& pos : shadowPosList) {
    const float ox = pos.x * size * 0.02f;
    const float oy = pos.y * size * 0.02f;
    if (pos.x != 0 || pos.y != 0) {
      const size_t before = vertices.size();
      ApplyShadow(vertices, start, ox, oy);
      start = before;
    }
    for (const engine::Vector2 corner : {engine::Vector2{dx, dy}, {dx, -dy}, {-dx, dy}, {-dx, -dy}}) {
      const size_t before = vertices.size();
      ApplyShadow(vertices, start, ox + corner.x, oy + corner.y);
      start = before;
    }
  }
  // Every group has the text's own triangles, drawn in the groups' order.
  // The steps copy only the last group, so each adds one group of `count`.
  std::vector<int>& indices = mesh.indices();
  indices.clear();
  const size_t groups = vertices.size() / count;
  indices.reserve(triangles.size() * groups);
  for (size_t g = 0; g < groups; ++g)
    for (int index : triangles) indices.push_back(index + static_cast<int>(g * count));
}

namespace {
const bool kOutLineZekRegistered = [] {
  engine::ComponentTypes::Register<OutLineZek>("OutLineZek")
      .Field("effectColor", &OutLineZek::effectColor)
      .Field("effectDistance", &OutLineZek::effectDistance)
      .Field("shadowPosList", &OutLineZek::shadowPosList);
  return true;
}();
}  // namespace

}  // namespace Zek::UI
