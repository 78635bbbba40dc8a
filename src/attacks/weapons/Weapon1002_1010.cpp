// The ordinary monster volleys of weapons 1002 to 1010.
#include "attacks/weapons/Weapon1002_1010.h"

#include "attacks/weapons/CatalogueShots.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "tables/Weapon_weapon.h"

namespace {
// Fires fixed fans and rings, at once or spread over time, and switches the weapon hand around a
// shot. The instant volleys go through CatalogueShots::Shots, while the timed ones put delegates
// and waits on the action queue. Weapons 1003 and 1009 hang their hand steps on attack hooks at
// install and drop them at uninstall.
bool Elite(EntityBase* e) { return e != nullptr && e->IsElite(); }
}  // namespace

void Weapon1002::OnAttack(const std::vector<std::any>& args) {
  if (Elite(Owner()))
    CatalogueShots::Shots(*this, {-45, 0, 45});
  else
    WeaponBase::OnAttack(args);
}

void Weapon1003::OnInstall() {
  OnAttackStartStartAction = [this] {
    if (EntityBase* e = Owner()) e->WeaponHandShow(true);
    action->AddActionWait(1);
    // Owner() is asked again when the delegate runs, since the shooter found at the start may be
    // gone after the wait.
    action->AddActionDelegate([this] {
      if (EntityBase* e = Owner()) e->WeaponHandShow(false);
    });
  };
  ParabolaSize = 0;
}

// The hook captures this, so it must not stay set once the weapon is uninstalled.
void Weapon1003::OnUnInstall() { OnAttackStartStartAction = nullptr; }

void Weapon1003::OnAttack(const std::vector<std::any>& args) {
  if (Elite(Owner()))
    CatalogueShots::Shots(*this, {-10, 10, 0});
  else
    WeaponBase::OnAttack(args);
}

void Weapon1004::OnAttack(const std::vector<std::any>& /*args*/) { CatalogueShots::Shots(*this, {-45, 0, 45}); }

void Weapon1005::OnAttack(const std::vector<std::any>& /*args*/) { CatalogueShots::Shots(*this, {0, 90, 180, 270}); }

void Weapon1006::OnAttack(const std::vector<std::any>& /*args*/) {
  // These are the directions of Weapon1005, as -90 points the same way as 270, but taken one at a
  // time and turning the other way.
  for (float yaw : {0.0f, -90.0f, -180.0f, -270.0f}) {
    // The yaw is captured by value because the delegate can run after the loop variable is gone.
    action->AddActionDelegate([this, yaw] { CreateBulletOverride(yaw); });
    action->AddActionWait(0.04f);
  }
}

void Weapon1008::Volley() {
  // Without a row the range is 0 and the shots keep their exact yaws. With a RandomAngle of 5, the
  // 45 shot leaves somewhere from 40 to 50.
  const float range = m_Data != nullptr ? m_Data->RandomAngle : 0;
  auto shot = [this, range](float yaw) { CreateBulletOverride(yaw + GameLogic::Random(-range, range)); };
  if (Elite(Owner())) {
    for (float yaw : {-45.0f, 0.0f, 45.0f}) shot(yaw);
  } else {
    shot(0);
  }
}

void Weapon1008::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int i = 0; i < 2; ++i) {
    // Volley runs from the queue, so whether the shooter is an elite is decided for each volley
    // and not once for the attack.
    action->AddActionDelegate([this] { Volley(); });
    action->AddActionWait(0.2f);
  }
}

void Weapon1009::OnInstall() {
  // Room in the weapon's queue for the wait and the call queued below.
  if (action && action->GetActionCount() == 0) {
    action->AddActionDelegate({});
    action->AddActionDelegate({});
    // Clearing takes out the two empty calls. The count check above keeps it from dropping steps
    // that were already waiting.
    action->ActionClear();
  }
  OnAttackStartEndAction = [this] {
    if (EntityBase* e = Owner()) e->WeaponHandShow(false);
    action->AddActionWait(0.5f);
    action->AddActionDelegate([this] {
      if (EntityBase* e = Owner()) e->WeaponHandShow(true);
    });
  };
}

void Weapon1009::OnUnInstall() { OnAttackStartEndAction = nullptr; }

void Weapon1010::OnAttack(const std::vector<std::any>& /*args*/) {
  CatalogueShots::Shots(*this, {-60, -30, 0, 30, 60});
}

WEAPONS_REGISTER_CLASS(Weapon1002)
WEAPONS_REGISTER_CLASS(Weapon1003)
WEAPONS_REGISTER_CLASS(Weapon1004)
WEAPONS_REGISTER_CLASS(Weapon1005)
WEAPONS_REGISTER_CLASS(Weapon1006)
WEAPONS_REGISTER_CLASS(Weapon1008)
WEAPONS_REGISTER_CLASS(Weapon1009)
WEAPONS_REGISTER_CLASS(Weapon1010)
