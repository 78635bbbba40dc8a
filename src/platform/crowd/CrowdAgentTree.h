// A k-d tree over the agents' positions, rebuilt every step, that visits the
// agents near a point nearest-box first and lets the visitor shrink the
// search range as it fills its neighbour list.
#pragma once

#include <algorithm>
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
    const size_t size = static_cast<size_t>(std::max(0, count));
    entries_.resize(size);
    for (int i = 0; i < count; ++i) entries_[static_cast<size_t>(i)] = {positionOf(i), i};
    BuildTree();
  }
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
    for (;;) {
      const Node& node = nodes_[static_cast<size_t>(current)];
      if (node.left < 0) {
        VisitLeaf(node, point, rangeSq, visit);
      } else if (waiting == kQueryStack) {
        QueryNode(current, point, rangeSq, visit);
      } else {
        const float distLeft = BoxDistSq(nodes_[static_cast<size_t>(node.left)], point);
        const float distRight = BoxDistSq(nodes_[static_cast<size_t>(node.right)], point);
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
  struct Node {
    float minX, maxX, minY, maxY;
    int begin, end;   // range of entries_
    int left, right;  // child nodes; -1 for a leaf
  };
  // An agent's index and position, kept together in tree order.
  struct Entry {
    CrowdVector point;
    int index;
  };

  void BuildTree();
  // Writes the node over entries_[begin, end) at nodes_[slot] and splits its
  // agents; answers where the right half starts, or -1 for a leaf. The left
  // child goes at slot + 1, the right one past the 2 * (left size) - 1 slots
  // the left subtree can take, so the two halves never write the same slot.
  int SplitNode(int slot, int begin, int end);
  // Builds the subtree over entries_[begin, end) at nodes_[slot], all on
  // this thread.
  void BuildNode(int slot, int begin, int end);
  // Splits entries_[begin, end) at `split` on x (vertical) or y: those below
  // it to the front. Answers where the back part starts.
  template <bool Vertical>
  int Partition(int begin, int end, float split);

  static float BoxDistSq(const Node& n, CrowdVector p) {
    const float dx = std::max(0.0f, n.minX - p.x) + std::max(0.0f, p.x - n.maxX);
    const float dy = std::max(0.0f, n.minY - p.y) + std::max(0.0f, p.y - n.maxY);
    return dx * dx + dy * dy;
  }

  template <typename Visit>
  void VisitLeaf(const Node& leaf, CrowdVector p, float& rangeSq, Visit& visit) const {
    const Entry* entries = entries_.data();
    for (int i = leaf.begin; i < leaf.end; ++i) {
      const float distSq = AbsSq(entries[i].point - p);
      if (distSq < rangeSq) visit(entries[i].index, distSq, rangeSq);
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
    const float distLeft = BoxDistSq(nodes_[static_cast<size_t>(node.left)], p);
    const float distRight = BoxDistSq(nodes_[static_cast<size_t>(node.right)], p);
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

  std::vector<Node> nodes_;     // root first; 2 * count - 1 slots, not all used
  std::vector<Entry> entries_;  // the agents in tree order
};

}  // namespace engine
