// Random wanders and the auto-pilot wander.
#include "ai_moves/BaseAIMoveRandom.h"
#include "ai_moves/AIMoveRegistry.h"

#include <algorithm>

#include "entities/EntityBase.h"
#include "entity_view/MoveControl.h"

// Raises the upper bound to at least `min_`, so the range handed to the draw is never reversed: 2
// and 5 stay 2 to 5, while 2 and -1 become 2 to 2.
BaseAIMoveRandom::BaseAIMoveRandom(EntityBase* entity, float min_, float max_, std::string className)
    : AIMoveBase(entity, std::move(className)), min(min_), max(std::max(max_, min_)) {}

void BaseAIMoveRandom::OnInitBase() {
  Move_NextDurationTimeMin = min;
  Move_NextDurationTimeMax = max;
  RandomNextMove();
}

void BaseAIMoveRandom::RandomNextMove() {
  RandomDirectionWithCheck(Move_NextDurationTimeMin, Move_NextDurationTimeMax, Move_NextTime, Move_NextDurationTime,
                           Move_NextX, Move_NextY);
}

// An attack skips the whole step, including the distance check that AIMoveRandomWithDistance puts
// in MoveNormal, so that variant cannot end by distance during an attack.
void BaseAIMoveRandom::OnUpdate() {
  if (Attacking()) return;
  MoveNormal();
}

void BaseAIMoveRandom::MoveNormal() {
  // Turns before starting, so that the walk begins with the entity turned to the drawn direction.
  WalkWindow(Move_NextTime, Move_NextDurationTime, [this] {
    TurnToAngle();
    StartCtrl();
  });
}

AIMoveRandomWithDistance::AIMoveRandomWithDistance(EntityBase* entity, float stopDistance_, float min_, float max_)
    : BaseAIMoveRandom(entity, min_, max_, "GameFunctional.FunctionalMoves.Specifics.AIMoveRandomWithDistance"),
      stopDistance(stopDistance_) {}

// Checks the distance before the walk step, so a target already near ends the move without a step.
// The comparison is strict: with a stopDistance of 3, a target 2.5 away ends the move and one
// exactly 3 away does not. Without an entity or a target it is the plain wander.
void AIMoveRandomWithDistance::MoveNormal() {
  EntityBase* e = Entity();
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target != nullptr && (target->position() - e->position()).Magnitude() < stopDistance) {
    StopCtrl();
    End();
    // Must return here: going on to the base step could start a walk on a move that has just
    // ended.
    return;
  }
  BaseAIMoveRandom::MoveNormal();
}

AutoAIMoveRandom::AutoAIMoveRandom(EntityBase* entity, float min_, float max_)
    : AIMoveBase(entity, "GameFunctional.FunctionalMoves.Specifics.AutoAIMoveRandom"),
      min(min_),
      max(std::max(max_, min_)) {}

void AutoAIMoveRandom::OnInitBase() {
  Move_NextDurationTimeMin = min;
  Move_NextDurationTimeMax = max;
  RandomNextMove();
}

void AutoAIMoveRandom::RandomNextMove() {
  RandomDirectionWithCheck(Move_NextDurationTimeMin, Move_NextDurationTimeMax, Move_NextTime, Move_NextDurationTime,
                           Move_NextX, Move_NextY);
}

void AutoAIMoveRandom::MoveNormal() {
  MoveControl* move = MoveCtrl();
  // With a start of 10 and a duration of 2, the stick is held until the first update at 12 or
  // later. Without a controller the move still waits out this time and then ends.
  if (Now() < Move_NextTime + Move_NextDurationTime) {
    if (move == nullptr) return;
    // Reads the controller's own flag each update, so a walk stopped by something else is started
    // again while time is left.
    if (move->bMoveing) {
      move->OnHeroMoving(JoyData(m_MoveData));
    } else {
      TurnToAngle();
      move->OnHeroMoveStart(JoyData(m_MoveData));
    }
    return;
  }
  if (move != nullptr) move->OnHeroMoveEnd(JoyData(m_MoveData));
  End();
}

void AutoAIMoveRandom::OnEnd() {
  MoveControl* move = MoveCtrl();
  if (move != nullptr && move->bMoveing) move->OnHeroMoveEnd(JoyData(m_MoveData));
}

AI_MOVE_REGISTER(AIMoveRandom, float, float);
AI_MOVE_REGISTER(AIMoveRandomWithDistance, float, float, float);
AI_MOVE_REGISTER(AutoAIMoveRandom, float, float);
