// Move 1005: the back-off and charge.
#include "ai_moves/AIMove1005.h"
#include "ai_moves/AIMoveRegistry.h"

#include "ai_moves/AIMoveSteps.h"
#include "entities/EntityBase.h"
#include "framework/util/Utils.h"

using engine::Vector3;

EntityBase* AIMove1005::Target() const {
  EntityBase* e = Entity();
  return e != nullptr ? e->m_HatredTarget() : nullptr;
}

// Keeps the flat unit heading in Move_NextX and Move_NextY for the back-off and writes it doubled
// as the charge's direction. With no target the old values stay.
void AIMove1005::Move2Player() {
  EntityBase* t = Target();
  if (t == nullptr) return;
  const Vector3 d = t->position() - Position();
  const Vector3 ground(d.x, 0, d.z);
  const Vector3 unit = ground.Magnitude() > 0 ? ground.Normalized() : Vector3();
  Move_NextX = unit.x;
  Move_NextY = unit.z;
  m_MoveData.direction = Vector3(2 * Move_NextX, 0, 2 * Move_NextY);
}

void AIMove1005::OnInitBase() {
  if (Target() == nullptr) {
    End();
    return;
  }
  bBack = false;
  starttime = Now();
  Move2Player();
}

void AIMove1005::OnUpdate() {
  if (Target() == nullptr) {
    End();
    return;
  }
  EntityBase* e = Entity();
  const float elapsed = Now() - starttime;
  if (elapsed < Move_BackTime) {
    if (CtrlMoving()) {
      SteerCtrl();
      return;
    }
    // Direction and angle point at the target while _moveDirection points away from it: a heading
    // of (1, 0) gives a backward motion of (-0.3, 0). This overwrites the doubled direction set at
    // the start.
    m_MoveData.direction = Vector3(Move_NextX, 0, Move_NextY);
    m_MoveData._moveDirection = Vector3(-0.3f * Move_NextX, 0, -0.3f * Move_NextY);
    m_MoveData.angle = Zek::Util::Utils::getAngle(Move_NextX, Move_NextY);
    AIMoveSteps::SetClip(e, "Run", "Skill");
    AIMoveSteps::AddStateSpeed(e, "Run", -0.5f);
    TurnToAngle();
    StartCtrl();
    return;
  }
  if (elapsed < Move_NextDurationTime) {
    // Runs once per charge. It clears the backward motion, which would otherwise stay in the move
    // data beside the doubled direction.
    if (!bBack) {
      Move2Player();
      m_MoveData._moveDirection = Vector3();
      AIMoveSteps::SetClip(e, "Run", "Run");
      AIMoveSteps::AddStateSpeed(e, "Run", 0.5f);
      AIMoveSteps::Anim(e, "Run", true);
      e->SetCollider(true);
      bBack = true;
    }
    // The heading is taken again on each charging tick, so the direction follows a target that
    // moves.
    Move2Player();
    SteerCtrl();
    return;
  }
  End();
}

void AIMove1005::OnEnd() {
  EntityBase* e = Entity();
  // bBack tells that this run reached the charge and switched the collider on; a run ended during
  // the back-off leaves the collider alone.
  if (bBack && e != nullptr) e->SetCollider(false);
  bBack = false;
  StopCtrl();
}

AI_MOVE_REGISTER(AIMove1005);
