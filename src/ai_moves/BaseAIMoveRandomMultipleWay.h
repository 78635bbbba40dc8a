// The several-way wander: one fixed total time per move object, with a new
// free direction drawn every `findFreq` seconds while it walks.
#pragma once

#include "ai_moves/AIMoveBase.h"

class BaseAIMoveRandomMultipleWay : public AIMoveBase {
 public:
  // min, max and pointFreq in seconds; the total time is drawn here, once.
  BaseAIMoveRandomMultipleWay(
      EntityBase* entity, float min, float max, float pointFreq,
      std::string className = "GameFunctional.FunctionalMoves.Abstracts.BaseAIMoveRandomMultipleWay");

  float Move_NextTime = 0, Move_NextX = 0, Move_NextY = 0;
  float totalMoveDuration = 0, findFreq = 0, findTimer = 0;

 protected:
  void OnInitBase() override { Move_NextTime = Now(); }
  void OnUpdate() override;
  // Stops a walk that an end from outside left running.
  void OnEnd() override { StopCtrl(); }
  virtual void MoveNormal();
  virtual void RandomNextMove();
};

class AIMoveRandomMultipleWay : public BaseAIMoveRandomMultipleWay {
 public:
  AIMoveRandomMultipleWay(EntityBase* entity, float min, float max, float pointFreq)
      : BaseAIMoveRandomMultipleWay(entity, min, max, pointFreq,
                                    "GameFunctional.FunctionalMoves.Specifics.AIMoveRandomMultipleWay") {}
};
