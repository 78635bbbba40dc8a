// The follow moves: chase the hero along found paths until near (a clear
// line for walkers), for a maximum time, or until near or the time, the last
// also in parkour runs. The concrete classes add only their constructors.
#pragma once

#include <vector>

#include "ai_moves/AIMoveBase.h"

// What the three follow bases share: the hero as target, the path and its
// re-find beat, and point steering to the next node.
class AIMoveFollowPath : public AIMoveBase {
 public:
  using AIMoveBase::AIMoveBase;

  EntityBase* target = nullptr;
  std::vector<Node> findpath;
  engine::Vector3 nextpos;
  float findTime = 0, findDelay = 0;
  float neardelaytime = 0;

 protected:
  // Stops a walk that an end from outside left running.
  void OnEnd() override { StopCtrl(); }
  // The common start: target, delays, find, then the controller start.
  void StartFollow();
  EntityBase* LiveTarget() const;
  void Find();
  void AIMoveStart();
  void AIMoveEnd() { StopCtrl(); }
  void AIMoving() { SteerCtrl(); }
  virtual void MoveNormal();
  void UpdateFindPath();
  void UpdateMoveData();
  void UpdateDirection() { SteerPoint(nextpos); }
  // Node points are shifted into the current parkour piece.
  bool parkourShift = false;
};

class BaseAIMoveFollowWithDistance : public AIMoveFollowPath {
 public:
  BaseAIMoveFollowWithDistance(
      EntityBase* entity, float nearpos, bool isfly,
      std::string className = "GameFunctional.FunctionalMoves.Abstracts.BaseAIMoveFollowWithDistance");

  engine::Vector3 mDirection;
  float addspeed = 0.3f, maxspeed = 2, movetime = 0;
  bool bNear = false, isFly = false;
  float NearPos = 0;
  engine::Vector3 dir;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  void MoveNormal() override;
  bool IsNear() { return IsNearTarget(LiveTarget(), NearPos, isFly, &dir); }
};

class BaseAIMoveFollowWithTime : public AIMoveFollowPath {
 public:
  BaseAIMoveFollowWithTime(EntityBase* entity, float maxTime,
                           std::string className = "GameFunctional.FunctionalMoves.Abstracts.BaseAIMoveFollowWithTime");

  float updatetime = 0, starttime = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
};

class BaseAIMoveFollowWithDistanceOrTime : public AIMoveFollowPath {
 public:
  BaseAIMoveFollowWithDistanceOrTime(
      EntityBase* entity, float nearpos, float maxTime, bool isfly,
      std::string className = "GameFunctional.FunctionalMoves.Abstracts.BaseAIMoveFollowWithDistanceOrTime");

  float updatetime = 0, NearPos = 0;
  bool bNear = false, isFly = false;
  engine::Vector3 dir;
  float starttime = 0;

 protected:
  void OnInitBase() override;
  void OnUpdate() override;
  bool IsNear() { return IsNearTarget(LiveTarget(), NearPos, isFly, &dir); }
};

class AIMoveFollowWithDistance : public BaseAIMoveFollowWithDistance {
 public:
  AIMoveFollowWithDistance(EntityBase* entity, float nearpos, bool isfly)
      : BaseAIMoveFollowWithDistance(entity, nearpos, isfly,
                                     "GameFunctional.FunctionalMoves.Specifics.AIMoveFollowWithDistance") {}
};

class AIMoveFollowWithTime : public BaseAIMoveFollowWithTime {
 public:
  AIMoveFollowWithTime(EntityBase* entity, float maxTime)
      : BaseAIMoveFollowWithTime(entity, maxTime, "GameFunctional.FunctionalMoves.Specifics.AIMoveFollowWithTime") {}
};

class AIMoveFollowWithDistanceOrTime : public BaseAIMoveFollowWithDistanceOrTime {
 public:
  AIMoveFollowWithDistanceOrTime(EntityBase* entity, float nearpos, float maxTime, bool isfly)
      : BaseAIMoveFollowWithDistanceOrTime(entity, nearpos, maxTime, isfly,
                                           "GameFunctional.FunctionalMoves.Specifics.AIMoveFollowWithDistanceOrTime") {}
};
