// Weapons 5481, 5482, 5489, 5523 and 6001 of bosses 5020, 5023 and 5024.
#include "attacks/weapons/Weapon5481_6001.h"

#include <algorithm>

#include "attacks/weapons/CatalogueShots.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityHero.h"
#include "entity_view/AttackControl.h"
#include "entity_view/BodyMask.h"
#include "framework/driver/Updater.h"
#include "maps/LayerManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/tween/Sequence.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using AIProperties::Comps::AIProperty5020;
using AIProperties::Comps::AIProperty5023;
using AIProperties::Comps::AIProperty5024;
using engine::Vector3;
using Zek::Util::Updater;

namespace {

// Null when the entity's control is of another kind; callers then skip the turn.
AttackControl* Weapon5481Aim(EntityBase* e) { return dynamic_cast<AttackControl*>(e->m_AttackCtrl.get()); }

// Makes the bullet ride on the node: its child, at its place and turn.
void Weapon5481Attach(BulletBase* b, engine::Transform* node) {
  if (b == nullptr || node == nullptr) return;
  engine::Transform* t = b->transform();
  // With false the bullet does not keep its world place; the zeroed local values then put it
  // exactly on the node.
  t->SetParent(node, false);
  t->SetLocalPosition({});
  t->SetLocalRotation(engine::Quaternion());
}

}  // namespace

// Tries the given anchor, then the body's left bullet node, then the entity's own transform. The
// entity itself must not be null.
engine::Transform* Weapon5481Anchor(EntityBase* e, engine::Transform* anchor) {
  if (anchor != nullptr) return anchor;
  BodyMaskBase* body = e->m_Body.Get();
  return body != nullptr ? body->LeftBullet() : e->transform();
}

// ---- 5489, the anchored bullet ------------------------------------------------------------------

void Weapon5489::OnAttack(const std::vector<std::any>& /*args*/) {
  if (m_Entity == nullptr) return;
  AIProperty5020* p = Property();
  engine::Transform* node = Weapon5481Anchor(m_Entity, p != nullptr ? p->sk4_Point : nullptr);
  BulletBase* b = CreateBulletWithDir(node->position(), node->forward(), false);
  // Only a node of the model carries it; the body's front does not turn
  // the bullet with it.
  if (p != nullptr && p->sk4_Point != nullptr) Weapon5481Attach(b, node);
}

// ---- 5523, the swept beam -----------------------------------------------------------------------

Weapon5523::~Weapon5523() {
  // The updater's callback points at this object, so it must be gone before the object is. The
  // flag skips a second removal after OnUnInstall.
  if (updating_) Updater::RemoveUpdate("Weapon5523", Updater::UpdateCallback(this, &Weapon5523::OnUpdate));
}

void Weapon5523::OnInstall() {
  isFinished = isRotating = isHide = false;
  AIProperty5020* p = Property();
  // Without the component, a default-built property supplies the same field.
  const float freq = p != nullptr ? p->sk6_freq : AIProperty5020().sk6_freq;
  // A sk6_freq of 2 gives 45 degrees a second. Zero or less would break the division, so the speed
  // then stays as it was.
  if (freq > 0) rotateSpeed = 90 / freq;
  updating_ = true;
  Updater::AddUpdate("Weapon5523", Updater::UpdateCallback(this, &Weapon5523::OnUpdate));
}

void Weapon5523::OnUnInstall() {
  if (updating_) Updater::RemoveUpdate("Weapon5523", Updater::UpdateCallback(this, &Weapon5523::OnUpdate));
  updating_ = false;
  HideBullet();
}

void Weapon5523::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  // The sweep starts 45 degrees below the heading to the target: a heading of 100 starts at 55 and
  // ends near 145. The heading is taken once, so the sweep does not follow a target that moves.
  startAngle = CatalogueShots::Heading(e->position(), target->position()) - 45;
  if (AttackControl* aim = Weapon5481Aim(e)) aim->SetRotate(startAngle);
  AIProperty5020* p = Property();
  engine::Transform* node = Weapon5481Anchor(e, p != nullptr ? p->sk6_Point : nullptr);
  BulletBase* b = CreateBulletWithDir(node->position(), node->forward(), false);
  if (p != nullptr && p->sk6_Point != nullptr) Weapon5481Attach(b, node);
  mBullet = b;
  // OnUpdate is registered from install on but returns at once until this is set.
  isRotating = true;
}

void Weapon5523::OnUpdate(float delta) {
  if (!isRotating || m_Entity == nullptr) return;
  // Scaled by the frame's time, so the sweep takes equally long at any frame rate: 45 degrees a
  // second over 0.02 s adds 0.9.
  startAngle += rotateSpeed * delta;
  if (AttackControl* aim = Weapon5481Aim(m_Entity)) aim->SetRotate(startAngle);
  rotateTimeDelta += delta;
  AIProperty5020* p = Property();
  const float freq = p != nullptr ? p->sk6_freq : AIProperty5020().sk6_freq;
  // The frame that passes the limit has already turned the boss, so the end can overshoot 90
  // degrees by part of a frame's step.
  if (rotateTimeDelta > freq) {
    isRotating = false;
    HideBullet();
  }
}

void Weapon5523::HideBullet() {
  // Both the end of the sweep and the removal come here; the flag lets only the first of them
  // through.
  if (isHide) return;
  isHide = true;
  // The bullet may have ended by itself before this, so it is shut down only while it still exists
  // and is initialised.
  if (BulletBase* b = mBullet.Get(); b != nullptr && b->GetInit()) b->DeInit();
}

