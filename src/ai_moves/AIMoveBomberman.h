// The bomb-mode move: walks its entity to a cell outside every bomb's blast
// cross, re-planning when the next cell of its path becomes dangerous, and
// ends when the path runs out.
#pragma once

#include <vector>

#include "ai_moves/AIMoveBase.h"
#include "maps/MapCreator.h"

namespace TableTool {
class Weapon_weapon;
}

class AIMoveBomberman : public AIMoveBase {
 public:
  // range: the ring of cells around the entity its fallback goal lies on.
  AIMoveBomberman(EntityBase* entity, int32_t range);

  EntityBase* target = nullptr;
  std::vector<Node> findpath;
  engine::Vector3 nextpos;
  // The fallback goal when no path leads to a safe cell.
  engine::Vector3 endpos;
  // The bomb weapon's row (3033); carried, not read.
  const TableTool::Weapon_weapon* weaponData = nullptr;
  int32_t range = 0;
  // The first node of the last plan.
  Cell checkpos{-1, -1};

 protected:
  void OnInitBase() override;
  void OnUpdate() override { MoveNormal(); }
  void OnEnd() override { StopCtrl(); }
  void InitPos();
  void Find();
  void AIMoveStart();
  // One tick: the next node (planning again when it turned dangerous), then the steer.
  void MoveNormal();
  void UpdateMoveData();
  void AIMoving();
  bool issamepos(const Node& node) const { return node.x == checkpos.x && node.y == checkpos.y; }
  void UpdateDirection();
};
