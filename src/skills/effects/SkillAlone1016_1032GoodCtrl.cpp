// The blades' and the kill area's contact components.
#include "skills/effects/SkillAlone1016_1032GoodCtrl.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "platform/res/ComponentTypes.h"

namespace {

// Turns a contact with an enemy into a buff from the owner and, for the blades, a skill hit scaled
// by the owner's attack. Owner and arguments come from the object's registration, and a handler
// that lacks what it needs returns without effect. The components are registered by name during
// static initialisation.
const bool kBladeContactsRegistered = [] {
  engine::ComponentTypes::Register<SkillAlone1016GoodCtrl01>("SkillAlone1016GoodCtrl01");
  engine::ComponentTypes::Register<SkillAlone1016GoodCtrl02>("SkillAlone1016GoodCtrl02");
  engine::ComponentTypes::Register<SkillAlone1016GoodCtrl03>("SkillAlone1016GoodCtrl03");
  engine::ComponentTypes::Register<SkillAlone1016GoodCtrl04>("SkillAlone1016GoodCtrl04");
  engine::ComponentTypes::Register<SkillAlone1032GoodCtrl>("SkillAlone1032GoodCtrl");
  return true;
}();

}  // namespace

// Inherited by 02 and 03, whose hits therefore also carry the name SkillAlone1016GoodCtrl01.
void SkillAlone1016GoodCtrl01::TriggerEnter(EntityBase* entity) {
  (void)kBladeContactsRegistered;
  EntityBase* owner = m_Entity.Get();
  if (owner == nullptr || !owner->m_EntityData || entity == nullptr || args.size() < 2) return;
  Attack(entity, args[0], "SkillAlone1016GoodCtrl01");
  GameLogic::SendBuff(entity, owner, static_cast<int32_t>(args[1]), {});
  entity->PlayHittedSound();
}

void SkillAlone1016GoodCtrl04::TriggerEnter(EntityBase* entity) {
  EntityBase* owner = m_Entity.Get();
  // An object registered without its owner or arguments does nothing.
  if (owner == nullptr || !owner->m_EntityData || entity == nullptr || args.size() < 2) return;
  GameLogic::SendBuff(entity, owner, static_cast<int32_t>(args[1]), std::vector<float>{args[0]});
  const auto base = static_cast<float>(owner->m_EntityData->attribute->AttackValue.ValueCount());
  DamageTrackerMgr::Instance().SetDamageName("SkillAlone1016GoodCtrl04");
  // The damage is sent as a negative amount, cut toward zero: ratio 0.35 on a base of 101 gives
  // 35.35, sent as -35.
  GameLogic::SendHit_Skill(entity, static_cast<int64_t>(std::trunc(-(args[0] * base))));
}

// Reads no arguments, so unlike the blades it needs no size check.
void SkillAlone1032GoodCtrl::TriggerEnter(EntityBase* entity) {
  EntityBase* owner = m_Entity.Get();
  if (owner == nullptr || entity == nullptr) return;
  GameLogic::SendBuff(entity, owner, kBuff, {});
}
