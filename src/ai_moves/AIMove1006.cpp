// Move 1006: the timed direct chase.
#include "ai_moves/AIMove1006.h"
#include "ai_moves/AIMoveRegistry.h"

#include "ai_moves/AIMoveSteps.h"
#include "entities/EntityBase.h"

// Chases the hatred target by aiming again on each tick: Move2Player stores the heading,
// SteerDirection turns toward it and SteerCtrl keeps the walk going. A target missing at the start
// or lost midway ends the run early; otherwise the random time set at the start does.
AIMove1006::AIMove1006(EntityBase* entity, int32_t min_, int32_t max_, std::string className)
    : AIMoveBase(entity, std::move(className)), min(min_), max(max_) {}

EntityBase* AIMove1006::Target() const {
  EntityBase* e = Entity();
  return e != nullptr ? e->m_HatredTarget() : nullptr;
}

void AIMove1006::Move2Player() {
  if (EntityBase* t = Target()) AIMoveSteps::Toward(Position(), t->position(), Move_NextX, Move_NextY);
}

void AIMove1006::OnInitBase() {
  // Comes before the check below, so a target picked here by a subclass counts.
  SetHatred();
  if (Target() == nullptr) {
    End();
    return;
  }
  Move2Player();
  SteerDirection(Move_NextX, Move_NextY, Turn::Gradual);
  StartCtrl();
  SetTimedEnd(GetConditionRandomTime(min, max));
}

void AIMove1006::OnUpdate() {
  if (Target() == nullptr) {
    End();
    return;
  }
  Move2Player();
  SteerDirection(Move_NextX, Move_NextY, Turn::Gradual);
  SteerCtrl();
}

AI_MOVE_REGISTER(AIMove1006, int32_t, int32_t);
