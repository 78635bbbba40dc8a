// The follow moves.
#include "ai_moves/BaseAIMoveFollow.h"
#include "ai_moves/AIMoveRegistry.h"

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"

// ---- Shared path following ----------------------------------------------------------

EntityBase* AIMoveFollowPath::LiveTarget() const {
  // The target taken at the start counts only while Hero() still returns that same entity. The
  // stored pointer is compared and never followed, so a target that is gone simply reads as null.
  EntityBase* hero = Hero();
  return hero != nullptr && hero == target ? hero : nullptr;
}

// The target must be set before Find(), which reads it through LiveTarget(). The first search
// happens at once, and the next is due after this run's own delay of 0.5 to 0.7 s.
void AIMoveFollowPath::StartFollow() {
  target = Hero();
  neardelaytime = 0.2f;
  findDelay = GameLogic::Random(0.5f, 0.7f);
  Find();
  findTime = Now();
}

void AIMoveFollowPath::Find() {
  EntityBase* t = LiveTarget();
  if (t == nullptr) return;
  FindPathTo(t->position(), findpath);
  // An empty result leaves nextpos as it was; UpdateMoveData then heads straight for the target.
  if (!findpath.empty()) {
    nextpos = NodePoint(findpath.front(), parkourShift);
    UpdateDirection();
  }
}

void AIMoveFollowPath::AIMoveStart() {
  UpdateMoveData();
  StartCtrl();
}

void AIMoveFollowPath::UpdateFindPath() {
  if (Now() - findTime > findDelay) {
    findTime = Now();
    Find();
  }
}

void AIMoveFollowPath::UpdateMoveData() {
  EntityBase* t = LiveTarget();
  if (t == nullptr) return;
  nextpos = findpath.empty() ? t->position() : NodePoint(findpath.front(), parkourShift);
  UpdateDirection();
  // The node is dropped after steering, so this tick still heads for it and the next tick takes
  // the one behind it. At most one node goes per tick: at a distance of 0.4 it is dropped, at 0.6
  // it stays.
  if (!findpath.empty() && (Position() - nextpos).Magnitude() < 0.5f) findpath.erase(findpath.begin());
}

// Searching comes first so that a new path already steers this tick; the controller gets the
// direction last.
void AIMoveFollowPath::MoveNormal() {
  UpdateFindPath();
  UpdateMoveData();
  AIMoving();
}

// ---- Until near ----------------------------------------------------------------------

BaseAIMoveFollowWithDistance::BaseAIMoveFollowWithDistance(EntityBase* entity, float nearpos, bool isfly,
                                                           std::string className)
    : AIMoveFollowPath(entity, std::move(className)), isFly(isfly), NearPos(nearpos) {}

void BaseAIMoveFollowWithDistance::OnInitBase() {
  bNear = false;
  movetime = 0;
  StartFollow();
  AIMoveStart();
}

void BaseAIMoveFollowWithDistance::MoveNormal() {
  AIMoveFollowPath::MoveNormal();
  movetime += Delta();
}

void BaseAIMoveFollowWithDistance::OnUpdate() {
  // Once near, the walk has already stopped and the move only waits out the 0.2 s set by
  // StartFollow, about four ticks of 0.05 s. Moving out of range again does not restart the chase.
  if (bNear) {
    neardelaytime -= Delta();
    if (neardelaytime <= 0) End();
    return;
  }
  if (IsNear()) {
    AIMoveEnd();
    bNear = true;
    return;
  }
  MoveNormal();
}

// ---- For a time ------------------------------------------------------------------------

BaseAIMoveFollowWithTime::BaseAIMoveFollowWithTime(EntityBase* entity, float maxTime, std::string className)
    : AIMoveFollowPath(entity, std::move(className)), updatetime(maxTime) {}

void BaseAIMoveFollowWithTime::OnInitBase() {
  StartFollow();
  starttime = Now();
  AIMoveStart();
}

void BaseAIMoveFollowWithTime::OnUpdate() {
  // Checked before walking, so a limit of 0 ends the move on its first update without another
  // step.
  if (Now() - starttime >= updatetime) {
    AIMoveEnd();
    End();
    return;
  }
  MoveNormal();
}

// ---- Until near or a time ----------------------------------------------------------------

BaseAIMoveFollowWithDistanceOrTime::BaseAIMoveFollowWithDistanceOrTime(EntityBase* entity, float nearpos, float maxTime,
                                                                       bool isfly, std::string className)
    : AIMoveFollowPath(entity, std::move(className)), updatetime(maxTime), NearPos(nearpos), isFly(isfly) {
  // Of the three follow bases only this one shifts its path nodes into the current parkour piece.
  parkourShift = true;
}

void BaseAIMoveFollowWithDistanceOrTime::OnInitBase() {
  bNear = false;
  StartFollow();
  starttime = Now();
  AIMoveStart();
}

void BaseAIMoveFollowWithDistanceOrTime::OnUpdate() {
  // The time limit comes before the near wait and can cut it short: with a limit of 3 s and the
  // target reached at 2.9 s, the move ends at 3 s, not 3.1 s.
  if (Now() - starttime >= updatetime) {
    AIMoveEnd();
    bNear = true;
    End();
    return;
  }
  if (bNear) {
    neardelaytime -= Delta();
    if (neardelaytime <= 0) End();
    return;
  }
  if (IsNear()) {
    AIMoveEnd();
    bNear = true;
    return;
  }
  MoveNormal();
}

// The types after each class name match its constructor's parameters after the entity, in order;
// change both together.
AI_MOVE_REGISTER(AIMoveFollowWithDistance, float, bool);
AI_MOVE_REGISTER(AIMoveFollowWithTime, float);
AI_MOVE_REGISTER(AIMoveFollowWithDistanceOrTime, float, float, bool);
