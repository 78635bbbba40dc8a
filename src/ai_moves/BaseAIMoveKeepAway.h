// The keep-away moves: head for the room corner farthest from the hatred
// target, straight or along a found path, and the numbered flight 1315 to the
// far corner (of the current piece in a parkour run).
#pragma once

#include <vector>

#include "ai_moves/AIMoveBase.h"

// The corner choice the keep-away moves share.
class AIMoveCornerBase : public AIMoveBase {
 public:
  using AIMoveBase::AIMoveBase;
  engine::Vector3 target;

 protected:
  // Chooses `target` when the entity has a hatred target; `mirror` selects
  // the (z, y, -x) corner form of the keep-away bases, else (z, y, x) with
  // the parkour shift. Returns whether a corner was looked for.
  bool ChooseCorner(bool mirror);
  // Fills the record toward `target`.
  void AimAtCorner();
  // Stops a walk that an end from outside left running.
  void OnEnd() override { StopCtrl(); }
  // The walk window with a turn toward the record before each start.
  void CornerWindow(float windowStart, float windowLength);
};

class BaseAIMoveKeepAway : public AIMoveCornerBase {
 public:
  BaseAIMoveKeepAway(EntityBase* entity, float maxKeepDistance, float min, float max,
                     std::string className = "GameFunctional.FunctionalMoves.Abstracts.BaseAIMoveKeepAway");

  float Move_NextTime = 0, Move_NextDurationTime = 0, Move_NextX = 0, Move_NextY = 0;
  float Move_NextDurationTimeMin = 0, Move_NextDurationTimeMax = 0;
  float targetDistance = 0, keepDistance = 0;
  float min = 0, max = 0, maxKeepDistance = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
};

class BaseAIMoveKeepAwayWithFind : public AIMoveCornerBase {
 public:
  BaseAIMoveKeepAwayWithFind(
      EntityBase* entity, float maxKeepDistance, float min, float max,
      std::string className = "GameFunctional.FunctionalMoves.Abstracts.BaseAIMoveKeepAwayWithFind");

  float Move_NextTime = 0, Move_NextDurationTime = 0;
  float Move_NextDurationTimeMin = 0, Move_NextDurationTimeMax = 0;
  float targetDistance = 0, keepDistance = 0;
  float min = 0, max = 0, maxKeepDistance = 0, updatetime = 0;
  std::vector<Node> findpath;
  engine::Vector3 nextpos;
  float findTime = 0, findDelay = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void InitTarget();
  void Find();
  void UpdateMoveData();
  void AIMoveStart();
};

class AIMoveKeepAway : public BaseAIMoveKeepAway {
 public:
  AIMoveKeepAway(EntityBase* entity, float maxKeepDistance, float min, float max)
      : BaseAIMoveKeepAway(entity, maxKeepDistance, min, max,
                           "GameFunctional.FunctionalMoves.Specifics.AIMoveKeepAway") {}
};

class AIMoveKeepAwayWithFind : public BaseAIMoveKeepAwayWithFind {
 public:
  AIMoveKeepAwayWithFind(EntityBase* entity, float maxKeepDistance, float min, float max)
      : BaseAIMoveKeepAwayWithFind(entity, maxKeepDistance, min, max,
                                   "GameFunctional.FunctionalMoves.Specifics.AIMoveKeepAwayWithFind") {}
};

class AIMove1315 : public AIMoveCornerBase {
 public:
  // min and max in milliseconds; max -1 gives a fixed time of min.
  AIMove1315(EntityBase* entity, int32_t min, int32_t max);

  float Move_NextTime = 0, Move_NextDurationTime = 0, Move_NextX = 0, Move_NextY = 0;
  float Move_NextDurationTimeMin = 0, Move_NextDurationTimeMax = 0;
  float movedDistance = 0;
  int32_t min = 0, max = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  // A random direction draw; none of the move's paths uses it.
  virtual void RandomNextMove();
};
