// Move 1072: stand and play the skill.
#include "ai_moves/AIMove1072.h"

#include "ai_moves/AIMoveRegistry.h"
#include "entities/EntityBase.h"
#include "entities/EntityParts.h"

// Sends the skill event on each tick while adding up the deltas, and ends on the first tick where
// the sum reaches the given seconds.
AIMove1072::AIMove1072(EntityBase* entity, int32_t time_) : AIMoveBase(entity, "AIMove1072"), time(time_) {}

void AIMove1072::OnUpdate() {
  EntityBase* e = Entity();
  if (e != nullptr && e->m_AniCtrl) e->m_AniCtrl->SendEvent("Skill");
  t += Delta();
  if (t >= static_cast<float>(time)) FunOnEnd();
}

// On the last tick "Idle" follows that tick's "Skill", so idle is the event that stands when the
// move ends.
void AIMove1072::FunOnEnd() {
  EntityBase* e = Entity();
  if (e != nullptr && e->m_AniCtrl) e->m_AniCtrl->SendEvent("Idle");
  End();
}

AI_MOVE_REGISTER(AIMove1072, int32_t);
