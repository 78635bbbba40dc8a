// Moves 1065 and 1068: the checked random walk.
#include "ai_moves/AIMove1065.h"
#include "ai_moves/AIMoveRegistry.h"

AIMove1065::AIMove1065(EntityBase* entity, int32_t min_, int32_t max_, std::string className)
    : AIMoveBase(entity, std::move(className)), min(min_), max(max_ == -1 ? min_ : max_) {}

void AIMove1065::OnInitBase() {
  Move_NextDurationTimeMin = static_cast<float>(min) / 1000.0f;
  Move_NextDurationTimeMax = static_cast<float>(max) / 1000.0f;
  RandomNextMove();
}

void AIMove1065::RandomNextMove() {
  RandomDirectionWithCheck(Move_NextDurationTimeMin, Move_NextDurationTimeMax, Move_NextTime, Move_NextDurationTime,
                           Move_NextX, Move_NextY);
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
