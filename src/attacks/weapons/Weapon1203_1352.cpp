// Wind-up hands and lobbed bombs of weapons 1203 to 1352.
#include "attacks/weapons/Weapon1203_1352.h"

#include <cmath>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"

using engine::Vector3;

void WeaponWindUpHand::OnInstall() {
  // The hand is shown at once, while the hiding waits its turn on the action queue. The owner is
  // asked for again then, as it may have gone in the meantime.
  OnAttackStartStartAction = [this] {
    if (EntityBase* e = Owner()) e->WeaponHandShow(true);
    action->AddActionWait(wait_);
    action->AddActionDelegate([this] {
      if (EntityBase* e = Owner()) e->WeaponHandShow(false);
    });
  };
  if (onTarget_) ParabolaSize = 0;
}

void WeaponWindUpHand::OnUnInstall() { OnAttackStartStartAction = nullptr; }

void Weapon1207::OnInstall() {
  OnAttackStartStartAction = [] {};
  ParabolaSize = 0;
}

void Weapon1207::OnUnInstall() { OnAttackStartStartAction = nullptr; }

void Weapon1227::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  // A missing owner counts as a normal shooter and queues three.
  const int n = e != nullptr && e->IsElite() ? 5 : 3;
  for (int i = 0; i < n; ++i) {
    action->AddActionDelegate([this] { CreateBulletOverride(0); });
    // Drawn separately for each gap while queuing, so three lobs spread over 0.2 to 0.4 seconds
    // from first to last.
    action->AddActionWait(GameLogic::Random(0.1f, 0.2f));
  }
}

void Weapon1330::OnAttack(const std::vector<std::any>& /*args*/) {
  CreateBulletOverride(0);
  EntityBase* e = Owner();
  if (e != nullptr && e->IsElite()) CreateBulletOverride(10);
}

namespace {
// Fires nothing without a shooter or a target. The landing point is the target's position at the
// moment of the call, shifted by extra.
void LobToward(WeaponBase& w, Vector3 extra) {
  EntityBase* e = w.m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (e == nullptr || target == nullptr) return;
  BodyMaskBase* body = e->m_Body.Get();
  const Vector3 from = body != nullptr ? body->LeftBullet()->position() : e->position();
  w.CreateBulletAdvance(from, target->position() + extra, true, false);
}
}  // namespace

void Weapon1302::OnAttack(const std::vector<std::any>& /*args*/) { LobToward(*this, Vector3()); }

void Weapon1352::OnAttack(const std::vector<std::any>& /*args*/) {
  // A random angle over the full circle and a distance up to 3; angle 0 with distance 2 shifts the
  // point by 2 along x. As the distance is drawn evenly, the landing points crowd toward the
  // target. The height is left unchanged.
  const float t = GameLogic::Random(0.0f, 6.2831855f);
  const float r = GameLogic::Random(0.0f, 3.0f);
  LobToward(*this, Vector3(r * std::cos(t), 0, r * std::sin(t)));
}

WEAPONS_REGISTER_CLASS(Weapon1203)
WEAPONS_REGISTER_CLASS(Weapon1205)
WEAPONS_REGISTER_CLASS(Weapon1207)
WEAPONS_REGISTER_CLASS(Weapon1225)
WEAPONS_REGISTER_CLASS(Weapon1226)
WEAPONS_REGISTER_CLASS(Weapon1227)
WEAPONS_REGISTER_CLASS(Weapon1302)
WEAPONS_REGISTER_CLASS(Weapon1330)
WEAPONS_REGISTER_CLASS(Weapon1352)
