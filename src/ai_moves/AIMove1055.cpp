// Move 1055: the high jump onto the hero.
#include "ai_moves/AIMove1055.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "platform/core/Transform.h"

// Jumps at the point the hero held when the move began, or on the spot without one. The bullet is
// fired in OnEnd instead of OnLanding.
AIMove1055::AIMove1055(EntityBase* entity) : AIMoveTimedArc(entity, "AIMove1055", 0.2f, 0.4f, 5, 1, false) {}

void AIMove1055::OnInitBase() {
  BeginArc();
  target = Hero();
  const engine::Vector3 end = target != nullptr ? target->position() : startpos;
  SetEnd(end.x, end.z);
  SendEvent("Skill");
}

void AIMove1055::OnLanding() {
  LandWhereItIs();
  End();
}

void AIMove1055::OnEnd() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  // Without a body the entity's own position stands in for the foot mask.
  const engine::Vector3 foot = e->m_Body ? e->m_Body->FootMask()->position() : e->position();
  Bullet(5095, foot, 0);
}

AI_MOVE_REGISTER(AIMove1055);
