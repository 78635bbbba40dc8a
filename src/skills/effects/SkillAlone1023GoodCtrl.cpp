/*
 * Turns a contact with the component's area into one skill hit on the entity that entered, and
 * registers the class by name at program start so that it can be found under that name.
 */
#include "skills/effects/SkillAlone1023GoodCtrl.h"

#include <cmath>

#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "platform/res/ComponentTypes.h"

namespace {
const bool kSkillAlone1023GoodCtrlRegistered = [] {
  engine::ComponentTypes::Register<SkillAlone1023GoodCtrl>("SkillAlone1023GoodCtrl");
  return true;
}();
}  // namespace

void SkillAlone1023GoodCtrl::TriggerEnter(EntityBase* entity) {
  (void)kSkillAlone1023GoodCtrlRegistered;
  EntityBase* owner = m_Entity.Get();
  if (entity == nullptr || owner == nullptr || !owner->m_EntityData || args.empty()) return;
  const float attack = static_cast<float>(owner->m_EntityData->attribute->AttackValue.ValueCount());
  // Rounds up: ratio 0.5 with attack 101 gives 50.5, so 51, sent as -51.
  const auto damage = static_cast<int64_t>(std::ceil(args[0] * attack));
  DamageTrackerMgr::Instance().SetDamageName("SkillAlone1023GoodCtrl");
  GameLogic::SendHit_Skill(entity, -damage);
}
