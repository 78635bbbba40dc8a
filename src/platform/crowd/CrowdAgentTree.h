// A k-d tree over the agents' positions, rebuilt every few steps and its
// boxes refitted to the moved agents in between, that visits the
// agents near a point nearest-box first and lets the visitor shrink the
// search range as it fills its neighbour list, or picks the nearest few
// itself: around a point, or around an agent from those gathered once near
// its leaf.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <type_traits>
#include <utility>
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
  // Moves every agent to positionOf(i) and fits every box to its agents
  // again, the tree's shape kept: cheaper than a rebuild, for a crowd that
  // moved a little since the last one (the boxes only grow apart as the
  // agents mix). Every query then finds the agents a rebuilt tree would;
  // agents at equal distances may come in another order. Needs the same
  // agents the tree was built over.
  template <typename PositionOf>
  void Refit(PositionOf&& positionOf) {
    const int parts = StartRefitInParts(positionOf);
    for (int k = 0; k < parts; ++k) RefitPart(k);
  }
  // The same in parts, one for each part of the last build (one for a whole
  // build), which may run on any threads in any order; the tree is whole
  // again once every part has returned. `positionOf` is read during the
  // parts, so it must outlive them.
  template <typename PositionOf>
  int StartRefitInParts(PositionOf&& positionOf) {
    using Source = std::remove_reference_t<PositionOf>;
    build_ = nextBuild_.fetch_add(1, std::memory_order_relaxed) + 1;
    ++partsBuild_;
    positionSource_ = &positionOf;
    readPositions_ = PositionReader<Source>();
    if (entries_.empty()) return 0;
    return builtParts_ == 0 ? 1 : builtParts_;
  }
  void RefitPart(int part);
  // The same refit done ahead, for the step after this one's queries: the
  // agents' next positions go into a second copy of the position columns
  // and boxes while the queries still read the first. StartRefitAhead
  // before any query or part of the round (after Build or StartInParts: it
  // refits the tree they make); then, on any thread in any order,
  // MoveAhead(place, next) for every place, and PlacesMoved(begin, end) once
  // the places [begin, end) have theirs: the call that completes the places
  // of a part of the last build refits that part's copy and joins the split
  // nodes above. Once every place has been reported and the round is over,
  // SwapInRefit makes the copy the tree's, as a Refit to the next positions
  // would have left it.
  void StartRefitAhead() {
    aheadStamp_ += 4;
    backNodes_.resize(nodes_.size());
    backXs_.resize(xs_.size());
    backYs_.resize(ys_.size());
    const size_t parts = static_cast<size_t>(std::max(1, builtParts_));
    if (moved_.size() < parts) moved_ = std::vector<Progress>(parts);
    for (Progress& p : moved_) p.places.store(0, std::memory_order_relaxed);
  }
  void MoveAhead(int place, CrowdVector next) {
    backXs_[static_cast<size_t>(place)] = next.x;
    backYs_[static_cast<size_t>(place)] = next.y;
  }
  void PlacesMoved(int begin, int end);
  void SwapInRefit();
  // Asks for the nodes a search from the places [begin, end) reads first,
  // ahead of the search: the split nodes, and the nodes of the parts of the
  // last build that hold those places. Fitted on other threads, these lines
  // are mostly in other cores' caches, and a search that meets them one by
  // one, each node naming the next, waits for each in turn.
  void Prefetch(int begin, int end) const;
  void Clear();
  // Clear, and frees the storage.
  void Dispose();

  // Calls visit(index, distSq, rangeSq) for agents whose squared distance to
  // `point` is below `rangeSq`; the visitor may lower `rangeSq` (passed by
  // reference) to prune the rest.
  // Visit order depends only on the positions, never on threads.
  template <typename Visit>
  void Query(CrowdVector point, float& rangeSq, Visit&& visit) const {
    auto leaf = [&](const Node& node) { VisitLeaf(node, point, rangeSq, visit); };
    Descend(point, rangeSq, leaf);
  }

  // Room for the candidates of Nearest and NearestAt, reused between calls
  // (one per thread). NearestAt keeps here the agents near the last leaf it
  // searched from, for the searches of that leaf's other agents.
  struct Candidates {
    std::vector<float> distSq;
    std::vector<int> index;
    std::vector<float> nearX;
    std::vector<float> nearY;
    std::vector<int> nearIndex;
    int nearCount = 0;  // -1: too many, search the tree instead
    int nearLeaf = -1;
    float nearRangeSq = 0.0f;
    uint64_t nearBuild = 0;  // the build they were gathered from
  };

  // The agents in the tree's order, in which agents near each other mostly
  // sit near each other: the agent at place p, for p in [0, agents).
  int AgentCount() const { return static_cast<int>(entries_.size()); }
  int AgentAt(int place) const { return ids_[static_cast<size_t>(place)]; }

  // Nearest(point, rangeSq, self, keep, ...) for the agent at `place`, its
  // own position as the point: the same list. The agents within the range
  // of its leaf's box are gathered once, for every search from that leaf
  // on the same thread, and each search ranks only those; where equal
  // distances leave the order to the tree's visit order, or the leaf's
  // surroundings are crowded, it asks Nearest.
  int NearestAt(int place, float rangeSq, int keep, Candidates& scratch, std::pair<float, int>* out) const;
  // The `keep` agents other than `self` nearest to `point` with a squared
  // distance below `rangeSq`, nearest first and equal distances in the
  // order Query visits them: the list a visitor of Query gets that keeps
  // them in a sorted list and, once it is full, lowers the range to the
  // farthest kept. Written to out[0, answer); `out` needs keep + 1 places
  // (the last one is scratch).
  //
  // Why the same list comes out without sorting on every visit: such a
  // visitor keeps the first `keep` agents in the order of (distance, visit
  // order) among those it has seen, and an agent it turns away (not below
  // the lowered range) would come after all of them in that order, as
  // would any agent of a box pruned for not being below it (box distances
  // never exceed those of the agents inside). The order in which Query
  // reaches boxes does not depend on the range, only which ones it enters.
  // So here, until `keep` are found, the leaves append every agent below
  // the range without ordering them (no jump per agent); once as many are
  // held, they are cut back to their first `keep` in that order, sorted,
  // and the range lowered to the farthest of them, which is where such a
  // visitor stands after the same agents; from there on it is that
  // visitor. A search that never finds `keep` picks its list at the end.
  int Nearest(CrowdVector point, float rangeSq, int self, int keep, Candidates& scratch,
              std::pair<float, int>* out) const {
    if (keep <= 0) return 0;
    // A leaf adds at most kLeafSize to fewer than `keep`, and ranking
    // reads three past the last.
    const size_t room = static_cast<size_t>(keep + kLeafSize + 3);
    if (scratch.distSq.size() < room) {
      scratch.distSq.resize(room);
      scratch.index.resize(room);
    }
    float* dists = scratch.distSq.data();
    int* ids = scratch.index.data();
    int count = 0;
    bool full = false;
    const int* columnIds = ids_.data();
    const Quad px = {point.x, point.x, point.x, point.x};
    const Quad py = {point.y, point.y, point.y, point.y};
    const IntQuad selfQuad = {self, self, self, self};
    // The squared distances of the four agents from entry i on, their
    // indices, and which of them count: below `range`, not `self`, before
    // the leaf's end.
    auto scan = [&](const Node& node, int i, float range, Quad& distSq, IntQuad& id) {
      __builtin_memcpy(&id, columnIds + i, sizeof id);
      distSq = ColumnDistSq(i, px, py);
      return LanesBelow(distSq, range) & ~LanesEqual(id, selfQuad) & LanesInLeaf(node, i);
    };
    auto leaf = [&](const Node& node) {
      Quad distSq;
      IntQuad id;
      if (!full) {
        // Every lane is written; only those kept move the end on. Held in
        // a register meanwhile (the stores could otherwise be taken to
        // change it).
        int n = count;
        for (int i = node.begin; i < node.end; i += 4) {
          const unsigned lanes = scan(node, i, rangeSq, distSq, id);
          n = AppendLanes(lanes, distSq, columnIds + i, dists, ids, n);
        }
        count = n;
        if (n >= keep) {
          PickFirst(dists, ids, n, keep, out);
          full = true;
          rangeSq = out[keep - 1].first;
        }
        return;
      }
      // Full: into the sorted list in place of the farthest, each agent if
      // still below the range as lowered by the ones before it.
      float range = rangeSq;
      for (int i = node.begin; i < node.end; i += 4) {
        unsigned lanes = scan(node, i, range, distSq, id);
        while (lanes != 0) {
          const int k = __builtin_ctz(lanes);
          lanes &= lanes - 1u;
          const float d = distSq[k];
          if (!(d < range)) continue;
          int at = keep - 1;
          while (at != 0 && d < out[at - 1].first) {
            out[at] = out[at - 1];
            --at;
          }
          out[at] = {d, static_cast<int>(id[k])};
          range = out[keep - 1].first;
        }
      }
      rangeSq = range;
    };
    Descend(point, rangeSq, leaf);
    return full ? keep : PickFirst(dists, ids, count, keep, out);
  }

 private:
  static constexpr int kLeafSize = 10;
  // NearestAt ranks the agents near a leaf itself while they are at most
  // this many (past these, ranking them all costs more than the tree's
  // search, which stops at the nearest few).
  static constexpr int kNearbyAgents = 64;
  // Places in the gathered lists and in the candidates ranked from them: a
  // scan writes four past the count, the ranking pads sixteen past at most
  // sixteen, and the scans read three past the count.
  static constexpr size_t kNearbyRoom = kNearbyAgents + 8;
  // Past this many candidates the first cut takes its sample from every
  // lane (CutByLanes), which costs a pass more than the first 16 but
  // mostly leaves few; with fewer, the first 16 mostly do as well.
  static constexpr int kLaneCutCandidates = 32;
  // Subtrees a query keeps waiting without recursion: enough for any tree of
  // spread-out agents.
  static constexpr int kQueryStack = 48;
  // Four floats handled side by side (the two children's x and y).
  using Quad = float __attribute__((vector_size(16)));
  using IntQuad = int __attribute__((vector_size(16)));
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
    build_ = nextBuild_.fetch_add(1, std::memory_order_relaxed) + 1;
    const size_t size = static_cast<size_t>(std::max(0, count));
    entries_.resize(size);
    for (int i = 0; i < count; ++i) entries_[static_cast<size_t>(i)] = {positionOf(i), i};
  }
  void BuildTree();
  // Sizes the node and column storage for entries_; answers the count.
  int PrepareNodes();
  void ResizeColumns(size_t count);
  void CopyColumns(int begin, int end);
  // Into scratch.near*: the agents whose squared distance to the box of
  // `leaf` is below `rangeSq` (every agent that can be in range of one of
  // the leaf's), in no particular order, or a count of -1 past
  // kNearbyAgents.
  void GatherNear(int leaf, float rangeSq, Candidates& scratch) const;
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
  static Quad ChildBoxDistSq(const Node& n, Quad at) { return ChildBoxGapSq(n, at, at); }
  // The same from the box (low x, low y, low x, low y) to (high ...): the
  // squared gaps between the boxes, each at most the squared distance of
  // any two points inside them.
  static Quad ChildBoxGapSq(const Node& n, Quad low, Quad high) {
    const Quad below = n.childMin - high;
    const Quad above = low - n.childMax;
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

  // The squared distances from (px, py) of the four agents in the columns
  // from entry i on (past a leaf's end they belong to the next leaf, or are
  // the spare slots).
  Quad ColumnDistSq(int i, Quad px, Quad py) const { return DistSqAt(xs_.data() + i, ys_.data() + i, px, py); }
  // The same for the four points from xs[0], ys[0] on: the one formula of
  // every search, so that all of them find the same distances to the bit.
  static Quad DistSqAt(const float* xs, const float* ys, Quad px, Quad py) {
    Quad x;
    Quad y;
    __builtin_memcpy(&x, xs, sizeof x);
    __builtin_memcpy(&y, ys, sizeof y);
    const Quad dx = x - px;
    const Quad dy = y - py;
    return dx * dx + dy * dy;
  }
  // Writes all four lanes, with the indices idFrom[0, 4), from place n on
  // and answers n moved past those whose bit is set in `lanes`: the ones
  // kept end up side by side. (The indices are read one at a time from
  // memory: taken out of a register of four, they went through the stack.)
  static int AppendLanes(unsigned lanes, Quad distSq, const int* idFrom, float* dists, int* ids, int n) {
    for (int k = 0; k < 4; ++k) {
      dists[n] = distSq[k];
      ids[n] = idFrom[k];
      n += static_cast<int>((lanes >> k) & 1u);
    }
    return n;
  }
  // Bit k set when entry i + k is still in the leaf.
  static unsigned LanesInLeaf(const Node& leaf, int i) { return 0xFu >> (4 - std::min(4, leaf.end - i)); }

  // The leaf's agents, four at a time from the position columns; an agent
  // is visited only if still within the range as it stands when its turn
  // comes (an earlier visit may have lowered it).
  template <typename Visit>
  void VisitLeaf(const Node& leaf, CrowdVector p, float& rangeSq, Visit& visit) const {
    const int* ids = ids_.data();
    const Quad px = {p.x, p.x, p.x, p.x};
    const Quad py = {p.y, p.y, p.y, p.y};
    for (int i = leaf.begin; i < leaf.end; i += 4) {
      const Quad distSq = ColumnDistSq(i, px, py);
      unsigned lanes = LanesBelow(distSq, rangeSq) & LanesInLeaf(leaf, i);
      while (lanes != 0) {
        const int k = __builtin_ctz(lanes);
        lanes &= lanes - 1u;
        if (distSq[k] < rangeSq) visit(ids[i + k], distSq[k], rangeSq);
      }
    }
  }

  // Depth first over the boxes below `rangeSq`, nearer child first (the
  // right one when both are as near), calling leaf(node) for each leaf
  // reached. The range is read again after every leaf, so a leaf may lower
  // it. Without recursion: each child within range waits on a stack, the
  // nearer on top, and is entered only if still within the range when its
  // turn comes. A tree deeper than the stack (many agents on one spot) goes
  // on by recursion there, which visits in the same order.
  template <typename Leaf>
  void Descend(CrowdVector point, const float& rangeSq, Leaf& leaf) const {
    if (nodes_.empty()) return;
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
        leaf(node);
      } else if (waiting == kQueryStack) {
        DescendNode(current, at, rangeSq, leaf);
      } else {
        const Quad dist = ChildBoxDistSq(node, at);
        const float distLeft = dist[0];
        const float distRight = dist[1];
        // A jump rather than a select, so that the next node's address
        // need not wait on the box distances when the jump is guessed
        // right (measured faster than the select).
        if (distLeft < distRight) {
          if (distLeft < rangeSq) {
            pending[waiting++] = {node.right, distRight};
            current = node.left;
            continue;
          }
        } else if (distRight < rangeSq) {
          pending[waiting++] = {node.left, distLeft};
          current = node.right;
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

  // The recursive form of Descend, for the part of a deep tree the stack
  // does not hold.
  template <typename Leaf>
  void DescendNode(int nodeIndex, Quad at, const float& rangeSq, Leaf& leaf) const {
    const Node& node = nodes_[static_cast<size_t>(nodeIndex)];
    if (node.left < 0) {
      leaf(node);
      return;
    }
    const Quad dist = ChildBoxDistSq(node, at);
    const float distLeft = dist[0];
    const float distRight = dist[1];
    if (distLeft < distRight) {
      if (distLeft < rangeSq) {
        DescendNode(node.left, at, rangeSq, leaf);
        if (distRight < rangeSq) DescendNode(node.right, at, rangeSq, leaf);
      }
    } else if (distRight < rangeSq) {
      DescendNode(node.right, at, rangeSq, leaf);
      if (distLeft < rangeSq) DescendNode(node.left, at, rangeSq, leaf);
    }
  }

  // Bit k set when lane k of a equals lane k of b.
  static unsigned LanesEqual(IntQuad a, IntQuad b) {
#if defined(__SSE__)
    return static_cast<unsigned>(__builtin_ia32_movmskps(reinterpret_cast<Quad>(a == b)));
#else
    unsigned mask = 0;
    for (int k = 0; k < 4; ++k) mask |= (a[k] == b[k] ? 1u : 0u) << k;
    return mask;
#endif
  }

  // Moves to the front of the `count` (more than 16) candidates those no
  // farther than the keep-th nearest of the first 16 (keep at most 16), in
  // their order, and answers how many: the first `keep` of all are among
  // them, and so is any as near as the last of those.
  static int CutToNearest(float* dists, int* ids, int count, int keep);
  // The same cut from a sample of each lane's three nearest (place i in
  // lane i % 4), for more than 16 candidates and keep at most 12; writes
  // three past the count.
  static int CutByLanes(float* dists, int* ids, int count, int keep);
  // The farthest of the 4 * Groups sample distances that have fewer than
  // `keep` of the sample nearer.
  template <int Groups>
  static float BoundOfNearest(const float* sample, int keep);
  // Moves those no farther than `cut` to the front, in their order, and
  // answers how many.
  static int CutAbove(float* dists, int* ids, int count, float cut);
  // Lane by lane, the smaller of a and b into a and the larger into b, for
  // values that are not NaN.
  static void OrderLanes(Quad& a, Quad& b) {
#if defined(__SSE__)
    const Quad low = __builtin_ia32_minps(a, b);
    b = __builtin_ia32_maxps(a, b);
#else
    const Quad low = b < a ? b : a;
    b = a < b ? b : a;
#endif
    a = low;
  }
  // For the first 4 * Groups distances: per lane, how many of them are
  // nearer (into `nearer`) and, when `same` is given, how many are as near,
  // itself included (a NaN is neither).
  template <int Groups>
  static void CountNearer(const float* dists, Quad (&d)[Groups], IntQuad (&nearer)[Groups], IntQuad* same);
  // When no two of the first `keep` of the `count` candidates are at the
  // same distance, nor the last of them as near as one after, writes them
  // nearest first to out[0, min(count, keep)) (out[keep] takes the rest)
  // and answers true; false for more than 4 * Groups candidates or a tie.
  // Writes NaN to the 4 * Groups places of `dists` past the count.
  template <int Groups>
  static bool RankUnique(float* dists, const int* ids, int count, int keep, std::pair<float, int>* out);
  // Writes the first `keep` of the `count` candidates in the order of
  // (distance, place in the list) to out[0, answer), each placed by its
  // rank: the number before it in that order, counted for four candidates
  // at a time (no jumps on the data). out[keep] takes those that rank
  // later. Reads up to three past the end of `dists`, which it fills with
  // NaN (never counted).
  static int PickFirst(float* dists, const int* ids, int count, int keep, std::pair<float, int>* out) {
    const float nan = __builtin_nanf("");
    for (int k = 0; k < 3; ++k) dists[count + k] = nan;
    auto broadcast = [dists](int j) {
      const float d = dists[j];
      return Quad{d, d, d, d};
    };
    for (int i = 0; i < count; i += 4) {
      Quad di;
      __builtin_memcpy(&di, dists + i, sizeof di);
      IntQuad before = {};
      // Those earlier in the list count when as near, those later only
      // when nearer; within these four, by lane.
      for (int j = 0; j < i; ++j) before -= broadcast(j) <= di;
      for (int m = 0; m < 4; ++m) {
        const IntQuad earlier = IntQuad{m, m, m, m} < IntQuad{0, 1, 2, 3};
        const Quad dj = broadcast(i + m);
        before -= (earlier & (dj <= di)) | (~earlier & (dj < di));
      }
      for (int j = i + 4; j < count; ++j) before -= broadcast(j) < di;
      const int lanes = std::min(4, count - i);
      for (int k = 0; k < lanes; ++k) out[std::min(static_cast<int>(before[k]), keep)] = {float{di[k]}, ids[i + k]};
    }
    return std::min(count, keep);
  }

  // What a part starts from: the subtree over entries_[begin, end) at
  // nodes_[slot], to be built by `span` parts from this one on. `state` is
  // the build's number times 4 plus kHanded or kNothing once the lower part
  // that splits it off has handed it over (an older build's number means
  // not yet), so that no part's line needs resetting before a build.
  static constexpr uint64_t kHanded = 1;
  static constexpr uint64_t kNothing = 2;  // the agents ran out before this part
  // Once the part is built, `tree*` name the subtree it built alone, for
  // refits: its root's slot (-1 for none), its agents and the end of the
  // slots its other nodes took.
  struct alignas(64) Handoff {
    std::atomic<uint64_t> state{0};
    int slot = 0;
    int begin = 0, end = 0;
    int span = 0;
    int treeSlot = -1;
    int treeBegin = 0, treeEnd = 0;
    int treeSlotsEnd = 0;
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
  uint64_t partsBuild_ = 0;  // counts builds in parts and refits
  // How the tree was last built: in this many parts, or 0 for whole, its
  // nodes then in the slots before wholeSlots_.
  int builtParts_ = 0;
  int wholeSlots_ = 0;
  // What a refit reads the positions from: the source, and a reader that
  // writes the positions of the agents ids[begin, end) to xs and ys there.
  using ReadPositions = void (*)(const void* source, const int* ids, float* xs, float* ys, int begin, int end);
  template <typename Source>
  static ReadPositions PositionReader() {
    return [](const void* source, const int* ids, float* xs, float* ys, int begin, int end) {
      const Source& at = *static_cast<const Source*>(source);
      for (int p = begin; p < end; ++p) {
        const CrowdVector v = at(ids[p]);
        xs[p] = v.x;
        ys[p] = v.y;
      }
    };
  }
  const void* positionSource_ = nullptr;
  ReadPositions readPositions_ = nullptr;
  // The refit ahead: its number (4n + 2, never a build's or a refit's
  // arrival mark), the places of each part moved so far (one count for a
  // whole build), and the copy it writes.
  struct alignas(64) Progress {
    std::atomic<int> places{0};
  };
  uint64_t aheadStamp_ = 2;
  std::vector<Progress> moved_;
  std::vector<Node> backNodes_;
  std::vector<float> backXs_;
  std::vector<float> backYs_;
  // Refits part `part` of the last build (0 for a whole build) into the
  // nodes `into` and the columns xs, ys, from the positions `read` gives
  // (or those already in the columns, for none), joining above by the
  // arrival marks numbered `stamp`.
  void RefitInto(int part, Node* into, float* xs, float* ys, ReadPositions read, const void* source, uint64_t stamp);
  // After a part's subtree at `slot` is done: up through the split nodes
  // above, join(parent) on each that both its halves have reached, by the
  // arrival marks of the build or refit numbered `stamp`.
  template <typename Join>
  void JoinAbove(int slot, uint64_t stamp, Join&& join);
  // Fits the node at `slot`, as its shape stands in nodes_, to the agents
  // in the columns xs, ys below it, writing it to into[slot]: a leaf's box
  // from its agents, an inner node's from its children's in `into`.
  void FitNode(int slot, Node* into, const float* xs, const float* ys) const;
  // With parts, the nodes they split take heap places (node h's children
  // at 2h + 1 and 2h + 2) in the first topSlots_ slots, and the subtree
  // that a part builds alone over entries_[begin, end) takes its other
  // nodes from slot topSlots_ + 2 * begin on (n agents need 2n - 2).
  int topSlots_ = 0;
  int topDepth_ = 0;            // the depth of the last row of those heap places
  std::vector<Node> nodes_;     // root first; not all slots used
  std::vector<Entry> entries_;  // the agents in tree order
  // The same agents in the same order as columns for the leaf scans, with
  // three spare slots so that a four-wide read never runs off the end.
  std::vector<float> xs_;
  std::vector<float> ys_;
  std::vector<int> ids_;
  std::vector<int> leafOf_;  // by place: the leaf node holding it
  // Numbers every build of any tree, so that gathered neighbours are never
  // taken for those of another build.
  static inline std::atomic<uint64_t> nextBuild_{0};
  uint64_t build_ = 0;
};

}  // namespace engine
