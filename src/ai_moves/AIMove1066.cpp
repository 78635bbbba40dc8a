// Move 1066: the straight follow.
#include "ai_moves/AIMove1066.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/EntityBase.h"

// Steers at the hero's current position each tick until the distance drops below nearPos, then
// stops and counts down to the end. A hero other than the one taken at the start is neither near
// nor followed, so the last direction stands.
bool AIMove1066::IsNear() const {
  EntityBase* hero = Hero();
  return hero != nullptr && hero == target && (hero->position() - Position()).Magnitude() < nearPos;
}

void AIMove1066::UpdateDirection() {
  EntityBase* hero = Hero();
  if (hero == nullptr || hero != target) return;
  startPos = Position();
  endPos = hero->position();
  SteerPoint(endPos);
}

void AIMove1066::OnInitBase() {
  target = Hero();
  bNear = false;
  nearDelayTime = 0.2f;
  if (IsNear()) {
    bNear = true;
    nearDelayTime = 0;
    return;
  }
  UpdateDirection();
  StartCtrl();
}

void AIMove1066::OnUpdate() {
  if (bNear) {
    nearDelayTime -= Delta();
    if (nearDelayTime <= 0) End();
    return;
  }
  if (IsNear()) {
    StopCtrl();
    // bNear stays set until the next run, so the walk does not resume if the hero moves away
    // during the delay.
    bNear = true;
    return;
  }
  UpdateDirection();
  SteerCtrl();
}

AI_MOVE_REGISTER(AIMove1066, float);
