// Move 1079: the run to a random room point.
#include "ai_moves/AIMove1079.h"
#include "ai_moves/AIMoveRegistry.h"

#include <algorithm>

#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "maps/MapCreator.h"

namespace {
constexpr int32_t kBudget = 99;
}  // namespace

AIMove1079::AIMove1079(EntityBase* entity, int32_t /*steplen*/, float speedrate)
    : AIMove1061(entity, kBudget, speedrate, "AIMove1079") {
  // The run goes from the first tick.
  prevWaitTime = 0;
}

void AIMove1079::OnInitBase() {
  StartRun();
  EntityBase* e = Entity();
  if (e != nullptr && e->m_AniCtrl) e->m_AniCtrl->SendEvent("Run");
  MapCreator* map = Map();
  var_targetPos = map != nullptr ? map->RandomPosition() : startPos;
  targetPos = var_targetPos;
  RandomNextMoveLoop();
  dis = std::min((var_targetPos - Position()).Magnitude(), alldis);
}

void AIMove1079::OnEnd() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  if (e->m_AniCtrl) e->m_AniCtrl->SendEvent("Idle");
  // Ended from outside too, the run drops its raised contact damage.
  if (e->m_EntityData) e->m_EntityData->setEnableBodyHitRate(false);
  e->move_target = engine::Vector3();
}

AI_MOVE_REGISTER(AIMove1079, int32_t, float);
