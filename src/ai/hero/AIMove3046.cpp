/*
 * Drives an entity by writing a direction into m_MoveData and handing it to the move controller as
 * start, moving and end calls. Find fills findpath, NextPoint steers at its first node and drops
 * nodes as they are reached, and OnUpdate decides whether to walk on, to linger or to end. bNear
 * marks the lingering phase, in which no more moving calls are sent.
 */
#include "ai/hero/AIMove3046.h"

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "entity_view/MoveControl.h"
#include "maps/FindPath.h"
#include "maps/SpareRoutes.h"
#include "platform/core/Time.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

using engine::Vector3;

namespace {
constexpr float kNodeReach = 0.5f;
constexpr float kStuckDistance = 0.1f;
}  // namespace

AIMove3046::AIMove3046(EntityBase* entity, float nearpos, EntityBase* t, bool isfly)
    : AIMoveBase(entity, "AIMove3046"), target(t), NearPos(nearpos), isFly(isfly) {
  SpareRoutes::Take(findpath);
}

AIMove3046::AIMove3046(EntityBase* entity, float nearpos, Vector3 point, bool isfly)
    : AIMoveBase(entity, "AIMove3046"), targetPos(point), NearPos(nearpos), isFly(isfly) {
  SpareRoutes::Take(findpath);
}

// Pairs with the Take in each constructor; copying is deleted in the class, so one Take has one
// Give.
AIMove3046::~AIMove3046() { SpareRoutes::Give(findpath); }

int32_t AIMove3046::EnemyCount() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr && release->HasEntity() ? release->Entity().GetEntityCount() : 0;
}

bool AIMove3046::HasTarget() const { return target.Get() != nullptr; }

void AIMove3046::OnInitBase() {
  bNear = false;
  movetime = 0;
  neardelaytime = 0.2f;
  findDelay = GameLogic::Random(0.5f, 0.7f);
  // The count at the start is the yardstick for OnUpdate. With 3 at the start, a drop to 2 changes
  // nothing, and a later rise to 4 stops the walk.
  entitycount = EnemyCount();
  lastPos = Position();
  checkTimer = 0;
  // The path has to exist before NextPoint, which reads an empty one as lost or used up.
  Find();
  findTime = Now();
  NextPoint();
  if (MoveControl* move = MoveCtrl()) move->OnHeroMoveStart(JoyData(m_MoveData));
}

void AIMove3046::Find() {
  FindPath* finder = Path();
  findpath.clear();
  if (finder == nullptr) return;
  if (EntityBase* t = target.Get()) {
    finder->FindingPathForAuto(Position(), t->position(), findpath);
    if (findpath.empty()) {
      // The cells around the target that can be reached, in order. The
      // flood gives the grid's own nodes, whose two indices are the other
      // way round from a route's nodes: exchanged, they name the cell's
      // world point (unexchanged, a cell mirrored across the room).
      for (Node* cell : finder->FindingPathForAutoIsland(t->position())) {
        if (cell == nullptr) continue;
        finder->FindingPathForAuto(Position(), NodePoint(FindPath::reverseItemXY(*cell), false), findpath);
        if (!findpath.empty()) break;
      }
    }
  } else {
    finder->FindingPathForAuto(Position(), targetPos, findpath);
  }
  // Steers at the new path's first node; without a path the old direction stays until NextPoint
  // decides.
  if (!findpath.empty()) {
    nextpos = NodePoint(findpath.front(), false);
    SteerPoint(nextpos);
  }
}

void AIMove3046::NextPoint() {
  // An empty path means different things: a walk to an entity has lost its way and stops, while a
  // walk to a point has used up its nodes and goes straight for the point.
  if (findpath.empty()) {
    if (HasTarget()) {
      Stop();
      bNear = true;
    } else {
      SteerPoint(targetPos);
    }
    return;
  }
  nextpos = NodePoint(findpath.front(), false);
  SteerPoint(nextpos);
  // The node is dropped after steering at it, so at 0.4 from a node this update still aims there
  // and the next one aims at the following node.
  if ((Position() - nextpos).Magnitude() < kNodeReach) findpath.erase(findpath.begin());
}

bool AIMove3046::IsNear() {
  if (isFly) return HasTarget() && IsNearTarget(target.Get(), NearPos, true);
  if (HasTarget()) return IsNearTarget(target.Get(), NearPos, false, &dir);
  const Vector3 pos = Position();
  dir = targetPos - pos;
  const float distance = dir.Magnitude();
  if (distance >= NearPos) return false;
  // Standing on the point is near; it is settled before the ray, which would have no direction.
  if (distance <= 0) return true;
  return !engine::Physics::Raycast(pos, dir, distance, engine::LayerMask::GetMask({"Stone", "Waters"}));
}

void AIMove3046::Stop() {
  if (MoveControl* move = MoveCtrl()) move->OnHeroMoveEnd(JoyData(m_MoveData));
}

void AIMove3046::OnEnd() {
  // Sends the end call only while the controller still has bTouchMove set.
  if (MoveControl* move = MoveCtrl(); move != nullptr && move->bTouchMove) Stop();
}

void AIMove3046::OnUpdate() {
  if (Entity() == nullptr) {
    End();
    return;
  }
  if (bNear) {
    neardelaytime -= Delta();
    if (neardelaytime <= 0) {
      End();
      return;
    }
  } else if (IsNear() || EnemyCount() > entitycount) {
    Stop();
    bNear = true;
  } else {
    movetime += Delta();
    // Only a walk to an entity searches again, since an entity may have moved; a fixed point keeps
    // its first path.
    if (HasTarget() && Now() - findTime > findDelay) {
      findTime = Now();
      Find();
    }
    NextPoint();
    // NextPoint may just have stopped the walk, and a moving call after that would start it again.
    if (!bNear)
      if (MoveControl* move = MoveCtrl()) move->OnHeroMoving(JoyData(m_MoveData));
  }
  // Stuck: no real way for 0.5 s, whatever the reason, ends the move.
  const Vector3 pos = Position();
  // lastPos moves on only after a full 0.1, so slow steps add up: at 0.04 an update the third
  // reaches 0.12 and resets the timer.
  if ((pos - lastPos).Magnitude() < kStuckDistance) {
    checkTimer += engine::Time::deltaTime();
    if (checkTimer > maxStopTime) {
      Stop();
      End();
    }
  } else {
    checkTimer = 0;
    lastPos = pos;
  }
}
