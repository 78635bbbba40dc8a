// A k-d tree over the agents' positions, rebuilt every step, that visits the
// agents near a point nearest-box first and lets the visitor shrink the
// search range as it fills its neighbour list.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/crowd/CrowdVector.h"

namespace engine {

class CrowdAgentTree {
 public:
  // Rebuilds the tree over `count` agents, agent i at positionOf(i); the
  // queries answer these indices.
  template <typename PositionOf>
  void Build(int count, PositionOf&& positionOf) {
    FillEntries(count, positionOf);
    BuildTree();
  }
  // The same tree built in parts, for sharing the work between threads:
  // StartInParts places the agents and answers how many parts there are (at
  // most `parts`, at least 1 for any agents); then BuildPart(k) for every
  // part. Part 0 splits the top of the tree and hands each half on to a
  // higher part, which splits its own further, until a part builds its
  // subtree alone; so part k may wait for a lower part, and the parts must
  // run on threads that start them lowest first (all on one thread in
  // order, or each on its own thread). The part that finishes last under a
  // split node completes that node, so the tree is whole, for queries, once
  // every part has returned.
  template <typename PositionOf>
  int StartInParts(int count, PositionOf&& positionOf, int parts) {
    FillEntries(count, positionOf);
    return PrepareParts(parts);
  }
  void BuildPart(int part);
  void Clear();
  // Clear, and frees the storage.
  void Dispose();

  // Calls visit(index, distSq, rangeSq) for agents whose squared distance to
  // `point` is below `rangeSq`; the visitor may lower `rangeSq` (passed by
  // reference) to prune the rest.
  // Visit order depends only on the positions, never on threads.
  template <typename Visit>
  void Query(CrowdVector point, float& rangeSq, Visit&& visit) const {
    if (nodes_.empty()) return;
    // Depth first without recursion: the farther child of each node waits on
    // a stack with its box distance and is entered, once the nearer one is
    // done, only if still within the (maybe lowered) range. A tree deeper
    // than the stack (many agents on one spot) goes on by recursion there,
    // which visits in the same order.
    struct Pending {
      int node;
      float distSq;
    };
    Pending pending[kQueryStack];
    int waiting = 0;
    int current = 0;
    const Quad at = {point.x, point.y, point.x, point.y};
    for (;;) {
      const Node& node = nodes_[static_cast<size_t>(current)];
      if (node.left < 0) {
        VisitLeaf(node, point, rangeSq, visit);
      } else if (waiting == kQueryStack) {
        QueryNode(current, point, rangeSq, visit);
      } else {
        const Quad dist = ChildBoxDistSq(node, at);
        const float distLeft = dist[0];
        const float distRight = dist[1];
        const bool leftFirst = distLeft < distRight;
        const float distNear = leftFirst ? distLeft : distRight;
        if (distNear < rangeSq) {
          pending[waiting++] = {leftFirst ? node.right : node.left, leftFirst ? distRight : distLeft};
          current = leftFirst ? node.left : node.right;
          continue;
        }
      }
      do {
        if (waiting == 0) return;
        --waiting;
      } while (!(pending[waiting].distSq < rangeSq));
      current = pending[waiting].node;
    }
  }

 private:
  static constexpr int kLeafSize = 10;
  // Subtrees a query keeps waiting without recursion: enough for any tree of
  // spread-out agents.
  static constexpr int kQueryStack = 48;
  // Four floats handled side by side (the two children's x and y).
  using Quad = float __attribute__((vector_size(16)));
  struct Node {
    // An inner node keeps its children's boxes, (left x, left y, right x,
    // right y), so that a query reads one node to choose between them.
    Quad childMin;
    Quad childMax;
    float minX, maxX, minY, maxY;
    int begin, end;   // range of entries_
    int left, right;  // child nodes; -1 for a leaf
  };
  // An agent's index and position, kept together in tree order.
  struct Entry {
    CrowdVector point;
    int index;
  };

  template <typename PositionOf>
  void FillEntries(int count, PositionOf& positionOf) {
    const size_t size = static_cast<size_t>(std::max(0, count));
    entries_.resize(size);
    for (int i = 0; i < count; ++i) entries_[static_cast<size_t>(i)] = {positionOf(i), i};
  }
  void BuildTree();
  // Sizes the node and column storage for entries_; answers the count.
  int PrepareNodes();
  void CopyColumns(int begin, int end);
  int PrepareParts(int parts);
  // Writes an inner node's copy of its children's boxes.
  void JoinChildBoxes(int slot);
  // Writes the node over entries_[begin, end) at nodes_[slot] and splits its
  // agents; answers where the right half starts, or -1 for a leaf (the
  // caller places the children).
  int SplitNode(int slot, int begin, int end);
  // Builds the subtree over entries_[begin, end) at nodes_[slot], all on
  // this thread, its other nodes in the slots from nextSlot on.
  void BuildNode(int slot, int begin, int end, int& nextSlot);
  // Splits entries_[begin, end) at `split` on x (vertical) or y: those below
  // it to the front. Answers where the back part starts.
  template <bool Vertical>
  int Partition(int begin, int end, float split);

