// Weapons 5314 and 5315 of boss 5019.
#include "attacks/weapons/Weapon5314_5315.h"

#include "attacks/weapons/CatalogueShots.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "entity_view/BodyMask.h"
#include "framework/driver/Updater.h"
#include "maps/MapCreator.h"
#include "platform/core/Transform.h"

using engine::Vector3;
using Zek::Util::Updater;

namespace {

// Lobs five bombs while a per-frame update keeps the shooter facing its target. Install registers
// the update and uninstall or the destructor removes it, with turning_ recording whether it is
// registered. isStop is separate: it ends the turning after the last bomb while the update stays
// registered. The string queues its bombs and re-aims each, whereas the spread fires all of them
// in one call at points drawn around the target.
engine::Transform* Weapon5314Node(EntityBase* e, bool weaponNode) {
  auto* mask = dynamic_cast<BodyMask*>(e->m_Body.Get());
  if (weaponNode && mask != nullptr && mask->LeftWeapon != nullptr) return mask->LeftWeapon;
  BodyMaskBase* body = e->m_Body.Get();
  return body != nullptr ? body->LeftBullet() : e->transform();
}

}  // namespace

void Weapon5314Face(EntityBase* e) {
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  if (auto* aim = dynamic_cast<AttackControl*>(e->m_AttackCtrl.get()))
    aim->SetRotate(CatalogueShots::Heading(e->position(), target->position()));
}

// ---- 5314, the bomb string ----------------------------------------------------------------------

Weapon5314::~Weapon5314() {
  // The update holds a bare this, so it must not survive the weapon. Removal needs the same key
  // and callback as the registration.
  if (turning_) Updater::RemoveUpdate("5314", Updater::UpdateCallback(this, &Weapon5314::OnUpdate));
}

void Weapon5314::OnInstall() {
  Weapon1003::OnInstall();
  turning_ = true;
  Updater::AddUpdate("5314", Updater::UpdateCallback(this, &Weapon5314::OnUpdate));
  // Cleared at each install, or a weapon used before would start with its turning already stopped.
  isStop = false;
}

void Weapon5314::OnUnInstall() {
  Weapon1003::OnUnInstall();
  if (turning_) Updater::RemoveUpdate("5314", Updater::UpdateCallback(this, &Weapon5314::OnUpdate));
  turning_ = false;
}

void Weapon5314::OnUpdate(float /*delta*/) {
  if (!isStop) Weapon5314Face(m_Entity);
}

void Weapon5314::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int i = 0; i < 5; ++i) {
    action->AddActionDelegate([this] {
      EntityBase* e = m_Entity;
      // Read anew for each bomb, so the string follows a moving target. If the target is gone,
      // that bomb is skipped but the waits run on.
      EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
      if (target == nullptr) return;
      Weapon5314Face(e);
      CreateBulletAdvance(Weapon5314Node(e, true)->position(), target->position(), true, false);
    });
    // Bombs leave at 0, 0.2, 0.4, 0.6 and 0.8 s. The wait after the last one keeps the shooter
    // turning until 1.0 s.
    action->AddActionWait(0.2f);
  }
  // Has to be queued: set directly, it would stop the turning before the first bomb.
  action->AddActionDelegate([this] { isStop = true; });
}

// ---- 5315, the bomb spread ----------------------------------------------------------------------

Weapon5315::~Weapon5315() {
  if (turning_) Updater::RemoveUpdate("5314", Updater::UpdateCallback(this, &Weapon5315::OnUpdate));
}

void Weapon5315::OnInstall() {
  Weapon1225::OnInstall();
  turning_ = true;
  // Shares the key "5314" with the other weapon; the callback, bound to this object, tells the two
  // registrations apart.
  Updater::AddUpdate("5314", Updater::UpdateCallback(this, &Weapon5315::OnUpdate));
  isStop = false;
}

void Weapon5315::OnUnInstall() {
  OnAttackStartEndAction = nullptr;
  if (turning_) Updater::RemoveUpdate("5314", Updater::UpdateCallback(this, &Weapon5315::OnUpdate));
  turning_ = false;
}

void Weapon5315::OnUpdate(float /*delta*/) {
  if (!isStop) Weapon5314Face(m_Entity);
}

void Weapon5315::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  ReleaseManager* release = GameLogic::Release();
  // Leaves before isStop is set, so with nothing to fire at the update stays active until the
  // uninstall.
  if (target == nullptr || release == nullptr) return;
  Weapon5314Face(e);
  const MapCreator& map = release->MapCreatorCtrl();
  for (int i = 0; i < 5; ++i) {
    // Drawn inside the loop, so each bomb gets its own point around the same target position.
    const Vector3 at = map.GetRandomPositionInsideRoom(target->position(), 5, 0, false);
    CreateBulletAdvance(Weapon5314Node(e, false)->position(), at, true, false);
  }
  // No queue is needed here, since all five bombs have left by this line.
  isStop = true;
}

WEAPONS_REGISTER_CLASS(Weapon5314)
WEAPONS_REGISTER_CLASS(Weapon5315)
