// Weapons 5401, 5402, 5407, 5408, 5422, 5461, 5470, 5524, 5525 and 6003.
#include "attacks/weapons/Weapon5401_6003.h"

#include <functional>

#include "attacks/weapons/CatalogueShots.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityHero.h"
#include "entity_view/AttackControl.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;

namespace {

// Spreads volleys over time. The fans, the aimed burst and the rings queue shots and waits on the
// weapon's action queue, while the paired hand shots run on a tween sequence that uninstalling
// kills. Callbacks ask for the shooter again when they run and fire nothing without one. Both fan
// weapons share one sweep helper; 5401 writes its aim into the tuning component, and 5402 reads it
// from there, so the aiming sweep has to come first. Shots leave from the left bullet point or a
// numbered one, or from the entity itself when it has no body.
engine::Transform* Weapon5401_6003Left(EntityBase* e) {
  BodyMaskBase* body = e != nullptr ? e->m_Body.Get() : nullptr;
  if (body != nullptr) return body->LeftBullet();
  return e != nullptr ? e->transform() : nullptr;
}

// An index past the list or an empty slot falls back to the left point, so a body with fewer
// points still fires. A null entity gives null, so callers check the entity before using the
// result.
engine::Transform* Weapon5401_6003Point(EntityBase* e, size_t i) {
  BodyMaskBase* body = e != nullptr ? e->m_Body.Get() : nullptr;
  if (body != nullptr && i < body->BulletList.size() && body->BulletList[i] != nullptr) return body->BulletList[i];
  return Weapon5401_6003Left(e);
}

// Queues one shot of `bullet` per index of a fan of `count` around heading
// h, `step` degrees apart, `wait` seconds after each shot; `clearTrails`
// clears the trails a pooled bullet kept from its last flight.
void Weapon5401_6003Sweep(ActionBasic& queue, const std::function<EntityBase*()>& owner, int32_t bullet, float h,
                          float step, int32_t count, float wait, bool reversed, bool clearTrails) {
  // Centres the fan on h: a step of 10 and a count of 5 give a half of 20 and headings from h - 20
  // to h + 20.
  const float half = step * static_cast<float>(count - 1) / 2;
  for (int32_t k = 0; k < count; ++k) {
    // Only the order changes, not the headings: reversed, that same fan starts at h + 20 and ends
    // at h - 20.
    const int32_t i = reversed ? count - 1 - k : k;
    const float heading = h + step * static_cast<float>(i) - half;
    // The heading is captured by value and stays fixed for the sweep, while the node's position is
    // read at the shot, so a moving shooter fires from where it is by then.
    queue.AddActionDelegate([owner, bullet, heading, clearTrails] {
      EntityBase* e = owner();
      if (engine::Transform* node = Weapon5401_6003Left(e))
        BulletPools::Bullet().CreateBullet(e, bullet, node->position(), heading, clearTrails);
    });
    queue.AddActionWait(wait);
  }
}

}  // namespace

// ---- The elite's fan sweeps ---------------------------------------------------------------------

void Weapon5401::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  AIProperties::Comps::AIProperty3066* p = AIProperty();
  if (e == nullptr || p == nullptr) return;
  if (Aims()) {
    EntityBase* target = e->m_HatredTarget();
    Vector3 d = target != nullptr ? target->position() - e->position() : e->transform()->forward();
    // Height is dropped so that the fan stays level. A target straight above or below then leaves
    // no direction, and the entity's forward is used instead of normalizing a zero vector.
    d.y = 0;
    p->skillOneDir = d.Magnitude() > 0 ? d.Normalized() : e->transform()->forward();
  }
  // Measured from the origin, so the stored direction itself becomes a heading in degrees.
  const float h = CatalogueShots::Heading({}, p->skillOneDir);
  Weapon5401_6003Sweep(
      *action, [this] { return Owner(); }, p->bulletId1, h, p->sk1perAngle, p->sk1BulletCount, p->sk1perFreq,
      Reversed(), false);
}

// Takes the direction as it finds it in the tuning component and never aims. Unlike the elite's
// sweep it has the bullets' trails cleared.
void Weapon5407::OnAttack(const std::vector<std::any>& /*args*/) {
  AIProperties::Comps::AIProperty5027* p = AIProperty();
  if (Owner() == nullptr || p == nullptr) return;
  const float h = CatalogueShots::Heading({}, p->skillOneDir);
  Weapon5401_6003Sweep(
      *action, [this] { return Owner(); }, p->skill2_bullet, h, p->sk2perAngle, p->sk2BulletCount, p->sk2perFreq,
      Reversed(), true);
}

