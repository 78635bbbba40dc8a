// Move 1064: the boosted rush through the move controller.
#include "ai_moves/AIMove1064.h"
#include "ai_moves/AIMoveRegistry.h"

#include <algorithm>

#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entity_view/AttackControl.h"
#include "framework/util/Utils.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

using engine::Vector3;

namespace {
// Rushes at the hero through the move controller with the entity's speed changed for the run. The
// constructor works out speedRate; OnInitBase applies it and plans dis; OnUpdate waits out the
// wind-up, starts the controller on one frame and steers on the following ones until dis is nearly
// covered. boostHeld_ marks the speed change as outstanding, so GiveBoostBack undoes it once,
// whether OnUpdate or OnEnd calls it first.
constexpr float kWallBack = 0.1f;
constexpr float kShort1064 = 0.5f;
}  // namespace

AIMove1064::AIMove1064(EntityBase* entity, int32_t steplen, bool enableRushSpeed, float preTime, bool movefly,
                       std::string className)
    : AIMoveBase(entity, std::move(className)), stepLen(steplen), prevWaitTime(preTime), moveFly(movefly) {
  target = Hero();
  targetRef_ = target;
  EntityBase* e = Entity();
  if (enableRushSpeed && e != nullptr && e->m_EntityData) {
    // The rate is the ratio times 10000: a rush speed of 6 over a speed of 4 gives 15000.
    const float speed = e->m_EntityData->GetSpeed();
    // An entity that does not walk has no rush to scale by.
    if (speed > 0) speedRate = static_cast<int64_t>(e->m_EntityData->GetRushSpeed() / speed * 10000.0f);
  }
}

void AIMove1064::OnInitBase() {
  EntityBase* e = Entity();
  if (e->m_EntityData) {
    e->m_EntityData->Modify_AllSpeed(speedRate);
    boostHeld_ = true;
  }
  startPos = Position();
  EntityBase* t = targetRef_.Get();
  targetPos = t != nullptr ? t->position() : startPos;
  startTime = Now();
  moveStart = false;
  movedis = 0;
  OnRushStart();
  RandomNextMoveLoop();
}

void AIMove1064::UpdateDirection() { AimAtMoveTarget(targetPos); }

void AIMove1064::RandomNextMoveLoop() {
  UpdateDirection();
  EntityBase* e = Entity();
  if (e == nullptr) return;
  EntityBase* t = targetRef_.Get();
  dis = t != nullptr ? (t->position() - e->position()).Magnitude() : 0.0f;
  alldis = static_cast<float>(stepLen);
  // For a flyer dis stays the full distance to the hero, cut by neither stepLen nor a wall. A
  // walker 9 away with stepLen 6 and a hit at 4.1 gets 4.0 for both alldis and dis.
  if (moveFly) return;
  const Vector3 u = m_MoveData.direction;
  engine::RaycastHit hit;
  // Standing on the target point leaves no direction to cast along, so alldis stays at stepLen.
  if (u != Vector3() &&
      engine::Physics::SphereCast(e->position() - u * kWallBack, e->GetCollidersSize() * 0.999f, u, hit,
                                  alldis + kWallBack, engine::LayerMask::GetMask({"Stone", "Waters", "MapOutWall"})))
    alldis = hit.distance - kWallBack;
  dis = std::min(dis, alldis);
}

void AIMove1064::OnUpdate() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  const float elapsed = Now() - startTime;
  if (elapsed < prevWaitTime) {
    // A prevWaitTime no longer than waitTime leaves no time for the marker to show.
    if (elapsed > waitTime) e->updateTargetDistence(true, dis, Vector3());
    return;
  }
  if (!moveStart) {
    moveStart = true;
    // targetPos is still the point stored at the start of the run, so aiming again does not follow
    // the hero.
    UpdateDirection();
    AIMoveStart();
    e->updateTargetDistence(false, 1, Vector3());
    return;
  }
  // Measured from the start point, not summed over steps: with dis 5 the rush ends 4.5 away from
  // it. A dis of 0.5 or less ends it on the frame after the controller's start.
  if ((e->position() - startPos).Magnitude() < dis - kShort1064) {
    AIMoving();
    return;
  }
  if (e->m_AniCtrl) e->m_AniCtrl->SendEvent(RushEndEvent());
  e->move_target = Vector3();
  AIMoveEnd();
  GiveBoostBack();
  End();
}

void AIMove1064::GiveBoostBack() {
  if (!boostHeld_) return;
  boostHeld_ = false;
  if (EntityBase* e = Entity(); e != nullptr && e->m_EntityData) e->m_EntityData->Modify_AllSpeed(-speedRate);
}

void AIMove1064::OnEnd() {
  GiveBoostBack();
  if (EntityBase* e = Entity()) e->move_target = Vector3();
}

AI_MOVE_REGISTER(AIMove1064, int32_t, bool, float, bool);
