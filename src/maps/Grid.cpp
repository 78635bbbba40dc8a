// Cell lookups and neighbour rings of the path grid.
#include "maps/Grid.h"

#include <cmath>

#include "battle/ReleaseManager.h"
#include "maps/MapCreator.h"

// Rebuilds the node array for a new room. Node pointers and parent links taken before this call
// must not be used after it, because both the grid nodes and the strays are replaced.
void Grid::Init(const RoomGrid<int>& list) {
  w = list.width();
  h = list.height();
  strays_.clear();
  grid.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), NodeItem{});
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      NodeItem& n = At(x, y);
      n = NodeItem(list.At(x, y) > 0, x, y);
      // The same x-major order as At uses: with h = 21, cell (2, 3) has index 2 * 21 + 3 = 45.
      n.index = x * h + y;
    }
  }
}

// strays_ is a deque because adding at its end leaves pointers to earlier nodes valid; a vector
// could move them while a search still holds them.
Grid::NodeItem* Grid::NewNode(bool wall, int x, int y) {
  strays_.emplace_back(wall, x, y);
  return &strays_.back();
}

Grid::NodeItem* Grid::getItem(engine::Vector3 p) {
  if (MapCreator* mc = ReleaseManager::CurrentMap()) {
    const Cell c = mc->GetRoomXY(p);
    // GetRoomXY clamps to the builder's own room size, so the stray node is handed out only when
    // this grid is smaller than that room.
    return Inside(c.x, c.y) ? &At(c.x, c.y) : NewNode(false, 5, 0);
  }
  // Without a map builder the position cannot be converted, and each lookup gives cell (5, 0), the
  // grid's own node if it has one.
  return w > 5 && h > 0 ? &At(5, 0) : NewNode(false, 5, 0);
}

// The stray node does not carry the x and y asked for; it reads as cell (5, 0) with index -1.
Grid::NodeItem* Grid::getItem(int x, int y) { return Inside(x, y) ? &At(x, y) : NewNode(false, 5, 0); }

void Grid::getNeibourhood(const NodeItem& node, int len, std::vector<NodeItem*>& out) {
  out.clear();
  for (int i = -len; i <= len; ++i) {
    for (int j = -len; j <= len; ++j) {
      // Keeps only the rim of the square: len 1 gives up to 8 cells, len 2 up to 16, and len 0 the
      // node itself. Cells outside the grid are left out.
      if (std::abs(i) != len && std::abs(j) != len) continue;
      const int cx = node.x + i, cy = node.y + j;
      if (Inside(cx, cy)) out.push_back(&At(cx, cy));
    }
  }
}

std::vector<Grid::NodeItem*> Grid::getNeibourhood(const NodeItem& node, int len) {
  std::vector<NodeItem*> out;
  getNeibourhood(node, len, out);
  return out;
}

std::vector<Grid::NodeItem*> Grid::getNeibourhoodDis(const NodeItem& node, int len) {
  std::vector<NodeItem*> out;
  for (int i = -len; i <= len; ++i) {
    for (int j = -len; j <= len; ++j) {
      const double d = std::sqrt(static_cast<double>(i * i + j * j));
      // A round ring: len 2 accepts distances between 1.5 and 2.5, so (2, 0) and (2, 1) count but
      // the corner (2, 2), at 2.83, does not. That makes 12 cells away from the borders.
      if (!(d > len - 0.5 && d < len + 0.5)) continue;
      // i is subtracted, so cells come out with x descending. The ring is symmetric and the set is
      // the same, but code that takes the first match depends on this order.
      const int cx = node.x - i, cy = node.y + j;
      if (Inside(cx, cy)) out.push_back(&At(cx, cy));
    }
  }
  return out;
}
