// The survivor crowd moves: while one runs, crowd avoidance walks its entity
// toward the hero (or toward `targetPos`) and ends the move when its time is
// up or the entity is close enough. The move itself only registers with its
// entity, keeps the agent enabled and ends when told. The keep-away variant
// walks to a point beyond its entity on the line from the hero.
#pragma once

#include <memory>

#include "framework/actions/ActionBasic.h"
#include "framework/util/XRandom.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

class EntityBase;

class AIMoveInSurvivorBase : public ActionBasic::ActionBase, public std::enable_shared_from_this<AIMoveInSurvivorBase> {
 public:
  // duration in seconds (0 or less: no time limit), stopDistance in units
  // (0 or less: none); randomOffset is not kept.
  AIMoveInSurvivorBase(EntityBase* entity, float duration, float stopDistance, bool randomOffset);
  ~AIMoveInSurvivorBase() override = default;

  // Asks the move to end at its next update (the crowd manager's call).
  virtual void ExcuteEnd() { needIsEnd = true; }
  // Whether an end was asked for or has happened.
  bool Ended() const { return needIsEnd || IsEnd(); }

  EntityBase* entity = nullptr;
  float maxDis = 10;
  float pauseDistance = 0.7f;
  float stopDistance = -1.0f;
  float duration = 5.0f;
  float checkFrequence = 0;
  engine::Vector3 dir;
  float timer = 0;
  engine::Vector3 offset;
  // An own random source; no step of the move draws from it.
  XRandom m_random{0};
  engine::Vector2 globalPos;
  // Battle time (the driver's clock) when the move started.
  float startTime = 0.0f;
  bool needIsEnd = false;
  // A fixed goal point instead of the hero.
  engine::Vector3 targetPos;
  bool isMoveTarget = false;

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void OnForceEnd() override {}
  void OnEnd() override;
  EntityBase* Entity() const;

 private:
  engine::Ref<EntityBase> entityRef_;
};

class AIMoveInSurvivorKeepAway : public AIMoveInSurvivorBase {
 public:
  AIMoveInSurvivorKeepAway(EntityBase* entity, float duration, float dis, float stopDistance, bool randomOffset);
  float keepDistance = 6;

 protected:
  void OnInit() override;
};
