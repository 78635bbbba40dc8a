/*
 * Borrows the aura from the effect pool after the base start and returns it after the base
 * tear-down.
 */
#include "entities/EntityMonsterStrenghBase.h"

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entity_view/DeathSlowMotionEffect.h"

void EntityMonsterStrenghBase::StartInit() {
  EntityMonsterBase::StartInit();
  if (m_Body != nullptr) m_Body->SetStrengh();
  effect_strengh = GameLogic::EffectGet(kEffectPath);
  // Without the effect the monster keeps its strengthened body and has no aura; OnDeInit then
  // finds a null handle and returns nothing.
  if (effect_strengh == nullptr) return;
  engine::Transform* t = effect_strengh->transform();
  t->SetParent(m_Body != nullptr ? m_Body->AnimatorBodyObj() : transform(), false);
  t->SetLocalPosition(engine::Vector3());
  t->SetLocalRotation(engine::Quaternion::Identity());
  t->SetLocalScale(engine::Vector3::One());
  if (auto* ctrl = effect_strengh->GetComponent<StrenghEffectCtrl>()) ctrl->InitMesh(*this);
}

void EntityMonsterStrenghBase::OnDeInit() {
  EntityMonsterBase::OnDeInit();
  if (effect_strengh != nullptr) {
    GameLogic::EffectCache(effect_strengh.Get());
    effect_strengh.Reset();
  }
}
