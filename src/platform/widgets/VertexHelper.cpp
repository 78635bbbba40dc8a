#include "platform/widgets/VertexHelper.h"

namespace engine {

void VertexHelper::Clear() {
  vertices_.clear();
  indices_.clear();
  textures_.resize(1);
}

int VertexHelper::AddTexture(const UITexture& texture) {
  if (texture.kind == UITexture::Kind::None) return 0;
  for (size_t i = 1; i < textures_.size(); ++i)
    if (textures_[i] == texture) return static_cast<int>(i);
  textures_.push_back(texture);
  return static_cast<int>(textures_.size() - 1);
}

void VertexHelper::AddTriangle(int a, int b, int c) {
  int n = currentVertCount();
  // A triangle naming a vertex that does not exist would read past the mesh
  // when drawn; an effect that got its indices wrong loses the triangle.
  if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) return;
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

void VertexHelper::AddQuad(const UIVertex (&corners)[4]) {
  int start = currentVertCount();
  for (const auto& v : corners) vertices_.push_back(v);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

}  // namespace engine
