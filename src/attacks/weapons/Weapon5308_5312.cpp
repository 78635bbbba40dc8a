// Weapons 5308 and 5312.
#include "attacks/weapons/Weapon5308_5312.h"

#include <algorithm>

#include "attacks/bullets/Bullet5308.h"
#include "attacks/weapons/CatalogueShots.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityHero.h"
#include "entity_view/AttackControl.h"
#include "entity_view/BodyMask.h"
#include "maps/RayCastManager.h"
#include "platform/anim/LegacyAnimation.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "weapons/BulletHelper.h"

using engine::Vector3;

namespace {

// Runs a chain of dashes that the body's clip events step through. OnInit binds the events; the
// lock event stores targetPos and bodydir, and the move event after it hands them to AttackOnce,
// which starts the dash, the riding bullet and the effect. Both steps read index, and the move
// raises it only at its end, so a lock and its move belong to the same dash. The base class owns
// the dash tween, while the charged chain adds a slowed wind-up and a timeout that can also end
// the attack.
AttackControl* DashChainAim(EntityBase* e) { return dynamic_cast<AttackControl*>(e->m_AttackCtrl.get()); }

}  // namespace

// ---- The shared chain ---------------------------------------------------------------------------

DashChainWeapon::~DashChainWeapon() {
  // The tween writes to the owner through a raw pointer, so a running dash must not outlive the
  // weapon.
  if (tweenMove) tweenMove->Kill(false);
}

engine::Transform* DashChainWeapon::BulletNode(size_t i) const {
  EntityBase* e = Owner();
  BodyMaskBase* body = e->m_Body.Get();
  if (body == nullptr) return e->transform();
  if (i < body->BulletList.size() && body->BulletList[i] != nullptr) return body->BulletList[i];
  return body->LeftBullet();
}

// Without a target the earlier targetPos and bodydir stay, and a dash that follows reuses them.
void DashChainWeapon::LockOn(float ago) {
  EntityBase* e = Owner();
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  auto* hero = dynamic_cast<EntityHero*>(target);
  // Only a hero can be asked for a past position; another target is taken where it stands now.
  targetPos = hero != nullptr && ago > 0 ? hero->GetPassbyPoint(ago) : target->position();
  bodydir = (targetPos - e->position()).Normalized();
  // Flattened so that the dash keeps the shooter's own height.
  bodydir.y = 0;
  if (AttackControl* aim = DashChainAim(e)) aim->RotateHero(CatalogueShots::Heading(e->position(), targetPos));
}

void DashChainWeapon::AttackOnce(const int32_t* fxs, engine::Transform* bulletNode, float maxDistance,
                                 engine::Transform* endNode) {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  const Vector3 from = e->position();
  // Measured from where the shooter stands now, not from where it locked. With the target 5 away
  // and a cap of 3 the dash is 3 long; a wall at 2 cuts it to 2.
  float d = std::min((targetPos - from).Magnitude(), maxDistance);
  BodyMaskBase* body = e->m_Body.Get();
  const Vector3 forward = body != nullptr ? body->transform()->forward() : e->transform()->forward();
  float wall = 0;
  Vector3 point;
  engine::Collider* hit = nullptr;
  // The ray follows the body's facing while the dash follows bodydir, so the wall test relies on
  // the lock having turned the body toward targetPos.
  RayCastManager::CastMinDistance(from, forward, engine::LayerMask::GetMask({"Stone", "MapOutWall"}), wall, point, hit);
  if (hit != nullptr && wall < d) d = wall;
  // Two dashes at once would both write the position, so the earlier one goes first.
  if (tweenMove) tweenMove->Kill(false);
  tweenMove = engine::Tweens::To([e] { return e->position(); }, [e](const Vector3& p) { e->SetPosition(p); },
                                 from + bodydir * d, 0.25f);
  if (bulletNode != nullptr) {
    if (auto* rider = dynamic_cast<Bullet5308*>(CreateBulletWithDir(bulletNode->position(), bodydir, true)))
      rider->SetTransform(bulletNode);
  }
  // fxs holds three entries. A fourth dash still moves and leaves its bullet, but must stop here
  // before it reads past the array.
  if (index > 2 || body == nullptr) return;
  auto* mask = dynamic_cast<BodyMask*>(body);
  engine::Transform* parent = endNode;
  if (index == 0) parent = mask != nullptr && mask->RightWeapon != nullptr ? mask->RightWeapon : body->transform();
  if (index == 1) parent = mask != nullptr && mask->LeftWeapon != nullptr ? mask->LeftWeapon : body->transform();
  // The last dash keeps endNode as the effect's parent and turns once more, to where the target is
  // now instead of the locked point.
  if (index == 2) {
    if (EntityBase* target = e->m_HatredTarget())
      if (AttackControl* aim = DashChainAim(e))
        aim->SetRotate(CatalogueShots::Heading(e->position(), target->position()));
  }
  // endNode may be null, as it is for a 5312 body without a right weapon.
  if (parent == nullptr) parent = body->transform();
  const Vector3 at = parent->position();
  BulletHelper::CreateBulletFx(e, fxs[index], at, at + body->transform()->forward(), parent);
}