// ---- The aimed burst ----------------------------------------------------------------------------

void Weapon5422::OnAttack(const std::vector<std::any>& /*args*/) { MyAttack(5422); }

void Weapon5422::MyAttack(int32_t bulletId) {
  // One callable shared by the five queued delegates. It looks up shooter and target on each run,
  // so a shot whose target is gone is skipped while the later ones still get their turn.
  auto shot = std::make_shared<std::function<void()>>([this, bulletId] {
    EntityBase* e = Owner();
    EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
    engine::Transform* node = Weapon5401_6003Left(e);
    if (target == nullptr || node == nullptr) return;
    BulletPools::Bullet().CreateBulletAdvance(e, target, bulletId, node->position(), target->position(), true);
  });
  for (int32_t i = 0; i < 5; ++i) {
    action->AddActionDelegate([shot] { (*shot)(); });
    action->AddActionWait(0.1f);
  }
}

// ---- The paired hand shots ----------------------------------------------------------------------

void Weapon5461::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  auto* hero = dynamic_cast<EntityHero*>(e->m_HatredTarget());
  // Turning needs a hero as target and an AttackControl; without either, the pairs are still fired
  // along the present headings.
  if (hero != nullptr && e->m_AttackCtrl) {
    if (auto* aim = dynamic_cast<AttackControl*>(e->m_AttackCtrl.get()))
      aim->RotateHero(CatalogueShots::Heading(e->position(), hero->GetPassbyPoint(0.2f)));
  }
  // Read once, after the turn is asked for, and kept for the four pairs; the points' positions are
  // read again for each pair.
  const float h3 = CatalogueShots::Heading({}, Weapon5401_6003Point(e, 3)->forward());
  const float h4 = CatalogueShots::Heading({}, Weapon5401_6003Point(e, 4)->forward());
  // Held in the member so that OnUnInstall can reach it. The pairs fall at 0, 0.5, 1.0 and 1.5
  // seconds.
  seq = engine::Tweens::NewSequence();
  for (int32_t i = 0; i < 4; ++i) {
    seq->AppendCallback([this, h3, h4] {
      EntityBase* shooter = Owner();
      if (shooter == nullptr) return;
      BulletPools::Bullet().CreateBullet(shooter, kBullet, Weapon5401_6003Point(shooter, 3)->position(), h3);
      BulletPools::Bullet().CreateBullet(shooter, kBullet, Weapon5401_6003Point(shooter, 4)->position(), h4);
    });
    seq->AppendInterval(0.5f);
  }
}

void Weapon5461::OnUnInstall() {
  // The callbacks hold a bare `this`, so pairs still to come must be stopped when the weapon is
  // taken off.
  if (seq) seq->Kill(false);
  seq = nullptr;
}

// ---- The turning rings --------------------------------------------------------------------------

void Weapon5470::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int32_t j = 0; j < attackCount; ++j) {
    // The second ring is the unturned one: three rings with a turn of 10 are fired at -10, 0 and
    // 10 degrees.
    const float turn = static_cast<float>(j - 1) * RingTurn();
    action->AddActionDelegate([this, turn] {
      EntityBase* e = Owner();
      engine::Transform* node = Weapon5401_6003Left(e);
      if (node == nullptr) return;
      const Vector3 dir = engine::Quaternion::Yaw(turn) * node->forward();
      // Count times step closes the circle: 18 * 20 and 12 * 30 are both 360, so an override of
      // one needs the other to match.
      BulletPools::Bullet().CreateBulletsInSectorShape(e, node->position(), RingBullet(), RingStep(), RingCount(), dir,
                                                       0, nullptr, false);
    });
    action->AddActionWait(0.5f);
  }
}

void Weapon6003::OnInit() {
  Weapon5470::OnInit();
  // The tuned number of rings replaces the default of 3, which stays when there is no component.
  if (AIProperties::Comps::AIProperty5023* p = Property()) attackCount = p->skill5_circleNum;
}

WEAPONS_REGISTER_CLASS(Weapon5401)
WEAPONS_REGISTER_CLASS(Weapon5402)
WEAPONS_REGISTER_CLASS(Weapon5407)
WEAPONS_REGISTER_CLASS(Weapon5408)
WEAPONS_REGISTER_CLASS(Weapon5422)
WEAPONS_REGISTER_CLASS(Weapon5461)
WEAPONS_REGISTER_CLASS(Weapon5525)
WEAPONS_REGISTER_CLASS(Weapon5470)
WEAPONS_REGISTER_CLASS(Weapon5524)
WEAPONS_REGISTER_CLASS(Weapon6003)
