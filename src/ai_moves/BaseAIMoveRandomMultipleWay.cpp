// The several-way wander.
#include "ai_moves/BaseAIMoveRandomMultipleWay.h"
#include "ai_moves/AIMoveRegistry.h"

#include <algorithm>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"

BaseAIMoveRandomMultipleWay::BaseAIMoveRandomMultipleWay(EntityBase* entity, float min, float max, float pointFreq,
                                                         std::string className)
    : AIMoveBase(entity, std::move(className)), findFreq(pointFreq) {
  totalMoveDuration = GameLogic::Random(min, std::max(max, min));
}

// An attack skips the step but does not move the end time, so a long attack uses up walking time.
void BaseAIMoveRandomMultipleWay::OnUpdate() {
  if (Attacking()) return;
  MoveNormal();
}

void BaseAIMoveRandomMultipleWay::MoveNormal() {
  if (Now() >= Move_NextTime + totalMoveDuration) {
    StopCtrl();
    End();
    return;
  }
  // The starting update returns early; steering and new draws wait for an update that finds the
  // controller already moving.
  if (!CtrlMoving()) {
    TurnToAngle();
    StartCtrl();
    return;
  }
  SteerCtrl();
  if (Now() > findTimer + findFreq) RandomNextMove();
}

void BaseAIMoveRandomMultipleWay::RandomNextMove() {
  EntityBase* e = Entity();
  // Without entity data the speed is 0, which makes the tested distance 0 as well.
  const float speed = e != nullptr && e->m_EntityData != nullptr ? e->m_EntityData->GetSpeed() : 0.0f;
  // Makes up to 101 tries. The tested length is the walk until the next draw: speed 4 and findFreq
  // 0.5 give 2 units. If all fail, findTimer stays as it was, so the next walking update searches
  // again.
  for (int attempt = 0; attempt <= 100; ++attempt) {
    DrawUnitDirection(Move_NextX, Move_NextY);
    SteerDirection(Move_NextX, Move_NextY, Turn::None);
    if (IsRunFree(m_MoveData.direction, speed * findFreq)) {
      findTimer = Now();
      return;
    }
  }
}

AI_MOVE_REGISTER(AIMoveRandomMultipleWay, float, float, float);
