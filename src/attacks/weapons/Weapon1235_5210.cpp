// Weapons 5208 to 5210 and 1235.
#include "attacks/weapons/Weapon1235_5210.h"

#include "attacks/weapons/CatalogueShots.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/driver/Updater.h"
#include "platform/core/Transform.h"

using engine::Vector3;
using Zek::Util::Updater;

// Drives aiming and firing from named animation events: Aim switches turning on, the per-frame
// Step then turns the shooter toward its hatred target, AimTarget freezes an aim point, and
// AttackEvent fires. The first shot goes to the frozen point and later ones to where the target
// stands when they leave. Both event-driven weapons shoot through FireAt, while the fan of
// Weapon5209 leaves straight from OnAttack.
bool Weapon5210::IsLineShow = true;

void Weapon5209::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int k = 0; k < 5; ++k) CreateBulletOverride(-60.0f + 30.0f * static_cast<float>(k));
}

void Weapon5210::OnInit() {
  BindClip("Aim04", [this] { Aim(); });
  BindClip("AimTarget", [this] { AimTarget(); });
  // AttackEvent is virtual, so this one binding also reaches the override in Weapon1235.
  BindClip("Atk04", [this] { AttackEvent(); });
  isFirstBullet = true;
}

void Weapon5210::OnInstall() { step_.Start(Updater::UpdateCallback(this, &Weapon5210::Step)); }

void Weapon5210::Aim() {
  if (IsLineShow && !mLineCtrl) {
    mLineCtrl = std::make_unique<RedLineCtrl>();
    mLineCtrl->Init(m_Entity, false, 2, 0);
  }
  // Set outside the check above, so the shooter turns with its target even when aim lines are
  // switched off.
  isRotate = true;
}

void Weapon5210::Step(float /*delta*/) {
  if (mLineCtrl && isRotate) mLineCtrl->Update();
  if (!isRotate || m_Entity == nullptr) return;
  if (EntityBase* t = m_Entity->m_HatredTarget())
    if (m_Entity->m_AttackCtrl) m_Entity->m_AttackCtrl->RotateHero(t);
}

void Weapon5210::AimTarget() {
  if (m_Entity == nullptr) return;
  // This is a copy of the position, so a target that moves on afterwards does not drag the first
  // shot along. Without a target the earlier point stays.
  if (EntityBase* t = m_Entity->m_HatredTarget()) target = t->position();
  isRotate = false;
}

void Weapon5210::FireAt(Vector3 aim) {
  EntityBase* e = m_Entity;
  if (e == nullptr) return;
  if (auto* control = dynamic_cast<AttackControl*>(e->m_AttackCtrl.get()))
    control->SetRotate(CatalogueShots::Heading(e->position(), aim));
  BodyMaskBase* body = e->m_Body.Get();
  // Node 3 needs a list of at least four entries and a non-null entry; otherwise the shot starts
  // from the shooter's own transform.
  engine::Transform* node = body != nullptr && body->BulletList.size() > 3 && body->BulletList[3] != nullptr
                                ? body->BulletList[3]
                                : e->transform();
  CreateBulletAdvance(node->position(), aim, true, true);
}

void Weapon5210::RemoveLine() {
  if (mLineCtrl) mLineCtrl->DeInit();
}

void Weapon5210::AttackEvent() {
  EntityBase* t = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
  if (t != nullptr) {
    FireAt(isFirstBullet ? target : t->position());
    // Cleared only after a shot at a live target, so an event without one does not use up the
    // frozen point.
    isFirstBullet = false;
  }
  RemoveLine();
}

void Weapon5210::OnAttack(const std::vector<std::any>& /*args*/) { RemoveLine(); }

void Weapon5210::OnUnInstall() {
  RemoveLine();
  step_.Stop();
}

void Weapon1235::OnInit() {
  Weapon5210::OnInit();
  bulletCount = 0;
}

void Weapon1235::AttackEvent() {
  // With the default limit of 1, the first event raises bulletCount to 1 and a second event
  // returns here.
  if (bulletCount >= bulletCountLimit) return;
  EntityBase* t = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
  if (t != nullptr) {
    if (auto* control = dynamic_cast<AttackControl*>(m_Entity->m_AttackCtrl.get()))
      control->SetRotate(CatalogueShots::Heading(m_Entity->position(), t->position()));
    FireAt(isFirstBullet ? target : t->position());
    isFirstBullet = false;
  }
  RemoveLine();
  // Counts events rather than bullets: one that finds no target still uses up a place under the
  // limit.
  bulletCount += 1;
}

WEAPONS_REGISTER_CLASS(Weapon1235)
WEAPONS_REGISTER_CLASS(Weapon5208)
WEAPONS_REGISTER_CLASS(Weapon5209)
WEAPONS_REGISTER_CLASS(Weapon5210)
