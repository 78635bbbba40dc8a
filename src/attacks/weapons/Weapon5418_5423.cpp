// Weapons 5418, 5420 and 5423 of boss 5028.
#include "attacks/weapons/Weapon5418_5423.h"

#include "attacks/bullets/Bullet5403_5424.h"
#include "attacks/weapons/ShooterNodes.h"
#include "entities/EntityBase.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using AIProperties::Comps::AIProperty5028;
using engine::Vector3;
using Zek::Util::Updater;

namespace {

// Falls back to one default-constructed tuning, so callers read fields without a null test. The
// default is static because a reference to it is returned.
const AIProperty5028& Weapon5418_5423Tuning(AIProperty5028* found) {
  static const AIProperty5028 defaults;
  return found != nullptr ? *found : defaults;
}

}  // namespace

// ---- 5418, the spinning dash with its orbiters --------------------------------------------------

void Weapon5418::OnInstall() {
  isFinished = false;
  // isHide must be cleared along with the other flags: HideBullets returns at once while it is
  // set, so the orbiters of a second install would never be taken down.
  isRotating = false;
  isHide = false;
  // OnUpdate is virtual, so a Weapon5420 gets its own step from this same start.
  step_.Start(Updater::UpdateCallback(this, &Weapon5418::OnUpdate));
}

void Weapon5418::StartDash() {
  isRotating = true;
  const AIProperty5028& p = Weapon5418_5423Tuning(Property());
  // Cleared first so that the test after the call sees only a tween made by this dash, not one
  // left from an earlier dash.
  moveTween = nullptr;
  SprintAttackWithDistance(ShooterNodes::Weapon(m_Entity, 1), false, p.sk1_curFlyPoint, p.sprintDis, p.sprintSpeed,
                           false, [this] { SprintEnd(); });
  // A dash that could not start (no shooter, no speed) ends at once, so the
  // attack's clip is not left waiting for it.
  if (!moveTween) SprintEnd();
}

void Weapon5418::BeforeLoopAttack() {
  StartDash();
  EntityBase* e = m_Entity;
  if (e == nullptr) return;
  for (size_t a = 0; a < _bulletBases.size(); ++a) {
    engine::Transform* node = ShooterNodes::Bullet(e, a);
    // Slots are 45 degrees apart: slot 0 gets 0, slot 3 gets 135 and slot 7 gets 315.
    BulletBase* b = CreateBulletWithAngle(node->position(), static_cast<float>(a) * 45.0f, false);
    if (auto* orbiter = dynamic_cast<GameAI::AIBullets::Bullet5418*>(b)) orbiter->SetTransform(node);
    _bulletBases[a] = engine::Ref<BulletBase>(b);
    // Kept beside the reference because the reference alone cannot tell this flight from a later
    // one of the same pooled object.
    _bulletSerials[a] = b != nullptr ? b->bulletids : 0;
  }
}

void Weapon5418::OnUpdate(float delta) {
  const AIProperty5028& p = Weapon5418_5423Tuning(Property());
  if (isRotating) {
    if (engine::Transform* body = ShooterNodes::Body(m_Entity))
      body->Rotate(Vector3(0, p.curRotateSpeed * delta, 0), engine::Space::World);
    otherBulletTimer += delta;
    if (otherBulletTimer > p.sk2_freq) {
      OnOtherBulletAttack();
      // Restarts from zero, so any overshoot is dropped and the gap between two drops is always a
      // little over sk2_freq.
      otherBulletTimer = 0;
    }
  }
}

void Weapon5418::OnOtherBulletAttack() {
  if (m_Entity != nullptr) BulletPools::Bullet().CreateBullet(m_Entity, 5419, m_Entity->position(), 0);
}

// Runs from the dash's end callback and from StartDash when no tween was made. IsFinished reports
// the flag set here.
void Weapon5418::SprintEnd() {
  isFinished = true;
  isRotating = false;
  HideBullets();
}

void Weapon5418::HideBullets() {
  // Both SprintEnd and OnUnInstall come here; the flag lets only the first call of an install do
  // the work.
  if (isHide) return;
  isHide = true;
  for (size_t a = 0; a < _bulletBases.size(); ++a) {
    BulletBase* b = _bulletBases[a].Get();
    // Only the orbiters of this dash that still fly: a pooled bullet that
    // ended by itself may be flying another shot by now.
    if (b != nullptr && b->GetInit() && b->bulletids == _bulletSerials[a]) b->BulletDestroy();
    _bulletBases[a] = engine::Ref<BulletBase>();
  }
}

void Weapon5418::OnUnInstall() {
  // The step stops before the rest is torn down, so no further OnUpdate turns the body or drops
  // bullets. HideBullets then covers a dash that was cut short.
  step_.Stop();
  HideBullets();
  WepaonSprint::OnUnInstall();
}

// ---- 5420, the spinning dash that sprays --------------------------------------------------------

void Weapon5420::BeforeLoopAttack() { StartDash(); }

// The base step runs first for the spin and the timed drop. This weapon makes no orbiters, so
// _bulletBases stays empty and the volleys below are its main fire: eight shots, one along each
// node's forward, whenever shootTimer passes shootFreq.
void Weapon5420::OnUpdate(float delta) {
  Weapon5418::OnUpdate(delta);
  if (!isRotating || m_Entity == nullptr) return;
  shootTimer += delta;
  if (shootTimer <= shootFreq) return;
  for (size_t i = 0; i < 8; ++i) {
    engine::Transform* node = ShooterNodes::Bullet(m_Entity, i);
    CreateBulletWithDir(node->position(), node->forward(), false);
  }
  shootTimer = 0;
}

void Weapon5420::OnOtherBulletAttack() {
  if (m_Entity != nullptr) BulletPools::Bullet().CreateBullet(m_Entity, 5421, m_Entity->position(), 0);
}

WEAPONS_REGISTER_CLASS(Weapon5418)
WEAPONS_REGISTER_CLASS(Weapon5420)
WEAPONS_REGISTER_CLASS(Weapon5423)
