// Move 1077: the charge that ignores walls.
#include "ai_moves/AIMove1077.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/EntityBase.h"
#include "entities/EntityData.h"

// Starts move 1061's charge with the skill's animations, aims it, and sets both the budget and the
// marker length straight from stepLen, so 8 means 8 whatever stands in the way.
void AIMove1077::OnInitBase() {
  StartRun();
  if (EntityBase* e = Entity(); e != nullptr && e->m_AniCtrl) {
    e->m_AniCtrl->SendEvent("Skill");
    e->m_AniCtrl->SendEvent("AttackPrev");
  }
  UpdateDirection();
  alldis = static_cast<float>(stepLen);
  dis = alldis;
}

void AIMove1077::OnEnd() {
  if (EntityBase* e = Entity(); e != nullptr && e->m_EntityData) e->m_EntityData->setEnableBodyHitRate(false);
  AIMove1061::OnEnd();
}

AI_MOVE_REGISTER(AIMove1077, int32_t, float);
