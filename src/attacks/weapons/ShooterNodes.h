// The shooter's nodes and turning that the elites' and bosses' weapons share:
// a bullet node by index, the left bullet and weapon nodes, the body, the
// body's extra meshes, and the shooter's aim control.
#pragma once

#include <cstddef>

#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "entity_view/BodyMask.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace ShooterNodes {

inline BodyMaskBase* BodyOf(EntityBase* e) { return e != nullptr ? e->m_Body.Get() : nullptr; }

// The body's own transform, or the entity's where it has no body.
inline engine::Transform* Body(EntityBase* e) {
  if (BodyMaskBase* b = BodyOf(e)) return b->transform();
  return e != nullptr ? e->transform() : nullptr;
}

inline engine::Transform* Left(EntityBase* e) {
  if (BodyMaskBase* b = BodyOf(e)) return b->LeftBullet();
  return e != nullptr ? e->transform() : nullptr;
}

// Bullet node i of the body, or the left bullet node where it has none.
inline engine::Transform* Bullet(EntityBase* e, std::size_t i) {
  BodyMaskBase* b = BodyOf(e);
  if (b != nullptr && i < b->BulletList.size() && b->BulletList[i] != nullptr) return b->BulletList[i];
  return Left(e);
}

// The weapon node: 1 the right hand, else the left.
inline engine::Transform* Weapon(EntityBase* e, int node) {
  if (BodyMaskBase* b = BodyOf(e)) return b->WeaponNode(node);
  return e != nullptr ? e->transform() : nullptr;
}

inline engine::Transform* Effect(EntityBase* e) {
  if (BodyMaskBase* b = BodyOf(e)) return b->EffectMask();
  return e != nullptr ? e->transform() : nullptr;
}

// Shows or hides the body's extra meshes, as the weapons that sink, blink
// or teleport their shooter hide it and show it again.
inline void ExtraShown(EntityBase* e, bool shown) {
  auto* body = e != nullptr ? dynamic_cast<BodyMask*>(e->m_Body.Get()) : nullptr;
  if (body == nullptr) return;
  for (auto& r : body->Body_Extra)
    if (engine::MeshRenderer* m = r.Get()) m->SetEnabled(shown);
}

inline AttackControl* Aim(EntityBase* e) {
  return e != nullptr ? dynamic_cast<AttackControl*>(e->m_AttackCtrl.get()) : nullptr;
}

// Turns the shooter at once to the heading.
inline void TurnNow(EntityBase* e, float heading) {
  if (AttackControl* a = Aim(e)) a->SetRotate(heading);
}

// Sets the heading the shooter turns toward.
inline void TurnToward(EntityBase* e, float heading) {
  if (AttackControl* a = Aim(e)) a->RotateHero(heading);
}

}  // namespace ShooterNodes
