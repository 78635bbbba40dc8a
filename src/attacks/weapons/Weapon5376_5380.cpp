// Weapons 5376, 5378, 5379 and 5380 of boss 5023.
#include "attacks/weapons/Weapon5376_5380.h"

#include "attacks/weapons/CatalogueShots.h"
#include "attacks/weapons/ShooterNodes.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityHero.h"
#include "entities/EntityParts.h"
#include "entity_view/AttackControl.h"
#include "entity_view/BodyMask.h"
#include "platform/core/Transform.h"
#include "weapons/BulletHelper.h"

using AIProperties::Comps::AIProperty5023;
using engine::Vector3;

namespace {

// Drives a counted volley and a two-part ambush from events of the attack clips. Weapon5376 fires
// once per event until its count is used up. Weapon5380 puts the boss out of reach and hides it,
// and has no uninstall step to undo this, so Weapon5379 has to follow: it moves the boss to its
// target and restores both states, through its clip or when it is uninstalled.
AttackControl* Weapon5376Aim(EntityBase* e) { return dynamic_cast<AttackControl*>(e->m_AttackCtrl.get()); }

engine::Transform* Weapon5376Node(EntityBase* e, bool weaponNode) {
  auto* mask = dynamic_cast<BodyMask*>(e->m_Body.Get());
  // The left weapon node is used only on request and where the body has one; otherwise the left
  // bullet node serves, or the entity's own transform without a body.
  if (weaponNode && mask != nullptr && mask->LeftWeapon != nullptr) return mask->LeftWeapon;
  BodyMaskBase* body = e->m_Body.Get();
  return body != nullptr ? body->LeftBullet() : e->transform();
}

}  // namespace

// ---- 5376, the lob volley ---------------------------------------------------------------------

void Weapon5376::OnInit() {
  attackCount = 0;
  // Without tuning the cap keeps its present value, 3 by default.
  if (AIProperty5023* p = Property()) maxAttackCount = p->skill1_attackCount;
  BindClip("Sk1_Fire", [this] { Fire(); });
}

void Weapon5376::Fire() {
  if (attackCount >= maxAttackCount) return;
  // Counted before the target is checked, so an event that finds no hero still uses up one of the
  // shots.
  attackCount += 1;
  EntityBase* e = m_Entity;
  auto* hero = e != nullptr ? dynamic_cast<EntityHero*>(e->m_HatredTarget()) : nullptr;
  if (hero == nullptr) return;
  const Vector3 p = hero->GetPassbyPoint(0);
  if (AttackControl* aim = Weapon5376Aim(e)) aim->SetRotate(CatalogueShots::Heading(e->position(), hero->position()));
  CreateBulletAdvance(Weapon5376Node(e, true)->position(), p, true, false);
}

// ---- 5380 and 5379, the drill ambush ----------------------------------------------------------

void Weapon5380::OnInit() {
  BindClip("HideBody", [this] { HideBody(); });
}

void Weapon5380::HideBody() { ShooterNodes::ExtraShown(m_Entity, false); }

void Weapon5380::OnInstall() {
  EntityBase* e = m_Entity;
  if (e == nullptr) return;
  // The swapped idle clip outlasts this weapon; Weapon5379 sets it back when installed.
  if (e->m_AniCtrl) e->m_AniCtrl->SetString("Idle", "Drilling");
  e->SetCanbeAttacked(false);
  BulletHelper::CreateBulletFx(e, 6000052, e->position(), Vector3());
}

void Weapon5379::OnInit() {
  BindClip("Sk3_Fire", [this] { Fire(); });
  BindClip("Sk3_DrillOut", [this] { DrillOut(); });
  BindClip("ShowBody", [this] { ShowBody(); });
  // The bindings come first, so a missing target costs only the warning effects and the clip
  // events still work.
  EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  BulletHelper::CreateBulletFx(m_Entity, 6000052, target->position(), Vector3());
  BulletHelper::CreateTipRedCircle(m_Entity, target->position(), 2, 0.8f);
}

void Weapon5379::OnInstall() {
  EntityBase* e = m_Entity;
  if (e == nullptr) return;
  if (e->m_AniCtrl) e->m_AniCtrl->SetString("Idle", "Idle");
  if (EntityBase* target = e->m_HatredTarget()) e->SetPosition(target->position());
}

void Weapon5379::Fire() {
  EntityBase* e = m_Entity;
  auto* hero = e != nullptr ? dynamic_cast<EntityHero*>(e->m_HatredTarget()) : nullptr;
  if (hero == nullptr) return;
  const Vector3 at = hero->position();
  BulletHelper::CreateTipRedCircle(e, at, 2, 0.8f);
  if (AttackControl* aim = Weapon5376Aim(e)) aim->RotateHero(CatalogueShots::Heading(e->position(), at));
  CreateBulletAdvance(Weapon5376Node(e, false)->position(), at, true, false);
}

void Weapon5379::DrillOut() {
  // Noted even without an entity, so that uninstalling does not repeat the step.
  drilledOut_ = true;
  if (m_Entity != nullptr) m_Entity->SetCanbeAttacked(true);
}

void Weapon5379::ShowBody() {
  shown_ = true;
  ShooterNodes::ExtraShown(m_Entity, true);
}

void Weapon5379::OnUnInstall() {
  // Only the steps the clip did not reach are made up for: a clip cut between "Sk3_DrillOut" and
  // "ShowBody" runs ShowBody alone.
  if (!drilledOut_) DrillOut();
  if (!shown_) ShowBody();
}

WEAPONS_REGISTER_CLASS(Weapon5376)
WEAPONS_REGISTER_CLASS(Weapon5378)
WEAPONS_REGISTER_CLASS(Weapon5379)
WEAPONS_REGISTER_CLASS(Weapon5380)
