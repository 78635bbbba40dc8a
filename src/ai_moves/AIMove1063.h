// Move 1063: a path chase of the hero with a time limit drawn once per move
// object (every run lasts the same), also in parkour runs.
#pragma once

#include <vector>

#include "ai_moves/AIMoveBase.h"

class AIMove1063 : public AIMoveBase {
 public:
  // min and max in milliseconds; min of 0 or less: no time limit.
  AIMove1063(EntityBase* entity, int32_t min, int32_t max);

  EntityBase* target = nullptr;
  std::vector<Node> findpath;
  engine::Vector3 nextpos;
  float findTime = 0, findDelay = 0;
  bool bUpdateTime = false;
  float updatetime = 0, starttime = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { AIMoveEnd(); }
  void Find();
  // Finds again once `findDelay` has passed since the last find.
  void UpdateFindPath();
  void UpdateMoveData();
  void UpdateDirection();
  // One walking tick: re-find when due, the next point, the steer.
  void MoveNormal();
  void AIMoveStart();
  void AIMoving() { SteerCtrl(); }
  void AIMoveEnd() { StopCtrl(); }
  EntityBase* LiveTarget() const;
};
