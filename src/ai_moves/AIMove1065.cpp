// Moves 1065 and 1068: the checked random walk.
#include "ai_moves/AIMove1065.h"
#include "ai_moves/AIMoveRegistry.h"
#include "ai_moves/AIMoveSteps.h"

AIMove1065::AIMove1065(EntityBase* entity, int32_t min_, int32_t max_, std::string className)
    : AIMoveBase(entity, std::move(className)), min(min_), max(max_ == -1 ? min_ : max_) {}

void AIMove1065::OnInitBase() {
  Move_NextDurationTimeMin = static_cast<float>(min) / 1000.0f;
  Move_NextDurationTimeMax = static_cast<float>(max) / 1000.0f;
  RandomNextMove();
}

void AIMove1065::RandomNextMove() {
  RandomNextMoveOnce();
  for (int redraw = 0; redraw < 100 && !IsRandomValid(); ++redraw) RandomNextMoveOnce();
}

void AIMove1065::RandomNextMoveOnce() {
  const Draw d = DrawDirection(Move_NextDurationTimeMin, Move_NextDurationTimeMax);
  Move_NextTime = d.nextTime;
  Move_NextDurationTime = d.duration;
  Move_NextX = d.x;
  Move_NextY = d.y;
  // This must come last in a draw: it writes m_MoveData.direction, which IsRandomValid() reads.
  SteerDirection(Move_NextX, Move_NextY, Turn::None);
}

bool AIMove1065::IsRandomValid() const {
  // The length to keep free is speed times duration: at speed 3, a 0.5 s walk needs 1.5 units.
  return IsRunFree(m_MoveData.direction, AIMoveSteps::Speed(Entity()) * Move_NextDurationTime);
}

void AIMove1065::OnUpdate() {
  if (Attacking()) return;
  WalkWindow(Move_NextTime, Move_NextDurationTime, [this] {
    TurnToAngle();
    StartCtrl();
  });
}

AI_MOVE_REGISTER(AIMove1065, int32_t, int32_t);
AI_MOVE_REGISTER(AIMove1068, int32_t, int32_t);
