// The mesh a widget hands to drawing: vertices (position in the widget's own
// rectangle space, colour, texture coordinates, which texture) and triangles.
// Mesh effects (outline, shadow, gradient) edit it between the widget's fill
// and the draw.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/MathTypes.h"

namespace engine {

// What a vertex samples: nothing (flat colour), a sprite's texture file, or a
// run of text rendered white (tinted by the vertex colour).
struct UITexture {
  enum class Kind { None, Sprite, TextRun };
  Kind kind = Kind::None;
  std::string key;  // texture file path, or the UTF-8 text of the run
  int fontSize = 0;
  bool operator==(const UITexture&) const = default;
};

struct UIVertex {
  Vector3 position;
  Color color;
  Vector2 uv;
  int texture = 0;  // index into VertexHelper::textures()
};

class VertexHelper {
 public:
  VertexHelper() { textures_.push_back({}); }

  void Clear();
  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }

  // Index of `texture` in this mesh, added on first use. 0 is "no texture".
  int AddTexture(const UITexture& texture);
  void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
  void AddVert(Vector3 position, Color color, Vector2 uv, int texture = 0) {
    vertices_.push_back({position, color, uv, texture});
  }
  void AddTriangle(int a, int b, int c);
  // Four corners in order lower-left, upper-left, upper-right, lower-right.
  void AddQuad(const UIVertex (&corners)[4]);

  UIVertex& vertex(int i) { return vertices_[static_cast<size_t>(i)]; }
  const UIVertex& vertex(int i) const { return vertices_[static_cast<size_t>(i)]; }
  std::vector<UIVertex>& vertices() { return vertices_; }
  const std::vector<UIVertex>& vertices() const { return vertices_; }
  std::vector<int>& indices() { return indices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<UITexture>& textures() const { return textures_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
  std::vector<UITexture> textures_;
};

}  // namespace engine
