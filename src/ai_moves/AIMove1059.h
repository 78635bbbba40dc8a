// Move 1059: a straight walk along a grid line of a given length in a random
// direction, optionally walked back to the start; it stops on the line's end
// through the entity's move target and ends on arrival.
#pragma once

#include <cstdint>
#include <string>

#include "ai_moves/AIMoveBase.h"

class AIMove1059 : public AIMoveBase {
 public:
  // status: the ones digit 1 draws a shorter length each run, the tens digit
  // 1 walks back to the start after arriving.
  AIMove1059(EntityBase* entity, int32_t steplen, int32_t status, std::string className = "AIMove1059");

  engine::Vector3 startPos;
  engine::Vector3 targetPos;
  int32_t initStepLen = 0;
  bool initNeedRandomStep = false;
  bool initNeedBack = false;
  bool needBack = false;
  int32_t stepLen = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  // However the walk ends (arrival, a stun, the AI): the move target is
  // cleared and the controller stopped, so no later offset is cut at the
  // line's end and the entity does not walk on.
  void OnEnd() override;
  // Aims at targetPos and makes it the entity's move target.
  void UpdateDirection();
  void AIMoveStart() { StartCtrl(); }
  void AIMoving() { SteerCtrl(); }
  void AIMoveEnd();

  // How near the line's end counts as arrived.
  virtual float ArrivalDistance() const { return 0.5f; }
  // Whether the line's end moves with the parkour piece.
  virtual bool ShiftsInParkour() const { return true; }
  // The last leg is done: turn, clear, stop and end.
  virtual void Arrive();
};
