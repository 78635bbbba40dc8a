// Random wanders: a drawn direction walked for a drawn time (paused while the
// entity attacks), the variant that stops near its target, and the hero's
// auto-pilot wander that drives the stick entries of the move controller.
#pragma once

#include "ai_moves/AIMoveBase.h"

class BaseAIMoveRandom : public AIMoveBase {
 public:
  // min and max in seconds; a max below min gives a fixed time of min.
  BaseAIMoveRandom(EntityBase* entity, float min, float max,
                   std::string className = "GameFunctional.FunctionalMoves.Abstracts.BaseAIMoveRandom");

  float Move_NextTime = 0, Move_NextDurationTime = 0, Move_NextX = 0, Move_NextY = 0;
  float Move_NextDurationTimeMin = 0, Move_NextDurationTimeMax = 0;
  float min = 0, max = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  // Stops a walk that an end from outside left running.
  void OnEnd() override { StopCtrl(); }
  virtual void MoveNormal();
  virtual void RandomNextMove();
};

class AIMoveRandom : public BaseAIMoveRandom {
 public:
  AIMoveRandom(EntityBase* entity, float min, float max)
      : BaseAIMoveRandom(entity, min, max, "GameFunctional.FunctionalMoves.Specifics.AIMoveRandom") {}
};

class AIMoveRandomWithDistance : public BaseAIMoveRandom {
 public:
  AIMoveRandomWithDistance(EntityBase* entity, float stopDistance, float min, float max);
  float stopDistance = 0;

 protected:
  void MoveNormal() override;
};

class AutoAIMoveRandom : public AIMoveBase {
 public:
  AutoAIMoveRandom(EntityBase* entity, float min, float max);

  float Move_NextTime = 0, Move_NextDurationTime = 0, Move_NextX = 0, Move_NextY = 0;
  float Move_NextDurationTimeMin = 0, Move_NextDurationTimeMax = 0;
  float min = 0, max = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override { MoveNormal(); }
  // Releases the stick when an end from outside left the hero walking.
  void OnEnd() override;
  virtual void MoveNormal();
  virtual void RandomNextMove();
};
