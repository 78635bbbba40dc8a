// Move 1009: the back-step and sprint.
#include "ai_moves/AIMove1009.h"
#include "ai_moves/AIMoveRegistry.h"

#include <cmath>

#include "ai_moves/AIMoveSteps.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "framework/util/Utils.h"

using engine::Vector3;

AIMove1009::AIMove1009(EntityBase* entity, std::string className) : AIMoveBase(entity, std::move(className)) {}

bool AIMove1009::CheckEnd() const {
  EntityBase* e = Entity();
  return e == nullptr || e->m_HatredTarget() == nullptr;
}

// Needs a living target reference, so CheckEnd must have passed first. Each axis is shifted by up
// to 2 units before the length is made 1, so the scatter matters more up close: a sideways shift
// of 2 turns the heading about 11 degrees at distance 10 and 45 degrees at distance 2.
void AIMove1009::Move2Player() {
  EntityBase* t = Entity()->m_HatredTarget();
  const Vector3 d = t->position() - Position();
  float x = d.x + GameLogic::Random(-2.0f, 2.0f);
  float y = d.z + GameLogic::Random(-2.0f, 2.0f);
  const float sq = x * x + y * y;
  // The shift can cancel the offset almost exactly; a random heading then avoids a division by
  // zero.
  if (sq < 1e-10f) {
    AIMoveSteps::RandomUnit(Move_NextX, Move_NextY);
    return;
  }
  const float len = std::sqrt(sq);
  Move_NextX = x / len;
  Move_NextY = y / len;
}

// Sums its changes so that OnEnd can undo just what is left. With the default values a full run
// gives -0.5 + 0.5 = 0; one ended in the back-step leaves -0.5 and gets 0.5 back.
void AIMove1009::ChangeRunSpeed(float change) {
  AIMoveSteps::AddStateSpeed(Entity(), "Run", change);
  aniSpeedChange_ += change;
}

void AIMove1009::OnInitBase() {
  bBack = false;
  starttime = Now();
  aniSpeedChange_ = 0;
  // Lets a variant choose the target before the check that would end the run without one.
  SetHatred();
  if (CheckEnd()) {
    End();
    return;
  }
  Move2Player();
}

void AIMove1009::OnUpdate() {
  if (CheckEnd()) {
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
    m_MoveData.angle = Zek::Util::Utils::getAngle(Move_NextX, Move_NextY);
    m_MoveData.direction = Vector3(2 * Move_NextX, 0, 2 * Move_NextY);
    // Moves the body against the heading while direction and angle still point at the target.
    m_MoveData._moveDirection = Vector3(-Move_NextX, 0, -Move_NextY);
    AIMoveSteps::SetClip(e, "Run", "Skill");
    ChangeRunSpeed(-0.5f);
    TurnToAngle();
    StartCtrl();
    return;
  }
  if (elapsed < Move_NextDurationTime) {
    if (!bBack) {
      // Uses the heading drawn at the start without aiming again, so a target that steps aside can
      // be missed.
      m_MoveData.direction = Vector3(Move_NextX, 0, Move_NextY) * moveRatio();
      m_MoveData._moveDirection = Vector3();
      AIMoveSteps::SetClip(e, "Run", runString);
      ChangeRunSpeed(runAniSpeed);
      AIMoveSteps::Anim(e, "Run", true);
      bBack = true;
      // Called once per sprint, after its data is set and before the first steering, so a variant
      // can still change the direction.
      OnBackEvent();
    }
    SteerCtrl();
    OnSprintUpdate();
    return;
  }
  End();
}

void AIMove1009::OnEnd() {
  StopCtrl();
  EntityBase* e = Entity();
  AIMoveSteps::SetClip(e, "Run", "Run");
  // A run ended in its back-step, or whose back-step restarted the walk,
  // would otherwise leave the state's speed changed for good.
  if (aniSpeedChange_ != 0) AIMoveSteps::AddStateSpeed(e, "Run", -aniSpeedChange_);
  aniSpeedChange_ = 0;
}

AI_MOVE_REGISTER(AIMove1009);
