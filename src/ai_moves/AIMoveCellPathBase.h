// AIMoveCellPathBase: point aiming and cell-path steering for the moves that
// walk to a chosen cell or point: the record is pointed along the direction
// to a point (the controller walks along the facing while it turns), and a
// found path is walked node by node at the nodes' cell centres.
#pragma once

#include <string>
#include <vector>

#include "ai_moves/AIMoveBase.h"

class AIMoveCellPathBase : public AIMoveBase {
 public:
  AIMoveCellPathBase(EntityBase* entity, std::string className) : AIMoveBase(entity, std::move(className)) {}

  EntityBase* target = nullptr;
  std::vector<Node> findpath;
  engine::Vector3 nextpos;

 protected:
  // Point aiming at p with speed factor k.
  void AimAt(engine::Vector3 p, float k = 1);
  // The world point of a path node's cell (the path grid holds its nodes
  // turned against the room's cells).
  engine::Vector3 CellPoint(const Node& node) const;
  // Finds the path to `goal` and aims at its first node.
  void FindTo(engine::Vector3 goal);
  // The next point: with an empty path `goal`, else the first node, which
  // is dropped once nearer than r; aims at it with factor k.
  void NextPoint(engine::Vector3 goal, float r, float k = 1);
  // Aims at the first node and drops it once nearer than r (the new first
  // node is aimed at); true when a node was passed, its point in `passed`.
  bool NodeStep(float r, engine::Vector3* passed = nullptr);
};
