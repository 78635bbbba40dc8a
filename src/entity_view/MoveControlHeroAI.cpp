// The auto-pilot move controller's speed rule.
#include "entity_view/MoveControlHeroAI.h"

#include "entities/EntityBase.h"
#include "entities/EntityData.h"

// Recomputes the velocity from the stored stick record and the current speed; without an entity or
// its data the old velocity stays.
void MoveControlHeroAI::OnMoveSpeedUpdate() {
  if (m_Entity == nullptr || m_Entity->m_EntityData == nullptr) return;
  MoveDirection = m_JoyData.MoveDirection() * m_Entity->m_EntityData->GetSpeed();
}
