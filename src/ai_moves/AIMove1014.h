// Move 1014: a timed charge at five times the move speed along the heading,
// chosen at its start, toward the first node of the path to the hero (or
// the hero itself when there is no path); the heading is never renewed.
#pragma once

#include <cstdint>
#include <string>

#include "ai_moves/AIMoveCellPathBase.h"

class AIMove1014 : public AIMoveCellPathBase {
 public:
  // time: the charge length in milliseconds.
  AIMove1014(EntityBase* entity, int32_t time, std::string className = "AIMove1014");

  float startTime = 0;
  float time = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void OnEnd() override { AIMoveEnd(); }
  void Find();
  // The time-limit check.
  bool UpdateFindPath() const;
  void UpdateMoveData();
  void UpdateDirection() { AimAt(nextpos, kCharge); }
  void AIMoveStart();
  void AIMoving() { SteerCtrl(); }
  void AIMoveEnd() { StopCtrl(); }
  EntityBase* LiveTarget() const;

  static constexpr float kCharge = 5;
};
