/*
 * Builds items whose points lie in one shared array, each item holding its first index and count.
 * Sorting moves items but not points, so the indices stay valid.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Clear() {
  items_.clear();
  points_.clear();
}

DrawItem& DrawList::Begin(DrawKind kind, int layerValue, int order, Color color, float size) {
  DrawItem item;
  item.kind = kind;
  item.layerValue = layerValue;
  item.order = order;
  item.sequence = static_cast<int>(items_.size());
  item.color = color;
  item.first = static_cast<int>(points_.size());
  item.size = size;
  items_.push_back(std::move(item));
  return items_.back();
}

// Counts towards the newest item, so an item must have been begun, and its points must be added
// before the next Begin or Sort.
void DrawList::Point(Vector2 p) {
  points_.push_back(p);
  ++items_.back().count;
}

void DrawList::Sort() {
  std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layerValue != b.layerValue) return a.layerValue < b.layerValue;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
}

void DrawList::Recolor(size_t first, Color color) {
  for (size_t i = first; i < items_.size(); ++i) items_[i].color = color;
}

}  // namespace engine
