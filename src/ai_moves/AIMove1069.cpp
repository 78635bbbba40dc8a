// Move 1069: the rolling charge.
#include "ai_moves/AIMove1069.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/EntityBase.h"
#include "entities/EntityData.h"

namespace {
void Send1069(EntityBase* e, const char* event) {
  if (e != nullptr && e->m_AniCtrl) e->m_AniCtrl->SendEvent(event);
}
}  // namespace

void AIMove1069::OnInitBase() {
  StartRun();
  Send1069(Entity(), "Roll");
  RandomNextMoveLoop();
}

void AIMove1069::OnUpdate() {
  Send1069(Entity(), "SkillEnd");
  AIMove1061::OnUpdate();
}

void AIMove1069::OnEnd() {
  EntityBase* e = Entity();
  Send1069(e, "Skill");
  if (e == nullptr) return;
  // Ended from outside too, the roll drops its raised contact damage.
  if (e->m_EntityData) e->m_EntityData->setEnableBodyHitRate(false);
  e->move_target = engine::Vector3();
}

AI_MOVE_REGISTER(AIMove1069, int32_t, float);
