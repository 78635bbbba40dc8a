// The summoning shot: one bullet with the row's deviation and no target,
// aimed at the owner's call point.
#include "weapons/WeaponCallBase.h"

#include "entities/EntityBase.h"
#include "weapons/BulletBase.h"

void WeaponCallBase::OnAttack(const std::vector<std::any>& /*args*/) {
  lastCall = CreateBulletOverride(engine::Vector3{}, 0, false);
  if (lastCall == nullptr) return;
  lastCall->SetTarget(nullptr, 1);
  if (EntityBase* owner = Owner())
    lastCall->SetTargetPosition(nullptr, owner->CallEndPos(), lastCall->transform()->position());
}
