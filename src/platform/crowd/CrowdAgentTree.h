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
  // Rebuilds the tree over `positions` (indices into that list).
  void Build(const std::vector<CrowdVector>& positions);
  void Clear();

  // Calls visit(index, distSq, rangeSq) for agents whose squared distance to
  // `point` is below `rangeSq`; the visitor may lower `rangeSq` (passed by
  // reference) to prune the rest.
  // Visit order depends only on the positions, never on threads.
  template <typename Visit>
  void Query(CrowdVector point, float& rangeSq, Visit&& visit) const {
    if (!nodes_.empty()) QueryNode(0, point, rangeSq, visit);
  }

 private:
  static constexpr int kLeafSize = 10;
  struct Node {
    float minX, maxX, minY, maxY;
    int begin, end;   // range of order_
    int left, right;  // child nodes; -1 for a leaf
  };

  int BuildNode(int begin, int end);

  static float BoxDistSq(const Node& n, CrowdVector p) {
    const float dx = std::max(0.0f, n.minX - p.x) + std::max(0.0f, p.x - n.maxX);
    const float dy = std::max(0.0f, n.minY - p.y) + std::max(0.0f, p.y - n.maxY);
    return dx * dx + dy * dy;
  }

  template <typename Visit>
  void QueryNode(int nodeIndex, CrowdVector p, float& rangeSq, Visit& visit) const {
    const Node& node = nodes_[static_cast<size_t>(nodeIndex)];
    if (node.left < 0) {
      for (int i = node.begin; i < node.end; ++i) {
        const CrowdVector d = points_[static_cast<size_t>(i)] - p;
        const float distSq = AbsSq(d);
        if (distSq < rangeSq) visit(order_[static_cast<size_t>(i)], distSq, rangeSq);
      }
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

  std::vector<Node> nodes_;
  std::vector<int> order_;           // agent indices in tree order
  std::vector<CrowdVector> points_;  // their positions in the same order
};

}  // namespace engine
