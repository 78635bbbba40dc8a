// Weapons 5460, 5526 and 5527 of boss 5010.
#include "attacks/weapons/Weapon5460_5527.h"

#include "attacks/weapons/CatalogueShots.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityHero.h"
#include "entity_view/AttackControl.h"
#include "framework/util/Utils.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;

namespace {

// The shooter must not be null. An index past the end of BulletList, or an empty entry in it,
// falls back to the left bullet node.
engine::Transform* Weapon5460Node(EntityBase* e, size_t i) {
  BodyMaskBase* body = e->m_Body.Get();
  if (body == nullptr) return e->transform();
  if (i < body->BulletList.size() && body->BulletList[i] != nullptr) return body->BulletList[i];
  return body->LeftBullet();
}

engine::Transform* Weapon5460Body(EntityBase* e) {
  BodyMaskBase* body = e->m_Body.Get();
  return body != nullptr ? body->transform() : e->transform();
}

// Clears the pointer after the kill, so an uninstall followed by the destructor does not kill the
// same sequence twice. An empty pointer is accepted.
void Weapon5460Kill(std::shared_ptr<engine::Sequence>& seq) {
  if (seq) seq->Kill(false);
  seq = nullptr;
}

}  // namespace

// Acts only when the hatred target is an EntityHero; with another target or none, the shooter
// keeps its facing. It aims at the point the hero returns from GetPassbyPoint, not at its
// position.
void Weapon5460Aim(EntityBase* e) {
  auto* hero = e != nullptr ? dynamic_cast<EntityHero*>(e->m_HatredTarget()) : nullptr;
  if (hero == nullptr) return;
  const Vector3 at = hero->GetPassbyPoint(0.2f);
  if (auto* aim = dynamic_cast<AttackControl*>(e->m_AttackCtrl.get()))
    aim->RotateHero(CatalogueShots::Heading(e->position(), at));
}

// ---- 5460, three swinging fans ------------------------------------------------------------------

void Weapon5460::OnAttack(const std::vector<std::any>& /*args*/) {
  // Aims once, before the first fan. The later fans do not aim again, but swing to either side of
  // the body's yaw at 0, 1 and 2 s.
  Weapon5460Aim(m_Entity);
  action->AddActionDelegate([this] { ShootBullets(-45); });
  action->AddActionWait(1);
  action->AddActionDelegate([this] { ShootBullets(45); });
  action->AddActionWait(1);
  action->AddActionDelegate([this] { ShootBullets(-45); });
}

void Weapon5460::ShootBullets(float offset) {
  EntityBase* e = m_Entity;
  if (e == nullptr) return;
  // Read when the step runs, so a body that turned between fans carries the next one with it. At a
  // yaw of 100 the offsets -45 and 45 give 55 and 145.
  const float yaw = Weapon5460Body(e)->eulerAngles().y + offset;
  const Vector3 dir = Zek::Util::Utils::GetDirection(yaw);
  // Index 3 asks for the fourth bullet node, with the fallbacks of Weapon5460Node.
  BulletPools::Bullet().CreateBulletsInSectorShape(e, Weapon5460Node(e, 3)->position(), 5460, 10, 5, dir, 0, nullptr,
                                                   true);
}

// ---- 5526, the spray ----------------------------------------------------------------------------

Weapon5526::~Weapon5526() { Weapon5460Kill(seq); }

void Weapon5526::OnUnInstall() { Weapon5460Kill(seq); }

void Weapon5526::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int32_t i = 0; i < bulletCount; ++i) {
    // The angle is drawn inside the step, so each shot gets its own, anywhere in a cone 45 degrees
    // wide. A bulletCount of zero queues nothing.
    action->AddActionDelegate([this] { CreateBulletOverride(GameLogic::Random(-22.5f, 22.5f)); });
    action->AddActionWait(0.05f);
  }
}

// ---- 5527, three splitting shots ----------------------------------------------------------------

Weapon5527::~Weapon5527() { Weapon5460Kill(seq); }

void Weapon5527::KillSequence() { Weapon5460Kill(seq); }

void Weapon5527::OnInstall() {}

void Weapon5527::OnUnInstall() { KillSequence(); }

void Weapon5527::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int32_t i = 0; i < attackCount; ++i) {
    // Also drawn as each shot leaves, but over 100 degrees and with 0.3 s between shots, so the
    // few shots scatter widely and one after another.
    action->AddActionDelegate([this] { CreateBulletOverride(GameLogic::Random(-50.0f, 50.0f)); });
    action->AddActionWait(0.3f);
  }
}

WEAPONS_REGISTER_CLASS(Weapon5460)
WEAPONS_REGISTER_CLASS(Weapon5526)
WEAPONS_REGISTER_CLASS(Weapon5527)
