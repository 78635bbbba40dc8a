// Weapons 5354, 5355 and 5357 of boss 5024.
#include "attacks/weapons/Weapon5354_5357.h"

#include "attacks/weapons/CatalogueShots.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityHero.h"
#include "entity_view/AttackControl.h"
#include "platform/core/Transform.h"
#include "weapons/BulletHelper.h"

using AIProperties::Comps::AIProperty5024;
using engine::Vector3;

namespace {

// The shooter's target when it is the hero.
EntityHero* HeroTarget(EntityBase* e) {
  // The cast gives null both for a missing target and for a target of another kind, so a caller's
  // one null check covers every case in which there is no hero to aim at.
  return e != nullptr ? dynamic_cast<EntityHero*>(e->m_HatredTarget()) : nullptr;
}

}  // namespace

void Weapon5354::OnAttack(const std::vector<std::any>& /*args*/) {
  AIProperty5024* p = Property();
  EntityBase* e = m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (p == nullptr || target == nullptr) return;
  // The leap starts from the body's node where the shooter has a body, and from the entity's own
  // transform otherwise. The target's position is read once here, and Ring is handed over as the
  // callback that ends the leap.
  BodyMaskBase* body = e->m_Body.Get();
  engine::Transform* centre = body != nullptr ? body->Body() : e->transform();
  JumpAttack(centre, target->position(), p->jumpHeight, true, false, p->jumpG, [this] { Ring(); });
}

void Weapon5354::Ring() {
  AIProperty5024* p = Property();
  // Ring runs later than OnAttack, as the leap's callback, so it looks up the tuning and the
  // shooter again instead of relying on the earlier checks.
  if (p == nullptr || m_Entity == nullptr) return;
  const Vector3 at = CatalogueShots::Anchor(m_Entity, p->fire1Transform)->position();
  BulletHelper::CreateBulletFx(m_Entity, 6000035, at, Vector3());
  const int32_t n = p->fire1Count;
  // Leaves before the division when there are no bullets to place; the landing effect has already
  // been shown by then.
  if (n <= 0) return;
  // Whole-number division drops the remainder. With 8 bullets the step is 45 and the ring closes
  // evenly; with 7 it is 51, the last bullet sits at 306 and the closing gap is 54 degrees.
  const int32_t step = 360 / n;
  for (int32_t i = 0; i < n; ++i) CreateBulletWithAngle(at, static_cast<float>(i * step), true);
}

void Weapon5355::OnAttack(const std::vector<std::any>& /*args*/) {
  AIProperty5024* p = Property();
  EntityHero* hero = HeroTarget(m_Entity);
  if (p == nullptr || hero == nullptr) return;
  const Vector3 aim = hero->GetPassbyPoint(p->skl2_last);
  const Vector3 from = CatalogueShots::Anchor(m_Entity, p->fire2Transform)->position();
  if (auto* control = dynamic_cast<AttackControl*>(m_Entity->m_AttackCtrl.get()))
    control->RotateHero(CatalogueShots::Heading(m_Entity->position(), aim));
  CreateBulletAdvance(from, aim, true, true);
}

void Weapon5357::OnAttack(const std::vector<std::any>& /*args*/) {
  AIProperty5024* p = Property();
  EntityHero* hero = HeroTarget(m_Entity);
  if (p == nullptr || hero == nullptr) return;
  // The beam goes to the hero's passed point, while the turn below uses the hero's current
  // position, so the two directions differ when the hero has moved in between.
  const Vector3 aim = hero->GetPassbyPoint(p->skl3_fireTime);
  if (m_Entity->m_AttackCtrl)
    m_Entity->m_AttackCtrl->SetRotate(CatalogueShots::Heading(m_Entity->position(), hero->position()));
  CreateBulletAdvance(CatalogueShots::Anchor(m_Entity, p->fire3Transform)->position(), aim, true, true);
}

WEAPONS_REGISTER_CLASS(Weapon5354)
WEAPONS_REGISTER_CLASS(Weapon5355)
WEAPONS_REGISTER_CLASS(Weapon5357)
