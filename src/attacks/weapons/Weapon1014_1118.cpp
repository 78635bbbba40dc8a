// Dashes, the leaping dash and the length-indicator weapons.
#include "attacks/weapons/Weapon1014_1118.h"

#include <algorithm>
#include <cmath>

#include "entities/EntityBase.h"
#include "framework/data/SoundManager.h"
#include "framework/driver/Updater.h"
#include "maps/LayerManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "tables/queries/CurveQueries.h"

using engine::Vector3;
using Zek::Util::Updater;

// Most of the dashes here only choose distance and timing in OnInit and leave the movement to
// WeaponSprintBase. Weapon1082 starts its leap through BeginDash, then moves the shooter itself on
// each update, adding ground steps and setting the height from a curve. TargetLengthWeapon works
// through the attack callbacks instead: it measures the way to the wall when the attack starts,
// shows the indicator and hides it when the attack ends.
void Weapon1014::OnInit() { distance = m_Entity != nullptr && m_Entity->IsElite() ? 4 : 2; }

void Weapon1015::OnInit() {
  distance = m_Entity != nullptr && m_Entity->IsElite() ? 4 : 2;
  delaytime = 0.4f;
}

void Weapon1091::OnInit() {
  distance = 7;
  delaytime = 0.8f;
  updatetime = 0.2f;
}

Weapon1082::Weapon1082() {
  distance = 4;
  updatetime = 0.2f;
}

void Weapon1082::OnInstall() {
  if (EntityBase* owner = Owner(); owner != nullptr && owner->IsElite()) distance = 5;
  Updater::AddUpdate("Weapon1082", Updater::UpdateCallback(this, &Weapon1082::OnUpdate), false);
  OnAttackStartStartAction = [this] { OnAttackStartStart(); };
  // Clearing bStart at the end of the wind-up stops OnUpdate from moving the shooter, even if
  // percent has not reached 1.
  OnAttackStartEndAction = [this] { bStart = false; };
  // Only the address is kept, so the table's curve must outlive this weapon's use of it.
  curve = &TableTool::CurveQueries::GetCurve(100025);
}

void Weapon1082::OnUnInstall() {
  Updater::RemoveUpdate("Weapon1082", Updater::UpdateCallback(this, &Weapon1082::OnUpdate));
  OnAttackStartStartAction = nullptr;
  OnAttackStartEndAction = nullptr;
}

void Weapon1082::OnAttackStartStart() {
  if (EntityBase* owner = Owner()) BeginDash(*owner);
}

void Weapon1082::OnUpdate(float /*delta*/) {
  if (!bStart || Updater::AliveTime() < starttime) return;
  EntityBase* owner = Owner();
  if (owner == nullptr) return;
  // percentbefore is still 0 when the leap begins, so this test has to come before it is updated
  // below.
  if (percentbefore == 0 && SoundManager::Instance != nullptr)
    SoundManager::Instance->PlayBattleSpecial(5100004, owner->position());
  // The clamp makes a late update land exactly on 1, so the changes add up to the whole way. With
  // updatetime 0.2, updates at 0.05 and 0.1 s give 0.25 and 0.5, each a change of 0.25.
  percent = std::clamp((Updater::AliveTime() - starttime) / updatetime, 0.0f, 1.0f);
  percentchange = percent - percentbefore;
  percentbefore = percent;
  owner->SetPositionBy((endpos - startpos) * percentchange);
  const Vector3 p = owner->position();
  // The height is set outright, not added, and so must follow the ground step: it replaces
  // whatever y that step left. A curve value of 0.5 gives a height of 1.5.
  owner->SetPosition(Vector3(p.x, (curve != nullptr ? curve->Evaluate(percent) : 0.0f) * 3, p.z));
  if (percent >= 1) bStart = false;
}

float TargetLengthWeapon::MeasureLength() const {
  EntityBase* owner = Owner();
  if (owner == nullptr) return 20;
  EntityBase* target = owner->m_HatredTarget();
  Vector3 d = target != nullptr ? target->position() - owner->position() : owner->transform()->forward();
  // Flattened before normalizing, so a height difference to the target does not shorten the ground
  // direction.
  d.y = 0;
  d = d.Normalized();
  engine::RaycastHit hit;
  // The cast starts 0.1 behind the shooter, so both its length and its result carry an extra 0.1:
  // a hit at 5.1 is returned as 5.
  if (engine::Physics::SphereCast(owner->position() - d * 0.1f, 0.2f, d, hit, 20.1f,
                                  LayerManager::Move_StoneMapOutWall()))
    return hit.distance - 0.1f;
  return 20;
}

void TargetLengthWeapon::OnInstall() {
  OnAttackStartStartAction = [this] {
    if (EntityBase* owner = Owner()) owner->updateTargetDistenceScale(true, Vector3(1, 1, MeasureLength()), Vector3());
  };
  // The callback already in place is saved and called after the indicator is hidden, so its own
  // end-of-attack work still happens.
  endBefore_ = OnAttackEndEndAction;
  OnAttackEndEndAction = [this] {
    if (EntityBase* owner = Owner()) owner->updateTargetDistenceScale(false, Vector3::One(), Vector3());
    if (endBefore_) endBefore_();
  };
}

void TargetLengthWeapon::OnUnInstall() {
  OnAttackStartStartAction = nullptr;
  if (endBefore_) OnAttackEndEndAction = std::move(endBefore_);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  endBefore_ = nullptr;
}

void Weapon1112::OnAttack(const std::vector<std::any>& /*args*/) { CreateBulletOverride(); }

WEAPONS_REGISTER_CLASS(Weapon1014)
WEAPONS_REGISTER_CLASS(Weapon1015)
WEAPONS_REGISTER_CLASS(Weapon1044)
WEAPONS_REGISTER_CLASS(Weapon1091)
WEAPONS_REGISTER_CLASS(Weapon1082)
WEAPONS_REGISTER_CLASS(Weapon1112)
WEAPONS_REGISTER_CLASS(Weapon1118)
