// Move 1011: chases the hero along paths on the room's path grid, planning
// again every 0.5-0.7 s and walking node by node; it may end after a time
// drawn once when it is made.
#pragma once

#include <cstdint>
#include <string>

#include "ai_moves/AIMoveCellPathBase.h"

class AIMove1011 : public AIMoveCellPathBase {
 public:
  // min and max in milliseconds: min above 0 gives the move a time limit
  // between them (max 0 means min).
  AIMove1011(EntityBase* entity, int32_t min, int32_t max);

  float findTime = 0;
  float findDelay = 0;
  bool bUpdateTime = false;
  float updatetime = 0;
  float starttime = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { AIMoveEnd(); }
  void Find();
  void UpdateFindPath();
  void UpdateMoveData();
  void UpdateDirection() { AimAt(nextpos); }
  void AIMoveStart();
  void AIMoving() { SteerCtrl(); }
  void AIMoveEnd() { StopCtrl(); }
  void MoveNormal();
  // The hero taken at the start while it is still the battle's hero.
  EntityBase* LiveTarget() const;
};