  // The squared distance from `at` (x, y, x, y) to the left child's box in
  // lane 0 and to the right child's in lane 1; per box, the sum of the
  // squared gaps on x and y, each gap max(0, min - p) + max(0, p - max).
  static Quad ChildBoxDistSq(const Node& n, Quad at) {
    const Quad below = n.childMin - at;
    const Quad above = at - n.childMax;
    const Quad gap = ZeroOrMore(below) + ZeroOrMore(above);
    const Quad sq = gap * gap;
    // x + y of each box: lanes 0 and 2 after adding the pairs' swapped copy.
    const Quad sums = sq + __builtin_shufflevector(sq, sq, 1, 0, 3, 2);
    return Quad{sums[0], sums[2], 0.0f, 0.0f};
  }
  // std::max(0.0f, v) lane by lane: v where 0 < v, else 0 (a NaN gives 0).
  static Quad ZeroOrMore(Quad v) {
#if defined(__SSE__)
    return __builtin_ia32_maxps(v, Quad{});
#else
    const Quad zero = {};
    return (zero < v) ? v : zero;
#endif
  }

  // Bit k set when lane k of `distSq` is below `rangeSq`.
  static unsigned LanesBelow(Quad distSq, float rangeSq) {
    const Quad range = {rangeSq, rangeSq, rangeSq, rangeSq};
#if defined(__SSE__)
    return static_cast<unsigned>(__builtin_ia32_movmskps(distSq < range ? Quad{-1.0f, -1.0f, -1.0f, -1.0f} : Quad{}));
#else
    unsigned mask = 0;
    for (int k = 0; k < 4; ++k) mask |= (distSq[k] < range[k] ? 1u : 0u) << k;
    return mask;
#endif
  }

  // The leaf's agents, four at a time from the position columns; an agent
  // is visited only if still within the range as it stands when its turn
  // comes (an earlier visit may have lowered it).
  template <typename Visit>
  void VisitLeaf(const Node& leaf, CrowdVector p, float& rangeSq, Visit& visit) const {
    const float* xs = xs_.data();
    const float* ys = ys_.data();
    const int* ids = ids_.data();
    const Quad px = {p.x, p.x, p.x, p.x};
    const Quad py = {p.y, p.y, p.y, p.y};
    for (int i = leaf.begin; i < leaf.end; i += 4) {
      Quad x;
      Quad y;
      __builtin_memcpy(&x, xs + i, sizeof x);
      __builtin_memcpy(&y, ys + i, sizeof y);
      const Quad dx = x - px;
      const Quad dy = y - py;
      const Quad distSq = dx * dx + dy * dy;
      unsigned lanes = LanesBelow(distSq, rangeSq);
      const int left = leaf.end - i;
      if (left < 4) lanes &= (1u << left) - 1u;
      while (lanes != 0) {
        const int k = __builtin_ctz(lanes);
        lanes &= lanes - 1u;
        if (distSq[k] < rangeSq) visit(ids[i + k], distSq[k], rangeSq);
      }
    }
  }

  // The recursive form of Query, for the part of a deep tree the stack does
  // not hold.
  template <typename Visit>
  void QueryNode(int nodeIndex, CrowdVector p, float& rangeSq, Visit& visit) const {
    const Node& node = nodes_[static_cast<size_t>(nodeIndex)];
    if (node.left < 0) {
      VisitLeaf(node, p, rangeSq, visit);
      return;
    }
    const Quad dist = ChildBoxDistSq(node, Quad{p.x, p.y, p.x, p.y});
    const float distLeft = dist[0];
    const float distRight = dist[1];
    if (distLeft < distRight) {
      if (distLeft < rangeSq) {
        QueryNode(node.left, p, rangeSq, visit);
        if (distRight < rangeSq) QueryNode(node.right, p, rangeSq, visit);
      }
    } else if (distRight < rangeSq) {
      QueryNode(node.right, p, rangeSq, visit);
      if (distLeft < rangeSq) QueryNode(node.left, p, rangeSq, visit);
    }
  }

  // What a part starts from: the subtree over entries_[begin, end) at
  // nodes_[slot], to be built by `span` parts from this one on. `state` is
  // the build's number times 4 plus kHanded or kNothing once the lower part
  // that splits it off has handed it over (an older build's number means
  // not yet), so that no part's line needs resetting before a build.
  static constexpr uint64_t kHanded = 1;
  static constexpr uint64_t kNothing = 2;  // the agents ran out before this part
  struct alignas(64) Handoff {
    std::atomic<uint64_t> state{0};
    int slot = 0;
    int begin = 0, end = 0;
    int span = 0;
  };
  static constexpr int kMaxParts = 64;
  // Fewer agents than this are not split between parts.
  static constexpr int kSharedSplitAgents = 64;
  std::vector<Handoff> handoffs_;
  // Per top slot, the last build in parts in which one of the node's two
  // halves was done: the other half's part, finding this build's number
  // there, joins the node's boxes.
  struct alignas(64) Arrival {
    std::atomic<uint64_t> build{0};
  };
  std::vector<Arrival> arrivals_;
  uint64_t partsBuild_ = 0;  // counts builds in parts
  // With parts, the nodes they split take heap places (node h's children
  // at 2h + 1 and 2h + 2) in the first topSlots_ slots, and the subtree
  // that a part builds alone over entries_[begin, end) takes its other
  // nodes from slot topSlots_ + 2 * begin on (n agents need 2n - 2).
  int topSlots_ = 0;
  std::vector<Node> nodes_;     // root first; not all slots used
  std::vector<Entry> entries_;  // the agents in tree order
  // The same agents in the same order as columns for the leaf scans, with
  // three spare slots so that a four-wide read never runs off the end.
  std::vector<float> xs_;
  std::vector<float> ys_;
  std::vector<int> ids_;
};

}  // namespace engine