void DashChainWeapon::OnUnInstall() {
  if (tweenMove) tweenMove->Kill(false);
  tweenMove = nullptr;
}

// ---- 5308, the charged chain --------------------------------------------------------------------

Weapon5308::~Weapon5308() {
  if (timeout_) timeout_->Kill(false);
}

void Weapon5308::OnInit() {
  index = 0;
  BindClip("Atk01_Lock", [this] { Lock(); });
  BindClip("Atk01_Move", [this] { AttackMove(); });
  BindClip("ChargingStart", [this] { ChargingStart(); });
  BindClip("AttackFinish", [this] { AttackFinish(); });
  isFinished = false;
}

void Weapon5308::OnInstall() {
  // The firing waits on the clip's last event; a clip cut short (a stun, a
  // clip switched by something else) would keep the boss waiting for good,
  // so the attack ends on its own a while after the clip should have.
  std::weak_ptr<bool> alive = Alive();
  timeout_ = engine::Tweens::NewSequence();
  timeout_->AppendInterval(kFinishTimeout);
  // The callback holds a bare this; the weak token makes it do nothing once the weapon is gone.
  timeout_->AppendCallback([this, alive] {
    if (auto live = alive.lock(); live && *live) AttackFinish();
  });
}

void Weapon5308::OnUnInstall() {
  if (timeout_) timeout_->Kill(false);
  timeout_ = nullptr;
  DashChainWeapon::OnUnInstall();
}

void Weapon5308::ChargingStart() {
  // A wind-up still running would set the clip's speed in the middle of the new one.
  if (seq) seq->Kill(false);
  EntityBase* e = Owner();
  auto* body = e != nullptr ? dynamic_cast<BodyMask*>(e->m_Body.Get()) : nullptr;
  engine::LegacyAnimation* clips = body != nullptr ? body->ani : nullptr;
  if (clips == nullptr) return;
  engine::LegacyClipState* playing = nullptr;
  // The loop doesn't stop at the first hit: with several clips enabled, the last in the list is
  // slowed.
  for (const engine::LegacyClipState& s : clips->states())
    if (s.enabled) playing = clips->GetState(s.name);
  if (playing == nullptr) return;
  const std::string name = playing->name;
  const float speed = playing->speed;
  // The callbacks hold a Ref and the clip's name, not the weapon or the state pointer, so the
  // speed can still be restored after the weapon has gone, and nothing happens if the animation
  // has.
  engine::Ref<engine::LegacyAnimation> ref(clips);
  auto setSpeed = [ref, name](float v) {
    if (engine::LegacyAnimation* a = ref.Get())
      if (a->HasClip(name)) a->GetState(name)->speed = v;
  };
  seq = engine::Tweens::NewSequence();
  seq->AppendCallback([setSpeed] { setSpeed(0.1f); });
  // For a clip at speed 1, 0.5 s at a tenth plays just 0.05 s of it.
  seq->AppendInterval(0.5f);
  seq->AppendCallback([setSpeed, speed] { setSpeed(speed); });
}

// The first two dashes aim where the hero was 0.18 s ago, which a running hero has already left;
// the third aims at its current position.
void Weapon5308::Lock() { LockOn(index == 0 || index == 1 ? 0.18f : 0.0f); }

void Weapon5308::AttackMove() {
  AttackOnce(fxs, BulletNode(7), index == 0 || index == 1 ? 3.0f : 6.0f, BulletNode(8));
  index += 1;
}

// Reached from the clip event or from the timeout, whichever comes first; a second call changes
// nothing.
void Weapon5308::AttackFinish() { isFinished = true; }

// ---- 5312, the uncharged chain ------------------------------------------------------------------

void Weapon5312::OnInit() {
  index = 0;
  BindClip("Atk01_Lock", [this] { Lock(); });
  BindClip("Atk01_Move", [this] { AttackMove(); });
}

void Weapon5312::Lock() { LockOn(0.18f); }

void Weapon5312::AttackMove() {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  BodyMaskBase* body = e->m_Body.Get();
  auto* mask = dynamic_cast<BodyMask*>(body);
  // AttackOnce uses this node for the third dash alone and falls back to the body when it is null.
  engine::Transform* end = mask != nullptr && mask->RightWeapon != nullptr ? mask->RightWeapon : nullptr;
  AttackOnce(mfxs, body != nullptr ? body->LeftBullet() : e->transform(), 1.5f, end);
  index += 1;
}

WEAPONS_REGISTER_CLASS(Weapon5308)
WEAPONS_REGISTER_CLASS(Weapon5312)
