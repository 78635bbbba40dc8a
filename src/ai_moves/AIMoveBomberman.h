// The bomb-mode move: walks its entity to a cell outside every bomb's blast
// cross, re-planning when the next cell of its path becomes dangerous, and
// ends when the path runs out.
#pragma once

#include <vector>

#include "ai_moves/AIMoveBase.h"

class AIMoveBomberman : public AIMoveBase {
 public:
  AIMoveBomberman(EntityBase* entity, int32_t range_)
      : AIMoveBase(entity, "GameFunctional.FunctionalMoves.Specifics.AIMoveBomberman"), range(range_) {}

  EntityBase* target = nullptr;
  std::vector<Node> findpath;
  engine::Vector3 nextpos;
  engine::Vector3 endpos;
  int32_t range = 0;
  int32_t checkposX = -1, checkposY = -1;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { StopCtrl(); }
  void InitPos();
  void Find();
  void AIMoveStart();
  void UpdateMoveData();
  void UpdateDirection();
  bool issamepos(const Node& node) const { return node.x == checkposX && node.y == checkposY; }
};
