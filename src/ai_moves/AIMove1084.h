// Move 1084: walks a found path to a free cell next to the hero, node by
// node, and ends on its last node. The first run of a move object also
// speeds the entity up for good (run clip, move speed, buff 2084).
#pragma once

#include <vector>

#include "ai_moves/AIMoveBase.h"

class AIMove1084 : public AIMoveBase {
 public:
  // The near distance and fly flag play no part in the walk.
  AIMove1084(EntityBase* entity, float nearpos, bool isfly);

  EntityBase* target = nullptr;
  std::vector<Node> findpath;
  engine::Vector3 nextpos;
  bool isFly = false;
  float NearPos = 0;
  engine::Vector3 endpos;
  engine::Vector3 dir;
  bool flag = true;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { StopCtrl(); }
  // Aims at the first node and drops it once within 0.5; false (and the
  // move ended) when the hero is gone or no node is left.
  bool NextPoint();
  EntityBase* LiveTarget() const;
};
