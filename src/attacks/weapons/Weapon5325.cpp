// Weapon 5325.
#include "attacks/weapons/Weapon5325.h"

#include "attacks/weapons/CatalogueShots.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityHero.h"
#include "entity_view/AttackControl.h"
#include "platform/core/Transform.h"

// Turns the shooter toward its target, then fires from two nodes of its body. The turn needs a
// target and an AttackControl; the shots need neither, since they follow the facing of their nodes
// and not the heading. Only a hero target is looked up in the past, any other where it stands.
void Weapon5325::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  if (EntityBase* t = e->m_HatredTarget()) {
    auto* hero = dynamic_cast<EntityHero*>(t);
    const engine::Vector3 was = hero != nullptr ? hero->GetPassbyPoint(0.2f) : t->position();
    if (auto* aim = dynamic_cast<AttackControl*>(e->m_AttackCtrl.get()))
      aim->RotateHero(CatalogueShots::Heading(e->position(), was));
  }
  BodyMaskBase* body = e->m_Body.Get();
  // Each slot is checked by itself: with four nodes listed, index 3 uses its node and index 4
  // falls back to the shooter's transform.
  for (size_t i : {size_t{3}, size_t{4}}) {
    engine::Transform* n = body != nullptr && i < body->BulletList.size() && body->BulletList[i] != nullptr
                               ? body->BulletList[i]
                               : e->transform();
    CreateBulletWithDir(n->position(), n->forward(), false);
  }
}

WEAPONS_REGISTER_CLASS(Weapon5325)
