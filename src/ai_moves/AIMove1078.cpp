// Move 1078: the boosted rush with the skill's animations.
#include "ai_moves/AIMove1078.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/EntityBase.h"

void AIMove1078::OnRushStart() {
  if (EntityBase* e = Entity(); e != nullptr && e->m_AniCtrl) e->m_AniCtrl->SendEvent("Skill");
}

AI_MOVE_REGISTER(AIMove1078, int32_t, bool, float, bool);
