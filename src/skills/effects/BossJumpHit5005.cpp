// The landing hit's contact component.
#include "skills/effects/BossJumpHit5005.h"

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "platform/res/ComponentTypes.h"

namespace {
const bool kBossJumpHit5005Registered = [] {
  engine::ComponentTypes::Register<BossJumpHit5005>("BossJumpHit5005");
  return true;
}();
}  // namespace

void BossJumpHit5005::TriggerEnter(EntityBase* entity) {
  (void)kBossJumpHit5005Registered;
  // The boss is looked up afresh at each touch, so an object that outlasts it deals no hit.
  EntityBase* owner = m_Entity.Get();
  if (owner == nullptr || !owner->m_EntityData || entity == nullptr || args.empty()) return;
  const auto attack = static_cast<float>(owner->m_EntityData->GetAttack(kExtraAttack));
  // The cast drops the fraction: 1.5 times an attack of 25 is 37.5, which is sent as -37.
  const auto value = static_cast<int32_t>(args[0] * attack);
  GameLogic::SendHit_Body(entity, owner, -static_cast<int64_t>(value), kSound);
}