// ---- the queued weapons -------------------------------------------------------------------------

void Weapon5481SequenceHolder::KillSequence() {
  if (seq) seq->Kill(false);
  seq = nullptr;
}

void Weapon6001::OnInit() {
  // The default of 6 shots stays when the component is absent.
  if (AIProperty5023* p = Property()) attackCount = p->skill4_bulletNum;
}

// Fires nothing itself: it queues pairs of a shot and a wait. Six shots fill 0.72 s of the queue,
// the wait after the last one included.
void Weapon6001::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int32_t i = 0; i < attackCount; ++i) {
    // The angle is drawn when the step runs, so each shot gets its own.
    action->AddActionDelegate([this] { CreateBulletOverride(GameLogic::Random(-50.0f, 50.0f)); });
    action->AddActionWait(0.12f);
  }
}

void Weapon5481::OnAttack(const std::vector<std::any>& /*args*/) {
  for (int32_t i = 0; i < 20; ++i) {
    action->AddActionDelegate([this] {
      const float offset = GameLogic::Random(-22.5f, 22.5f);
      // Sets the lob's distance on the bullet just made, and is skipped when none was made.
      if (BulletBase* b = CreateBulletOverride(offset)) b->PosFromStart2Target = GameLogic::Random(5.0f, 10.0f);
    });
    action->AddActionWait(0.025f);
  }
}

// ---- 5482, the reflected laser ------------------------------------------------------------------

int32_t Weapon5482::Beams() {
  AIProperty5024* p = Property();
  // The cap follows from linePos: n beams need points 0 to n, and 13 beams fill its 14 entries.
  return p != nullptr ? std::min(13, p->refractionNum) : 2;
}

// Each pass takes the direction from point k-1 to point k, moves point k on to the wall, and puts
// point k+1 a short way along the reflected direction for the next pass to use. With n = 2, point
// 1 ends on the wall and point 2 lies 3 from it. With n = 1 the loop does not run and the beam
// goes from start to aim. n must not exceed 13, or the writes leave the array.
void Weapon5482::LayPath(Vector3 start, Vector3 aim, int32_t n) {
  linePos[0] = start;
  linePos[1] = aim;
  const int32_t layer = LayerManager::MapOutWall();
  // A negative layer cannot be shifted by, so the mask then selects no layer.
  const int32_t mask = layer >= 0 ? static_cast<int32_t>(1u << layer) : 0;
  for (int32_t k = 1; k < n; ++k) {
    const Vector3 from = linePos[static_cast<size_t>(k - 1)];
    const Vector3 d = (linePos[static_cast<size_t>(k)] - from).Normalized();
    // A ray that starts on the wall it last met does not meet that wall
    // again where it starts.
    Vector3 w = from + d * 100;
    // With no hit accepted, the point stays 100 along the ray. The search keeps the smallest
    // distance, so the order of the hits does not matter.
    float nearest = 100;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, d, 100, mask)) {
      if (hit.distance > kOnWall && hit.distance < nearest) {
        nearest = hit.distance;
        w = hit.point;
      }
    }
    w.y = 0.8f;
    linePos[static_cast<size_t>(k)] = w;
    // Not a mirror reflection: the beam is sent back the way it came, turned by a random 10 to 20
    // degrees, whatever the wall's own angle.
    const Vector3 back = engine::Quaternion::Yaw(GameLogic::Random(10.0f, 20.0f)) * (d * -1.0f);
    linePos[static_cast<size_t>(k + 1)] = w + back * 3;
  }
}

void Weapon5482::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  // At least one beam, so a refractionNum of zero or less still gives the shot at the aim point.
  const int32_t n = std::max(1, Beams());
  // A target without a recorded way (not the hero) is aimed at where it is.
  auto* hero = dynamic_cast<EntityHero*>(target);
  const Vector3 aim = hero != nullptr ? hero->GetPassbyPoint(0.2f) : target->position();
  if (AttackControl* control = Weapon5481Aim(e))
    control->SetRotate(CatalogueShots::Heading(e->position(), target->position()));
  auto* mask = dynamic_cast<BodyMask*>(e->m_Body.Get());
  engine::Transform* node =
      mask != nullptr && mask->LeftWeapon != nullptr ? mask->LeftWeapon : Weapon5481Anchor(e, nullptr);
  // The whole path is laid before the first beam, and the queued beams read it later from linePos.
  LayPath(node->position(), aim, n);
  Beam(0);
  // Beam j follows after j waits, so beam 2 comes 0.6 s after the first.
  for (int32_t j = 1; j < n; ++j) {
    action->AddActionWait(0.3f);
    action->AddActionDelegate([this, j] { Beam(j); });
  }
}

void Weapon5482::Beam(int32_t j) {
  EntityBase* e = m_Entity;
  // Queued beams run after OnAttack has returned, so the entity is tested again here.
  if (e == nullptr) return;
  BulletPools::Bullet().CreateBulletAdvance(e, e->m_HatredTarget(), 5482, linePos[static_cast<size_t>(j)],
                                            linePos[static_cast<size_t>(j + 1)], true, false);
}

WEAPONS_REGISTER_CLASS(Weapon5481)
WEAPONS_REGISTER_CLASS(Weapon5482)
WEAPONS_REGISTER_CLASS(Weapon5489)
WEAPONS_REGISTER_CLASS(Weapon5523)
WEAPONS_REGISTER_CLASS(Weapon6001)
