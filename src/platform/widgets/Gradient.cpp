// Gradient: the vertical two-colour shading of a widget's mesh.
#include "platform/widgets/Gradient.h"

#include <algorithm>
#include <vector>

#include "platform/res/ComponentTypes.h"

namespace engine {

void Gradient::ModifyMesh(VertexHelper& mesh) {
  std::vector<UIVertex>& vertices = mesh.vertices();
  // With no vertices minmax_element returns the end iterator, which must not be dereferenced.
  if (vertices.empty()) return;
  auto [low, high] = std::minmax_element(vertices.begin(), vertices.end(), [](const UIVertex& a, const UIVertex& b) {
    return a.position.y < b.position.y;
  });
  const float bottom = low->position.y;
  const float height = high->position.y - bottom;
  for (UIVertex& v : vertices) {
    // A flat mesh takes the top colour throughout.
    const float t = height > 0 ? (v.position.y - bottom) / height : 1.0f;
    // Linear blend by height: with vertices from y 0 to 40, one at y 10 has t = 0.25, a quarter of
    // the way from the bottom colour to the top. Alpha blends the same way.
    const Color shade{bottom_.r + (top_.r - bottom_.r) * t, bottom_.g + (top_.g - bottom_.g) * t,
                      bottom_.b + (top_.b - bottom_.b) * t, bottom_.a + (top_.a - bottom_.a) * t};
    v.color = v.color * shade;
  }
}

namespace {
// The constant exists so that its initializer registers the type and its two fields during static
// initialization.
const bool gradientRegistered = [] {
  ComponentTypes::Register<Gradient>("Gradient")
      .Field("topColor", &Gradient::topColor, &Gradient::SetTopColor)
      .Field("bottomColor", &Gradient::bottomColor, &Gradient::SetBottomColor);
  return true;
}();
}  // namespace

}  // namespace engine
