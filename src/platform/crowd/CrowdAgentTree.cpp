#include "platform/crowd/CrowdAgentTree.h"

namespace engine {

void CrowdAgentTree::Clear() {
  nodes_.clear();
  entries_.clear();
}

void CrowdAgentTree::Dispose() {
  std::vector<Node>().swap(nodes_);
  std::vector<Entry>().swap(entries_);
}

void CrowdAgentTree::BuildTree() {
  const int count = static_cast<int>(entries_.size());
  // Every node holds at least one agent, so a subtree over n agents takes at
  // most 2n - 1 nodes; each half gets a fixed block of slots. The slots a
  // smaller tree leaves unused are never reached from the root.
  nodes_.resize(static_cast<size_t>(std::max(0, 2 * count - 1)));
  if (count > 0) BuildNode(0, 0, count);
}

template <bool Vertical>
int CrowdAgentTree::Partition(int begin, int end, float split) {
  Entry* entries = entries_.data();
  auto coord = [](const Entry& e) { return Vertical ? e.point.x : e.point.y; };
  int left = begin;
  int right = end;
  while (left < right) {
    while (left < right && coord(entries[left]) < split) ++left;
    while (right > left && coord(entries[right - 1]) >= split) --right;
    if (left < right) {
      std::swap(entries[left], entries[right - 1]);
      ++left;
      --right;
    }
  }
  return left;
}

int CrowdAgentTree::SplitNode(int slot, int begin, int end) {
  Node node{};
  node.begin = begin;
  node.end = end;
  node.left = node.right = -1;
  // The box: x and y side by side in one pair, and four running boxes over
  // every fourth entry, so that the min/max chains do not wait on each
  // other; then joined. All start at the first entry, as a single running
  // box would; min and max do not depend on the order they see the values
  // in (a NaN is passed over the same way), so the box is the one a single
  // pass gives.
  using Pair = float __attribute__((vector_size(8)));
  auto pairMin = [](Pair a, Pair b) -> Pair { return b < a ? b : a; };  // std::min, lane by lane
  auto pairMax = [](Pair a, Pair b) -> Pair { return a < b ? b : a; };  // std::max, lane by lane
  const Entry* entries = entries_.data();
  auto pairAt = [entries](int i) { return Pair{entries[i].point.x, entries[i].point.y}; };
  const Pair first = pairAt(begin);
  Pair lo[4] = {first, first, first, first};
  Pair hi[4] = {first, first, first, first};
  int i = begin + 1;
  for (; i + 4 <= end; i += 4) {
    for (int k = 0; k < 4; ++k) {
      const Pair p = pairAt(i + k);
      lo[k] = pairMin(lo[k], p);
      hi[k] = pairMax(hi[k], p);
    }
  }
  for (int k = 0; i < end; ++i, ++k) {
    const Pair p = pairAt(i);
    lo[k] = pairMin(lo[k], p);
    hi[k] = pairMax(hi[k], p);
  }
  const Pair low = pairMin(pairMin(lo[0], lo[1]), pairMin(lo[2], lo[3]));
  const Pair high = pairMax(pairMax(hi[0], hi[1]), pairMax(hi[2], hi[3]));
  node.minX = low[0];
  node.minY = low[1];
  node.maxX = high[0];
  node.maxY = high[1];
  if (end - begin <= kLeafSize) {
    nodes_[static_cast<size_t>(slot)] = node;
    return -1;
  }

  // Split the longer side at its middle; a split that leaves one side
  // empty (every point on one value) moves one point over.
  const bool vertical = node.maxX - node.minX > node.maxY - node.minY;
  const float split = 0.5f * (vertical ? node.maxX + node.minX : node.maxY + node.minY);
  int middle = vertical ? Partition<true>(begin, end, split) : Partition<false>(begin, end, split);
  if (middle == begin) ++middle;
  if (middle == end) --middle;
  node.left = slot + 1;
  node.right = slot + 2 * (middle - begin);
  nodes_[static_cast<size_t>(slot)] = node;
  return middle;
}

void CrowdAgentTree::BuildNode(int slot, int begin, int end) {
  const int middle = SplitNode(slot, begin, end);
  if (middle < 0) return;
  BuildNode(slot + 1, begin, middle);
  BuildNode(slot + 2 * (middle - begin), middle, end);
}

}  // namespace engine
