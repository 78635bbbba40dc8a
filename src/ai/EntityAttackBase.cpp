// The attack object's base: binding, the per-frame step, the attack-end
// notice and the aim at the entity's target.
#include "ai/EntityAttackBase.h"

#include <cmath>

#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/driver/Updater.h"
#include "framework/util/Utils.h"
#include "tables/Character_Char.h"
#include "weapons/WeaponBase.h"

using Zek::Util::Updater;
using Zek::Util::Utils;

// Ties an attack object to its entity through two registrations: a per-frame step with the driver
// and an attack-end notice with the entity's weapon. Init makes both, and the flags bInit and
// bAddActionEnd keep a repeated Init from adding either twice. The notice gives back a collider
// that Init switched off, then unsubscribes itself. UnInstall takes off both registrations, while
// the destructor takes off the driver's step alone.
EntityAttackBase::~EntityAttackBase() {
  if (bInit) Updater::RemoveUpdate("EntityAttackBase", {this, &EntityAttackBase::UpdateProcess});
}

bool EntityAttackBase::IgnoresBody() const {
  return m_Entity != nullptr && m_Entity->m_Data != nullptr && m_Entity->m_Data->AttackIgnoreBody;
}

AttackControl* EntityAttackBase::Aim() const {
  return m_Entity != nullptr ? dynamic_cast<AttackControl*>(m_Entity->m_AttackCtrl.get()) : nullptr;
}

void EntityAttackBase::Init(EntityBase* entity, int32_t attackId) {
  m_Entity = entity;
  AttackID = attackId;
  m_AttackData.name = "AttackJoy";
  m_MoveData.name = "MoveJoy";
  if (IgnoresBody()) m_Entity->SetCollider(false);
  if (!bInit) {
    bInit = true;
    Updater::AddUpdate("EntityAttackBase", {this, &EntityAttackBase::UpdateProcess}, false);
  }
  // The kind's own start runs before the weapon is read below, so a weapon put on the entity in
  // OnInit is the one whose attack end is subscribed.
  OnInit();
  if (m_Entity != nullptr && !bAddActionEnd) {
    if (auto* weapon = dynamic_cast<WeaponBase*>(m_Entity->m_Weapon.get())) {
      weapon->SubscribeAttackEnd(this, [this] { OnAttackActionEnd(); });
      bAddActionEnd = true;
    }
  }
}

void EntityAttackBase::UpdateProcess(float /*delta*/) {}

void EntityAttackBase::OnAttackActionEnd() {
  if (IgnoresBody()) m_Entity->SetCollider(true);
  UnregistAttackEnd();
}

void EntityAttackBase::UnregistAttackEnd() {
  if (!bAddActionEnd) return;
  bAddActionEnd = false;
  if (auto* weapon = m_Entity != nullptr ? dynamic_cast<WeaponBase*>(m_Entity->m_Weapon.get()) : nullptr)
    weapon->UnsubscribeAttackEnd(this);
}

void EntityAttackBase::UnInstall() {
  UnregistAttackEnd();
  if (bInit) {
    bInit = false;
    Updater::RemoveUpdate("EntityAttackBase", {this, &EntityAttackBase::UpdateProcess});
  }
  if (OnUnInstall) OnUnInstall();
}

void EntityAttackBase::UpdateAttackAngle() {
  if (m_Entity == nullptr) return;
  EntityBase* target = m_Entity->m_HatredTarget();
  if (target == nullptr) return;
  engine::Vector3 d = target->position() - m_Entity->position();
  // The aim stays in the ground plane. A target 3 along x and 4 along z gives len 5 and the
  // direction (0.6, 0, 0.8), whatever the height difference.
  d.y = 0;
  const float len = std::sqrt(d.x * d.x + d.z * d.z);
  // Straight above or below the target len is 0; the zero vector is kept instead of dividing by
  // it.
  if (len > 0) d = engine::Vector3(d.x / len, 0, d.z / len);
  m_AttackData.direction = d;
  m_AttackData.angle = Utils::getAngle(d);
}

namespace {
// The class census counts the attack steps made by name.
[[maybe_unused]] const bool kEntityAttackClassCensus =
    (EntityAttackBase::Registry::Instance().CountIn("entity_attack"), true);
}  // namespace
