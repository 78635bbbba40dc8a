// Weapons 5327 to 5330, the aimed event shots.
#include "attacks/weapons/Weapon5327_5330.h"

#include "attacks/weapons/CatalogueShots.h"
#include "attacks/weapons/ShooterNodes.h"
#include "entities/EntityBase.h"
#include "entities/EntityHero.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "weapons/BulletHelper.h"

using engine::Vector3;
using Zek::Util::Updater;

namespace {

// Where the target stood `ago` seconds back: the hero's trail, else where
// any other target stands now.
Vector3 Weapon5327_5330Passby(EntityBase* target, float ago) {
  // A null target fails the cast as well and ends as the default vector; `ago` matters for a hero
  // alone.
  if (auto* hero = dynamic_cast<EntityHero*>(target)) return hero->GetPassbyPoint(ago);
  return target != nullptr ? target->position() : Vector3{};
}

}  // namespace

// ---- 5327 and 5329, the tracked aim line -------------------------------------------------------

void Weapon5327::OnInit() {
  EntityBase* e = m_Entity;
  if (e == nullptr) return;
  // Bound before the target check, so the event still has its handler when no target exists yet.
  BindClip("Attack01_Fire", [this] { Attack01_Fire(); });
  EntityBase* target = e->m_HatredTarget();
  if (target == nullptr) return;
  const float heading = CatalogueShots::Heading(e->position(), Weapon5327_5330Passby(target, 0.1f));
  ShooterNodes::TurnToward(e, heading);
  if (engine::GameObject* line = BulletHelper::CreateTipRedLine(e, e->position(), 15, heading, 1)) lineGo = line;
}

// The step calls back into this object, so OnUnInstall has to stop it.
void Weapon5327::OnInstall() { step_.Start(Updater::UpdateCallback(this, &Weapon5327::OnUpdate)); }

void Weapon5327::OnUpdate(float /*delta*/) {
  engine::GameObject* line = lineGo.Get();
  EntityBase* e = m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  // A line that was never made or has been switched off is left alone.
  if (line == nullptr || target == nullptr || !line->activeSelf()) return;
  Vector3 d = target->position() - e->position();
  // A target exactly on the shooter gives no direction to look along, so the line keeps its last
  // rotation.
  if (d.Magnitude() <= 0) return;
  line->transform()->SetRotation(engine::Quaternion::LookRotation(d.Normalized()));
}

// The past point is read once and used for both the turn and the shot, so the two agree. The line
// shows the present position instead: a hero running at 5 units a second is shot at half a unit
// behind the line's aim.
void Weapon5327::Attack01_Fire() {
  EntityBase* e = m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  const Vector3 at = Weapon5327_5330Passby(target, 0.1f);
  ShooterNodes::TurnNow(e, CatalogueShots::Heading(e->position(), at));
  CreateBulletAdvance(ShooterNodes::Bullet(e, 0)->position(), at, true, true);
}

void Weapon5327::OnUnInstall() { step_.Stop(); }

// ---- 5328, the remembered spot ------------------------------------------------------------------

void Weapon5328::OnInit() {
  BindClip("Attack02_Fire", [this] { Attack02_Fire(); });
}

void Weapon5328::OnInstall() {
  EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
  // Without a target the shooter's own position is stored, so the event has a spot to fire at
  // either way.
  targetPos = target != nullptr ? target->position() : (m_Entity != nullptr ? m_Entity->position() : Vector3{});
}

// Uses the stored spot and does not ask for the target again, so the shot goes off even when the
// target has moved away or is gone.
void Weapon5328::Attack02_Fire() {
  EntityBase* e = m_Entity;
  if (e == nullptr) return;
  ShooterNodes::TurnNow(e, CatalogueShots::Heading(e->position(), targetPos));
  CreateBulletAdvance(ShooterNodes::Left(e)->position(), targetPos, true, false);
}

// ---- 5330, the shot at the hero -----------------------------------------------------------------

void Weapon5330::OnInit() {
  BindClip("Attack02_Fire", [this] { Attack02_Fire(); });
}

// The target is read when the event comes, not at install, so movement during the wind-up is taken
// into account. Without a target at that moment there is neither turn nor shot.
void Weapon5330::Attack02_Fire() {
  EntityBase* e = m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  ShooterNodes::TurnToward(e, CatalogueShots::Heading(e->position(), target->position()));
  CreateBulletAdvance(ShooterNodes::Bullet(e, 1)->position(), target->position(), true, false);
}

WEAPONS_REGISTER_CLASS(Weapon5327)
WEAPONS_REGISTER_CLASS(Weapon5328)
WEAPONS_REGISTER_CLASS(Weapon5329)
WEAPONS_REGISTER_CLASS(Weapon5330)
