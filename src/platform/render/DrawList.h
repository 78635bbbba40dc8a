// One frame's drawing as plain data, in window pixels (y down): filled
// polygons, circles, polylines, dots and textured quads, each with its
// sorting key. The scene gatherer fills it from renderers and debug shapes;
// the SDL2 backend rasterises it. Points of all items share one array, so a
// frame costs no allocation once the arrays have grown.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/render/Texture.h"

namespace engine {

enum class DrawKind : std::uint8_t { Polygon, Circle, Polyline, Dots, Sprite };

struct DrawItem {
  DrawKind kind = DrawKind::Polygon;
  int layerValue = 0;  // position of the sorting layer
  int order = 0;       // sorting order within the layer
  int sequence = 0;    // submission order, the last tie-break
  Color color;
  int first = 0;  // index of the first point in DrawList::points
  int count = 0;
  float size = 1;                          // circle radius, line width or dot size, in pixels
  std::shared_ptr<const Texture> texture;  // sprites only; null draws the colour
  Rect uv{0, 0, 1, 1};                     // sprites only: the part of the texture (0..1, v up)
};

class DrawList {
 public:
  void Clear();
  // Starts an item; add its points with Point() right after.
  DrawItem& Begin(DrawKind kind, int layerValue, int order, Color color, float size = 1);
  void Point(Vector2 p);
  // Gives every item from `first` on the colour (a redraw with another
  // material).
  void Recolor(size_t first, Color color);
  // Stable order: layer, then sorting order, then submission.
  void Sort();

  const std::vector<DrawItem>& items() const { return items_; }
  const std::vector<Vector2>& points() const { return points_; }
  const Vector2* PointsOf(const DrawItem& item) const { return points_.data() + item.first; }

 private:
  std::vector<DrawItem> items_;
  std::vector<Vector2> points_;
};

}  // namespace engine
