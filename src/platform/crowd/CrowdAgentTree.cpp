#include "platform/crowd/CrowdAgentTree.h"

#include "platform/jobs/Jobs.h"

namespace engine {

void CrowdAgentTree::Clear() {
  nodes_.clear();
  order_.clear();
  points_.clear();
}

void CrowdAgentTree::Dispose() {
  std::vector<Node>().swap(nodes_);
  std::vector<int>().swap(order_);
  std::vector<CrowdVector>().swap(points_);
}

void CrowdAgentTree::BuildTree(bool parallel) {
  const int count = static_cast<int>(points_.size());
  // Every node holds at least one agent, so a subtree over n agents takes at
  // most 2n - 1 nodes: each half gets a fixed block of slots, and the halves
  // can be built at once without counting each other's nodes. The slots a
  // smaller tree leaves unused are never reached from the root.
  nodes_.resize(static_cast<size_t>(std::max(0, 2 * count - 1)));
  if (count > 0) BuildNode(0, 0, count, parallel);
}

void CrowdAgentTree::BuildNode(int slot, int begin, int end, bool parallel) {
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
  if (end - begin <= kLeafSize) {
    nodes_[static_cast<size_t>(slot)] = node;
    return;
  }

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
  node.left = slot + 1;
  node.right = slot + 2 * (middle - begin);
  nodes_[static_cast<size_t>(slot)] = node;

  if (parallel && end - begin >= kParallelBuildSize) {
    // The tasks capture two pointers only, which std::function keeps without
    // a heap allocation.
    struct Half {
      int slot, begin, end;
    };
    const Half halves[2] = {{node.left, begin, middle}, {node.right, middle, end}};
    Jobs::Invoke([this, &halves] { BuildNode(halves[0].slot, halves[0].begin, halves[0].end, true); },
                 [this, &halves] { BuildNode(halves[1].slot, halves[1].begin, halves[1].end, true); });
  } else {
    BuildNode(node.left, begin, middle, parallel);
    BuildNode(node.right, middle, end, parallel);
  }
}

}  // namespace engine
