#include "platform/crowd/CrowdAgentTree.h"

namespace engine {

void CrowdAgentTree::Clear() {
  nodes_.clear();
  entries_.clear();
  xs_.clear();
  ys_.clear();
  ids_.clear();
}

void CrowdAgentTree::Dispose() {
  std::vector<Node>().swap(nodes_);
  std::vector<Entry>().swap(entries_);
  std::vector<float>().swap(xs_);
  std::vector<float>().swap(ys_);
  std::vector<int>().swap(ids_);
}

void CrowdAgentTree::BuildTree() {
  const int count = static_cast<int>(entries_.size());
  // Every node holds at least one agent, so n agents take at most 2n - 1
  // nodes. They are handed out in build order, so the nodes in use sit
  // together at the front (fewer cache lines for the stepping threads to
  // pass between them); the slots past them are never reached.
  nodes_.resize(static_cast<size_t>(std::max(0, 2 * count - 1)));
  usedSlots_ = 1;
  if (count > 0) BuildNode(0, 0, count);
  const size_t columns = static_cast<size_t>(count) + 3;
  xs_.resize(columns);
  ys_.resize(columns);
  ids_.resize(columns);
  for (int i = 0; i < count; ++i) {
    const Entry& e = entries_[static_cast<size_t>(i)];
    xs_[static_cast<size_t>(i)] = e.point.x;
    ys_[static_cast<size_t>(i)] = e.point.y;
    ids_[static_cast<size_t>(i)] = e.index;
  }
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
  nodes_[static_cast<size_t>(slot)] = node;
  return middle;
}

void CrowdAgentTree::BuildNode(int slot, int begin, int end) {
  const int middle = SplitNode(slot, begin, end);
  if (middle < 0) return;
  // The two children take the next two free slots, side by side; each
  // subtree's nodes follow on from there.
  const int left = usedSlots_;
  const int right = usedSlots_ + 1;
  usedSlots_ += 2;
  nodes_[static_cast<size_t>(slot)].left = left;
  nodes_[static_cast<size_t>(slot)].right = right;
  BuildNode(left, begin, middle);
  BuildNode(right, middle, end);
  Node& node = nodes_[static_cast<size_t>(slot)];
  const Node& l = nodes_[static_cast<size_t>(left)];
  const Node& r = nodes_[static_cast<size_t>(right)];
  node.childMin = Quad{l.minX, l.minY, r.minX, r.minY};
  node.childMax = Quad{l.maxX, l.maxY, r.maxX, r.maxY};
}

}  // namespace engine
