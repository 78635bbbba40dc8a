#include "platform/crowd/CrowdAgentTree.h"

#include <numeric>

namespace engine {

void CrowdAgentTree::Clear() {
  nodes_.clear();
  order_.clear();
  points_.clear();
}

void CrowdAgentTree::Build(const std::vector<CrowdVector>& positions) {
  const int count = static_cast<int>(positions.size());
  nodes_.clear();
  order_.resize(positions.size());
  points_ = positions;
  std::iota(order_.begin(), order_.end(), 0);
  if (count == 0) return;
  nodes_.reserve(static_cast<size_t>(2 * count));
  BuildNode(0, count);
}

int CrowdAgentTree::BuildNode(int begin, int end) {
  const int index = static_cast<int>(nodes_.size());
  nodes_.push_back({});
  Node node{};
  node.begin = begin;
  node.end = end;
  node.left = node.right = -1;
  CrowdVector first = points_[static_cast<size_t>(begin)];
  node.minX = node.maxX = first.x;
  node.minY = node.maxY = first.y;
  for (int i = begin + 1; i < end; ++i) {
    const CrowdVector p = points_[static_cast<size_t>(i)];
    node.minX = std::min(node.minX, p.x);
    node.maxX = std::max(node.maxX, p.x);
    node.minY = std::min(node.minY, p.y);
    node.maxY = std::max(node.maxY, p.y);
  }

  if (end - begin > kLeafSize) {
    // Split the longer side at its middle; a split that leaves one side
    // empty (every point on one value) moves one point over.
    const bool vertical = node.maxX - node.minX > node.maxY - node.minY;
    const float split = 0.5f * (vertical ? node.maxX + node.minX : node.maxY + node.minY);
    auto coord = [vertical](CrowdVector p) { return vertical ? p.x : p.y; };
    int left = begin;
    int right = end;
    while (left < right) {
      while (left < right && coord(points_[static_cast<size_t>(left)]) < split) ++left;
      while (right > left && coord(points_[static_cast<size_t>(right - 1)]) >= split) --right;
      if (left < right) {
        std::swap(points_[static_cast<size_t>(left)], points_[static_cast<size_t>(right - 1)]);
        std::swap(order_[static_cast<size_t>(left)], order_[static_cast<size_t>(right - 1)]);
        ++left;
        --right;
      }
    }
    int middle = left;
    if (middle == begin) ++middle;
    if (middle == end) --middle;
    node.left = BuildNode(begin, middle);
    node.right = BuildNode(middle, end);
  }
  nodes_[static_cast<size_t>(index)] = node;
  return index;
}

}  // namespace engine
