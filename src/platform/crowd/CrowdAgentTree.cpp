#include "platform/crowd/CrowdAgentTree.h"

namespace engine {

void CrowdAgentTree::Clear() {
  nodes_.clear();
  entries_.clear();
  xs_.clear();
  ys_.clear();
  ids_.clear();
  leafOf_.clear();
  builtParts_ = 0;
  wholeSlots_ = 0;
}

void CrowdAgentTree::Dispose() {
  std::vector<Node>().swap(nodes_);
  std::vector<Entry>().swap(entries_);
  std::vector<float>().swap(xs_);
  std::vector<float>().swap(ys_);
  std::vector<int>().swap(ids_);
  std::vector<int>().swap(leafOf_);
  std::vector<Handoff>().swap(handoffs_);
  std::vector<Arrival>().swap(arrivals_);
  std::vector<Progress>().swap(moved_);
  std::vector<Node>().swap(backNodes_);
  std::vector<float>().swap(backXs_);
  std::vector<float>().swap(backYs_);
  builtParts_ = 0;
  wholeSlots_ = 0;
}

void CrowdAgentTree::BuildTree() {
  const int count = PrepareNodes();
  int nextSlot = 1;
  if (count > 0) BuildNode(0, 0, count, nextSlot);
  CopyColumns(0, count);
  builtParts_ = 0;
  wholeSlots_ = count > 0 ? nextSlot : 0;
}

int CrowdAgentTree::PrepareNodes() {
  const int count = static_cast<int>(entries_.size());
  // Every node holds at least one agent, so n agents take at most 2n - 1
  // nodes. They are handed out in build order, so the nodes in use sit
  // together at the front (fewer cache lines for the stepping threads to
  // pass between them); the slots past them are never reached.
  nodes_.resize(static_cast<size_t>(std::max(0, 2 * count - 1)));
  ResizeColumns(static_cast<size_t>(count));
  return count;
}

void CrowdAgentTree::ResizeColumns(size_t count) {
  const size_t columns = count + 3;
  xs_.resize(columns);
  ys_.resize(columns);
  ids_.resize(columns);
  leafOf_.resize(count);
}

void CrowdAgentTree::CopyColumns(int begin, int end) {
  for (int i = begin; i < end; ++i) {
    const Entry& e = entries_[static_cast<size_t>(i)];
    xs_[static_cast<size_t>(i)] = e.point.x;
    ys_[static_cast<size_t>(i)] = e.point.y;
    ids_[static_cast<size_t>(i)] = e.index;
  }
}

int CrowdAgentTree::PrepareParts(int parts) {
  const int count = static_cast<int>(entries_.size());
  if (count == 0) {
    PrepareNodes();
    handoffs_.clear();
    return 0;
  }
  parts = std::clamp(parts, 1, kMaxParts);
  // Parts split down a binary tree no deeper than the halvings of `parts`.
  int depth = 0;
  while ((1 << depth) < parts) ++depth;
  topDepth_ = depth;
  topSlots_ = (2 << depth) - 1;
  nodes_.resize(static_cast<size_t>(topSlots_) + 2 * static_cast<size_t>(count));
  ResizeColumns(static_cast<size_t>(count));
  if (handoffs_.size() != static_cast<size_t>(parts)) handoffs_ = std::vector<Handoff>(static_cast<size_t>(parts));
  if (arrivals_.size() != static_cast<size_t>(topSlots_)) {
    arrivals_ = std::vector<Arrival>(static_cast<size_t>(topSlots_));
  }
  ++partsBuild_;
  builtParts_ = parts;
  for (Handoff& h : handoffs_) h.treeSlot = -1;
  Handoff& root = handoffs_[0];
  root.slot = 0;
  root.begin = 0;
  root.end = count;
  root.span = parts;
  root.state.store(partsBuild_ * 4 + kHanded, std::memory_order_relaxed);
  return parts;
}

void CrowdAgentTree::BuildPart(int part) {
  Handoff& own = handoffs_[static_cast<size_t>(part)];
  const uint64_t handed = partsBuild_ * 4;
  uint64_t state;
  while ((state = own.state.load(std::memory_order_acquire)) < handed) {
#if defined(__SSE2__)
    __builtin_ia32_pause();
#endif
  }
  if (state == handed + kNothing) return;
  int slot = own.slot;
  int begin = own.begin;
  int end = own.end;
  int span = own.span;
  // Split, keep the left half and hand the right one on with its share of
  // the parts, until this part is alone with its subtree.
  while (span > 1 && end - begin >= kSharedSplitAgents) {
    const int middle = SplitNode(slot, begin, end);
    if (middle < 0) break;
    // The parts shared out by the halves' agents, so that each builds (and
    // refits) about as many; but no more to a half than the split nodes'
    // places below it can take.
    const int64_t total = end - begin;
    const int room = 1 << (topDepth_ - (31 - __builtin_clz(static_cast<unsigned>(slot) + 1u)) - 1);
    const int leftSpan =
        std::clamp(static_cast<int>((2 * span * static_cast<int64_t>(middle - begin) + total) / (2 * total)),
                   std::max(1, span - room), std::min(span - 1, room));
    Node& node = nodes_[static_cast<size_t>(slot)];
    node.left = 2 * slot + 1;
    node.right = 2 * slot + 2;
    Handoff& next = handoffs_[static_cast<size_t>(part + leftSpan)];
    next.slot = node.right;
    next.begin = middle;
    next.end = end;
    next.span = span - leftSpan;
    next.state.store(handed + kHanded, std::memory_order_release);
    slot = node.left;
    end = middle;
    span = leftSpan;
  }
  for (int k = 1; k < span; ++k)
    handoffs_[static_cast<size_t>(part + k)].state.store(handed + kNothing, std::memory_order_release);
  int nextSlot = topSlots_ + 2 * begin;
  BuildNode(slot, begin, end, nextSlot);
  CopyColumns(begin, end);
  own.treeSlot = slot;
  own.treeBegin = begin;
  own.treeEnd = end;
  own.treeSlotsEnd = nextSlot;
  JoinAbove(slot, handed, [this](int parent) { JoinChildBoxes(parent); });
}

template <typename Join>
void CrowdAgentTree::JoinAbove(int slot, uint64_t stamp, Join&& join) {
  // Up through the split nodes above (a slot below the root is a split
  // node's child): the first half done only marks its parent, the second
  // joins the parent's boxes, having seen the first's nodes through the
  // mark, and goes on up. The root's join completes the tree.
  while (slot > 0) {
    const int parent = (slot - 1) / 2;
    if (arrivals_[static_cast<size_t>(parent)].build.exchange(stamp, std::memory_order_acq_rel) != stamp) return;
    join(parent);
    slot = parent;
  }
}

void CrowdAgentTree::RefitPart(int part) {
  RefitInto(part, nodes_.data(), xs_.data(), ys_.data(), readPositions_, positionSource_, partsBuild_ * 4);
}

void CrowdAgentTree::PlacesMoved(int begin, int end) {
  auto moved = [this](int part, int places, int of) {
    // The call that brings a part's count to its places has seen, through
    // the count, every other call's positions.
    if (moved_[static_cast<size_t>(part)].places.fetch_add(places, std::memory_order_acq_rel) + places != of) return;
    RefitInto(part, backNodes_.data(), backXs_.data(), backYs_.data(), nullptr, nullptr, aheadStamp_);
  };
  if (begin >= end) return;
  if (builtParts_ == 0) {
    moved(0, end - begin, AgentCount());
    return;
  }
  // The parts hold consecutive places, in the parts' order.
  for (int k = 0; k < builtParts_; ++k) {
    const Handoff& h = handoffs_[static_cast<size_t>(k)];
    if (h.treeSlot < 0 || h.treeEnd <= begin) continue;
    if (h.treeBegin >= end) break;
    moved(k, std::min(end, h.treeEnd) - std::max(begin, h.treeBegin), h.treeEnd - h.treeBegin);
  }
}

void CrowdAgentTree::SwapInRefit() {
  build_ = nextBuild_.fetch_add(1, std::memory_order_relaxed) + 1;
  nodes_.swap(backNodes_);
  xs_.swap(backXs_);
  ys_.swap(backYs_);
}

void CrowdAgentTree::Prefetch(int begin, int end) const {
  if (builtParts_ == 0 || begin >= end) return;
  auto lines = [](const void* from, const void* to) {
    for (const char* at = static_cast<const char*>(from); at < static_cast<const char*>(to); at += 64) {
      __builtin_prefetch(at);
    }
  };
  lines(nodes_.data(), nodes_.data() + topSlots_);
  // The same walk over the parts as PlacesMoved's, written out again: with
  // this loop behind a shared helper taking a lambda, GCC 12 dropped its
  // prefetches altogether.
  for (int k = 0; k < builtParts_; ++k) {
    const Handoff& h = handoffs_[static_cast<size_t>(k)];
    if (h.treeSlot < 0 || h.treeEnd <= begin) continue;
    if (h.treeBegin >= end) break;
    lines(nodes_.data() + topSlots_ + 2 * h.treeBegin, nodes_.data() + h.treeSlotsEnd);
  }
}

void CrowdAgentTree::RefitInto(int part, Node* into, float* xs, float* ys, ReadPositions read, const void* source,
                               uint64_t stamp) {
  if (builtParts_ == 0) {
    // A whole build: every node, children (in later slots) before parents.
    if (read != nullptr) read(source, ids_.data(), xs, ys, 0, AgentCount());
    for (int slot = wholeSlots_ - 1; slot >= 0; --slot) FitNode(slot, into, xs, ys);
    return;
  }
  const Handoff& own = handoffs_[static_cast<size_t>(part)];
  if (own.treeSlot < 0) return;
  if (read != nullptr) read(source, ids_.data(), xs, ys, own.treeBegin, own.treeEnd);
  for (int slot = own.treeSlotsEnd - 1; slot >= topSlots_ + 2 * own.treeBegin; --slot) FitNode(slot, into, xs, ys);
  FitNode(own.treeSlot, into, xs, ys);
  JoinAbove(own.treeSlot, stamp, [&](int parent) { FitNode(parent, into, xs, ys); });
}

void CrowdAgentTree::FitNode(int slot, Node* into, const float* xs, const float* ys) const {
  const Node& shape = nodes_[static_cast<size_t>(slot)];
  Node fitted = shape;
  if (shape.left >= 0) {
    const Node& l = into[shape.left];
    const Node& r = into[shape.right];
    fitted.childMin = Quad{l.minX, l.minY, r.minX, r.minY};
    fitted.childMax = Quad{l.maxX, l.maxY, r.maxX, r.maxY};
    fitted.minX = std::min(l.minX, r.minX);
    fitted.minY = std::min(l.minY, r.minY);
    fitted.maxX = std::max(l.maxX, r.maxX);
    fitted.maxY = std::max(l.maxY, r.maxY);
  } else {
    float minX = xs[shape.begin], maxX = minX, minY = ys[shape.begin], maxY = minY;
    for (int i = shape.begin + 1; i < shape.end; ++i) {
      minX = std::min(minX, xs[i]);
      maxX = std::max(maxX, xs[i]);
      minY = std::min(minY, ys[i]);
      maxY = std::max(maxY, ys[i]);
    }
    fitted.minX = minX;
    fitted.maxX = maxX;
    fitted.minY = minY;
    fitted.maxY = maxY;
  }
  into[slot] = fitted;
}

void CrowdAgentTree::JoinChildBoxes(int slot) {
  Node& node = nodes_[static_cast<size_t>(slot)];
  const Node& l = nodes_[static_cast<size_t>(node.left)];
  const Node& r = nodes_[static_cast<size_t>(node.right)];
  node.childMin = Quad{l.minX, l.minY, r.minX, r.minY};
  node.childMax = Quad{l.maxX, l.maxY, r.maxX, r.maxY};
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
    std::fill(leafOf_.begin() + begin, leafOf_.begin() + end, slot);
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

void CrowdAgentTree::BuildNode(int slot, int begin, int end, int& nextSlot) {
  const int middle = SplitNode(slot, begin, end);
  if (middle < 0) return;
  // The two children take the next two free slots, side by side; each
  // subtree's nodes follow on from there.
  const int left = nextSlot;
  const int right = nextSlot + 1;
  nextSlot += 2;
  nodes_[static_cast<size_t>(slot)].left = left;
  nodes_[static_cast<size_t>(slot)].right = right;
  BuildNode(left, begin, middle, nextSlot);
  BuildNode(right, middle, end, nextSlot);
  JoinChildBoxes(slot);
}

template <int Groups>
void CrowdAgentTree::CountNearer(const float* dists, Quad (&d)[Groups], IntQuad (&nearer)[Groups], IntQuad* same) {
  for (int g = 0; g < Groups; ++g) {
    // From single floats: the candidates were just written one at a time,
    // and a four-wide read would wait for those writes to land.
    const float* group = dists + 4 * g;
    d[g] = Quad{group[0], group[1], group[2], group[3]};
    nearer[g] = IntQuad{};
    if (same) same[g] = IntQuad{};
  }
  // No jumps on the data.
  for (int j = 0; j < 4 * Groups; ++j) {
    const float dj = dists[j];
    const Quad b = {dj, dj, dj, dj};
    for (int g = 0; g < Groups; ++g) {
      nearer[g] -= b < d[g];
      if (same) same[g] -= b == d[g];
    }
  }
}

template <int Groups>
bool CrowdAgentTree::RankUnique(float* dists, const int* ids, int count, int keep, std::pair<float, int>* out) {
  constexpr int kPlaces = 4 * Groups;
  if (count > kPlaces) return false;
  const float nan = __builtin_nanf("");
  const Quad padding = {nan, nan, nan, nan};
  for (int g = 0; g < Groups; ++g) __builtin_memcpy(dists + count + 4 * g, &padding, sizeof padding);
  // Every place against every other (the padding is never nearer nor the
  // same).
  Quad d[Groups];
  IntQuad nearer[Groups];
  IntQuad same[Groups];
  CountNearer<Groups>(dists, d, nearer, same);
  const IntQuad countQuad = {count, count, count, count};
  const IntQuad keepQuad = {keep, keep, keep, keep};
  const IntQuad one = {1, 1, 1, 1};
  IntQuad tied = {};
  IntQuad place[Groups];
  for (int g = 0; g < Groups; ++g) {
    const IntQuad candidate = IntQuad{4 * g, 4 * g + 1, 4 * g + 2, 4 * g + 3} < countQuad;
    const IntQuad kept = candidate & (nearer[g] < keepQuad);
    tied |= kept & (same[g] > one);
    // A kept candidate goes to its rank; the rest to the scratch place.
    place[g] = (kept & nearer[g]) | (~kept & keepQuad);
  }
  if ((tied[0] | tied[1] | tied[2] | tied[3]) != 0) return false;
  for (int g = 0; g < Groups; ++g) {
    for (int k = 0; k < 4; ++k) out[place[g][k]] = {float{d[g][k]}, ids[4 * g + k]};
  }
  return true;
}

template <int Groups>
float CrowdAgentTree::BoundOfNearest(const float* sample, int keep) {
  // How many of the sample are nearer than each of them: those with fewer
  // than `keep` nearer are at least `keep` agents, so the farthest of them
  // is no nearer than the keep-th nearest of all.
  Quad d[Groups];
  IntQuad nearer[Groups];
  CountNearer<Groups>(sample, d, nearer, nullptr);
  const IntQuad keepQuad = {keep, keep, keep, keep};
  Quad bound = {};
  for (int g = 0; g < Groups; ++g) {
    const IntQuad among = nearer[g] < keepQuad;
    const Quad counted = reinterpret_cast<Quad>(among & reinterpret_cast<IntQuad>(d[g]));  // else 0
    bound = bound < counted ? counted : bound;
  }
  return std::max(std::max(bound[0], bound[1]), std::max(bound[2], bound[3]));
}

int CrowdAgentTree::CutAbove(float* dists, int* ids, int count, float cut) {
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const float distSq = dists[i];
    const int id = ids[i];
    dists[n] = distSq;
    ids[n] = id;
    n += static_cast<int>(distSq <= cut);
  }
  return n;
}

int CrowdAgentTree::CutToNearest(float* dists, int* ids, int count, int keep) {
  return CutAbove(dists, ids, count, BoundOfNearest<4>(dists, keep));
}

int CrowdAgentTree::CutByLanes(float* dists, int* ids, int count, int keep) {
  // Place i falls to lane i % 4. Each lane keeps its three nearest, sorted,
  // by inserting each group of four: twelve different candidates, since
  // each lane has at least four (the count is above 16), whose bound is
  // mostly close to the keep-th nearest of all. The padding past the
  // count is infinite, so never kept.
  const float inf = __builtin_inff();
  for (int k = 0; k < 3; ++k) dists[count + k] = inf;
  Quad nearest[3] = {{inf, inf, inf, inf}, {inf, inf, inf, inf}, {inf, inf, inf, inf}};
  for (int i = 0; i < count; i += 4) {
    // From single floats: they were just written one at a time, and a
    // four-wide read would wait for those writes to land.
    Quad x = {dists[i], dists[i + 1], dists[i + 2], dists[i + 3]};
    for (Quad& kept : nearest) OrderLanes(kept, x);
  }
  float sample[12];
  __builtin_memcpy(sample, nearest, sizeof sample);
  return CutAbove(dists, ids, count, BoundOfNearest<3>(sample, keep));
}

void CrowdAgentTree::GatherNear(int leafSlot, float rangeSq, Candidates& scratch) const {
  scratch.nearLeaf = leafSlot;
  scratch.nearRangeSq = rangeSq;
  scratch.nearBuild = build_;
  scratch.nearCount = -1;
  if (scratch.nearX.size() < kNearbyRoom) {
    scratch.nearX.resize(kNearbyRoom);
    scratch.nearY.resize(kNearbyRoom);
    scratch.nearIndex.resize(kNearbyRoom);
  }
  float* nearX = scratch.nearX.data();
  float* nearY = scratch.nearY.data();
  int* nearIndex = scratch.nearIndex.data();
  const Node& leaf = nodes_[static_cast<size_t>(leafSlot)];
  const Quad low = {leaf.minX, leaf.minY, leaf.minX, leaf.minY};
  const Quad high = {leaf.maxX, leaf.maxY, leaf.maxX, leaf.maxY};
  const Quad minX = {leaf.minX, leaf.minX, leaf.minX, leaf.minX};
  const Quad maxX = {leaf.maxX, leaf.maxX, leaf.maxX, leaf.maxX};
  const Quad minY = {leaf.minY, leaf.minY, leaf.minY, leaf.minY};
  const Quad maxY = {leaf.maxY, leaf.maxY, leaf.maxY, leaf.maxY};
  int pending[kQueryStack];
  int waiting = 0;
  int current = 0;
  int n = 0;
  for (;;) {
    const Node& node = nodes_[static_cast<size_t>(current)];
    if (node.left < 0) {
      for (int i = node.begin; i < node.end; i += 4) {
        Quad x;
        Quad y;
        IntQuad id;
        __builtin_memcpy(&x, xs_.data() + i, sizeof x);
        __builtin_memcpy(&y, ys_.data() + i, sizeof y);
        __builtin_memcpy(&id, ids_.data() + i, sizeof id);
        const Quad gapX = ZeroOrMore(minX - x) + ZeroOrMore(x - maxX);
        const Quad gapY = ZeroOrMore(minY - y) + ZeroOrMore(y - maxY);
        const unsigned lanes = LanesBelow(gapX * gapX + gapY * gapY, rangeSq) & LanesInLeaf(node, i);
        for (int k = 0; k < 4; ++k) {
          nearX[n] = x[k];
          nearY[n] = y[k];
          nearIndex[n] = id[k];
          n += static_cast<int>((lanes >> k) & 1u);
        }
        if (n > kNearbyAgents) return;
      }
    } else {
      // Past the stack (many agents on one spot) the tree's search serves.
      if (waiting == kQueryStack) return;
      const Quad gap = ChildBoxGapSq(node, low, high);
      const bool left = gap[0] < rangeSq;
      const bool right = gap[1] < rangeSq;
      if (left || right) {
        if (left && right) pending[waiting++] = node.right;
        current = left ? node.left : node.right;
        continue;
      }
    }
    if (waiting == 0) break;
    current = pending[--waiting];
  }
  // Padding that no search counts.
  const float nan = __builtin_nanf("");
  for (int k = 0; k < 3; ++k) {
    nearX[n + k] = nan;
    nearY[n + k] = nan;
    nearIndex[n + k] = -1;
  }
  scratch.nearCount = n;
}

int CrowdAgentTree::NearestAt(int place, float rangeSq, int keep, Candidates& scratch,
                              std::pair<float, int>* out) const {
  if (keep <= 0) return 0;
  const size_t at = static_cast<size_t>(place);
  const CrowdVector point = {xs_[at], ys_[at]};
  const int self = ids_[at];
  const int leaf = leafOf_[at];
  if (scratch.nearBuild != build_ || scratch.nearLeaf != leaf || !(rangeSq <= scratch.nearRangeSq)) {
    GatherNear(leaf, rangeSq, scratch);
  }
  if (scratch.nearCount < 0) return Nearest(point, rangeSq, self, keep, scratch, out);
  if (scratch.distSq.size() < kNearbyRoom) {
    scratch.distSq.resize(kNearbyRoom);
    scratch.index.resize(kNearbyRoom);
  }
  float* dists = scratch.distSq.data();
  int* ids = scratch.index.data();
  const float* nearX = scratch.nearX.data();
  const float* nearY = scratch.nearY.data();
  const int* nearIndex = scratch.nearIndex.data();
  // The squared distances by the tree's leaf scans' formula, so that the
  // list is the same to the bit.
  const Quad px = {point.x, point.x, point.x, point.x};
  const Quad py = {point.y, point.y, point.y, point.y};
  const IntQuad selfQuad = {self, self, self, self};
  const int nearCount = scratch.nearCount;  // in a register past the stores below
  int n = 0;
  for (int i = 0; i < nearCount; i += 4) {
    IntQuad id;
    __builtin_memcpy(&id, nearIndex + i, sizeof id);
    const Quad distSq = DistSqAt(nearX + i, nearY + i, px, py);
    n = AppendLanes(LanesBelow(distSq, rangeSq) & ~LanesEqual(id, selfQuad), distSq, nearIndex + i, dists, ids, n);
  }
  // With no two at the same distance among those kept, nor the last kept
  // as near as one left out, the nearest first is the only order; else the
  // visit order decides, which only the tree's search knows.
  bool ranked;
  if (n <= 8) {
    ranked = RankUnique<2>(dists, ids, n, keep, out);
  } else {
    // More than 16 (a crowded spot): first cut down to those no farther than
    // the keep-th nearest of a sample, which leaves every one that can be
    // kept and any left out as near as the last kept. The sample is first
    // each lane's three nearest (with many candidates), then, while more
    // than 16 are left and the last cut took some away, the first 16.
    if (keep <= 16) {
      if (keep <= 12 && n > kLaneCutCandidates) n = CutByLanes(dists, ids, n, keep);
      for (int before = n + 1; n > 16 && n < before;) {
        before = n;
        n = CutToNearest(dists, ids, n, keep);
      }
    }
    ranked = RankUnique<4>(dists, ids, n, keep, out);
  }
  if (!ranked) return Nearest(point, rangeSq, self, keep, scratch, out);
  return std::min(n, keep);
}

}  // namespace engine
