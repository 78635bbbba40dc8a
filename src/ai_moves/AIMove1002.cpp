// Move 1002: the numbered wander.
#include "ai_moves/AIMove1002.h"
#include "ai_moves/AIMoveRegistry.h"

// Makes one timed walk of a millisecond range. The start draws a heading and a duration once; the
// first tick outside an attack steers that way and starts the walk, and later ticks keep it
// steered until the drawn time has passed.
AIMove1002::AIMove1002(EntityBase* entity, int32_t min_, int32_t max_)
    : AIMoveBase(entity, "AIMove1002"), min(min_), max(max_ == -1 ? min_ : max_) {}

void AIMove1002::OnInitBase() {
  Move_NextDurationTimeMin = static_cast<float>(min) / 1000.0f;
  Move_NextDurationTimeMax = static_cast<float>(max) / 1000.0f;
  RandomNextMove();
}

void AIMove1002::RandomNextMove() {
  const Draw d = DrawDirection(Move_NextDurationTimeMin, Move_NextDurationTimeMax);
  Move_NextTime = d.nextTime;
  Move_NextDurationTime = d.duration;
  Move_NextX = d.x;
  Move_NextY = d.y;
}

void AIMove1002::OnUpdate() {
  // The end check is skipped too, so a walk whose time runs out during an attack ends on the first
  // tick after it.
  if (Attacking()) return;
  if (Now() < Move_NextTime + Move_NextDurationTime) {
    if (CtrlMoving()) {
      SteerCtrl();
    } else {
      SteerDirection(Move_NextX, Move_NextY, Turn::Gradual);
      StartCtrl();
    }
    return;
  }
  End();
}

AI_MOVE_REGISTER(AIMove1002, int32_t, int32_t);
