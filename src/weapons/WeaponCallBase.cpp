// The summoning shot: one bullet with the row's deviation and no target,
// sent to the owner's call point.
#include "weapons/WeaponCallBase.h"

#include "entities/EntityBase.h"
#include "weapons/BulletCallBase.h"
#include "weapons/BulletWorld.h"

void WeaponCallBase::OnAttack(const std::vector<std::any>& /*args*/) {
  lastCall = CreateBulletOverride(engine::Vector3{}, 0, false);
  if (lastCall == nullptr) return;
  lastCall->SetTarget(nullptr, 1);
  auto* call = dynamic_cast<BulletCallBase*>(lastCall);
  if (call == nullptr) {
    BulletWorld::Report("WeaponCallBase",
                        "bullet " + std::to_string(lastCall->BulletID) + " is not a summoning bullet");
    return;
  }
  if (EntityBase* owner = Owner()) call->SetEndPos(owner->CallEndPos());
}
