// TextColorZek: the gradient pass over a text's vertices.
#include "ui/widgets/TextColorZek.h"

#include <algorithm>
#include <vector>

#include "platform/res/ComponentTypes.h"

namespace Zek::UI {

// Recolours a text's mesh in two passes: the first finds the lowest and highest vertex, the second
// blends each vertex's colour by its height between them.
void TextColorZek::ModifyMesh(engine::VertexHelper& mesh) {
  std::vector<engine::UIVertex>& vertices = mesh.vertices();
  // On an empty mesh the search below would return end iterators, which must not be dereferenced.
  if (vertices.empty()) return;
  const auto [low, high] = std::minmax_element(
      vertices.begin(), vertices.end(),
      [](const engine::UIVertex& a, const engine::UIVertex& b) { return a.position.y < b.position.y; });
  const float bottom = low->position.y;
  // Spans the whole mesh, not each line: with vertices from 10 to 50, one at 20 gets t = 0.25.
  const float height = high->position.y - bottom;
  for (engine::UIVertex& v : vertices) {
    // A text of no height takes the top colour throughout.
    const float t = height > 0 ? (v.position.y - bottom) / height : 1.0f;
    // Alpha is blended and replaced too, so the vertex's earlier alpha is lost.
    v.color = {bottomColor.r + (topColor.r - bottomColor.r) * t, bottomColor.g + (topColor.g - bottomColor.g) * t,
               bottomColor.b + (topColor.b - bottomColor.b) * t, bottomColor.a + (topColor.a - bottomColor.a) * t};
  }
}

namespace {
const bool kTextColorZekRegistered = [] {
  engine::ComponentTypes::Register<TextColorZek>("TextColorZek")
      .Field("topColor", &TextColorZek::topColor)
      .Field("bottomColor", &TextColorZek::bottomColor);
  return true;
}();
}  // namespace

}  // namespace Zek::UI
