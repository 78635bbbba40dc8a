// Move 1018: chases the hero along paths on the room's path grid, planning
// again every 0.4 s and aiming only at each plan's first node; it may end
// after a time drawn at every run.
#pragma once

#include <cstdint>
#include <string>

#include "ai_moves/AIMoveCellPathBase.h"

class AIMove1018 : public AIMoveCellPathBase {
 public:
  // min and max in milliseconds: min above 0 gives each run a time limit
  // between them (max 0 means min).
  AIMove1018(EntityBase* entity, int32_t min, int32_t max);

  float findTime = 0;
  float findDelay = 0;
  bool bUpdateTime = false;
  int32_t min = 0;
  int32_t max = 0;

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
  EntityBase* LiveTarget() const;
};
