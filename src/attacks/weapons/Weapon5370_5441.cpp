// Weapons 5370 to 5374 and 5441 of boss 5021.
#include "attacks/weapons/Weapon5370_5441.h"

#include <string>

#include "attacks/weapons/CatalogueShots.h"
#include "attacks/weapons/ClipEvents.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/driver/Updater.h"
#include "maps/LayerManager.h"
#include "maps/RayCastManager.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/FollowingBullet.h"

using AIProperties::Comps::AIProperty5021;
using engine::Vector3;

namespace {

// Gives null when the shooter has no attack control or one of another type; callers then skip the
// turn and carry on with the attack. The entity itself must not be null.
AttackControl* Weapon5370Aim(EntityBase* e) { return dynamic_cast<AttackControl*>(e->m_AttackCtrl.get()); }

// Turns the boss at once toward the target's current position.
void Weapon5370TurnTo(EntityBase* e, EntityBase* target) {
  if (AttackControl* aim = Weapon5370Aim(e)) aim->SetRotate(CatalogueShots::Heading(e->position(), target->position()));
}

// The tuning of boss 5021, or its defaults when the shooter carries none.
const AIProperty5021& Weapon5370Tuning(AIProperty5021* p) {
  // Being static, the defaults outlive the call, so returning a reference to them is valid.
  static const AIProperty5021 defaults;
  return p != nullptr ? *p : defaults;
}

// A negative layer adds nothing to a mask, and layer 10 gives 1024. The shift is only defined for
// layers up to 31.
int32_t Weapon5370LayerBit(int32_t layer) { return layer >= 0 ? static_cast<int32_t>(1u << layer) : 0; }

}  // namespace

// Finds a firing point in steps: the listed node, then the body's left bullet node when the index
// is past the list or its slot is null, and the entity's own transform when there is no body. The
// entity must not be null.
engine::Transform* Weapon5370BulletNode(EntityBase* e, size_t i) {
  BodyMaskBase* body = e->m_Body.Get();
  if (body == nullptr) return e->transform();
  if (i < body->BulletList.size() && body->BulletList[i] != nullptr) return body->BulletList[i];
  return body->LeftBullet();
}

// ---- 5370, the looped triple shot ---------------------------------------------------------------

Weapon5370::~Weapon5370() {
  // The sequence's callback points back at this weapon, so it is stopped here as well for a weapon
  // destroyed without being uninstalled.
  if (timeout_) timeout_->Kill(false);
}

void Weapon5370::OnInit() {
  BindClip("Sk1_Atk1_Start", [this] { Shot(); });
  BindClip("Sk1_Atk1_End", [this] { End(); });
}

void Weapon5370::OnInstall() {
  isFinished = false;
  EntityBase* e = m_Entity;
  if (e == nullptr) return;
  engine::Transform* node = Weapon5370BulletNode(e, 0);
  BulletHelper::CreateBulletFxWithRotation(e, 6000040, node->position(), node->rotation(), node);
  // The boss holds its loop until the third shot's end; a loop whose
  // clip is cut before that would hold it for good.
  std::weak_ptr<bool> alive = Alive();
  timeout_ = engine::Tweens::NewSequence();
  timeout_->AppendInterval(kFinishTimeout);
  timeout_->AppendCallback([this, alive] {
    // The flag is checked before the member is touched, since the sequence may fire after the
    // weapon is gone.
    if (auto live = alive.lock(); live && *live) isFinished = true;
  });
}

void Weapon5370::OnUnInstall() {
  if (timeout_) timeout_->Kill(false);
  timeout_ = nullptr;
}

void Weapon5370::Shot() {
  // Counted before the target check, so a shot that finds no target still moves the loop toward
  // its end and the boss does not wait for a target to return.
  count += 1;
  EntityBase* e = m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  Weapon5370TurnTo(e, target);
  CreateBulletAdvance(Weapon5370BulletNode(e, 0)->position(), target->position(), true, false);
}

void Weapon5370::End() {
  // The ends of the first and second shots leave the loop running; the third, or any later one,
  // closes it.
  if (count >= 3) isFinished = true;
}

// ---- 5372, the two lunges -----------------------------------------------------------------------

void Weapon5372::OnInit() {
  BindClip("Sk2_Sprint01", [this] { Sprint01(); });
  BindClip("Sk2_Sprint02", [this] { Sprint02(); });
}

void Weapon5372::Sprint01() { Lunge(1, 6100003, 5372); }
void Weapon5372::Sprint02() { Lunge(2, 6100002, 53722); }

void Weapon5372::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = m_Entity;
  // When the clip raises the event, the binding from OnInit starts the lunge and nothing is done
  // here. Only a clip without it gets the timed pair below, so the first lunge is not run twice.
  if (e == nullptr || ClipEvents::Raises(e, "Sk2_Sprint01")) return;
  Sprint01();
  const AIProperty5021& p = Weapon5370Tuning(Property());
  // The wait is the time the first lunge takes over its full distance: 6 units at 12 per second
  // give 0.5 seconds. A speed of zero gives no wait rather than a division by zero.
  const float wait = p.sk2_attackSprintSpeed > 0 ? p.sk2_attackSprintDis / p.sk2_attackSprintSpeed : 0.0f;
  action->AddActionWaitDelegate(wait, [this] {
    // The second event is checked by itself, because a clip may raise it without raising the
    // first.
    if (!ClipEvents::Raises(m_Entity, "Sk2_Sprint02")) Sprint02();
  });
}

void Weapon5372::Lunge(size_t index, int32_t fx, int32_t bulletId) {
  EntityBase* e = m_Entity;
  if (e == nullptr) return;
  engine::Transform* node = Weapon5370BulletNode(e, index);
  // The effect is shown before the target is looked up, so a lunge without a target still flashes
  // but neither moves nor strikes.
  BulletHelper::CreateBulletFxWithRotation(e, fx, node->position(), node->rotation(), node);
  EntityBase* target = e->m_HatredTarget();
  if (target == nullptr) return;
  const AIProperty5021& p = Weapon5370Tuning(Property());
  SprintAttack(bulletId, SprintWay::Distance, target->position(), node, false, p.sk2_attackSprintDis,
               p.sk2_attackSprintSpeed, true, nullptr);
}

void Weapon5372::SprintAttack(int32_t bulletId, SprintWay sprintWay, Vector3 targetPos, engine::Transform* startNode,
                              bool isFly, float sprintDistance, float sprintSpeed, bool isSpawnBullet,
                              std::function<void()> onSprintFinished) {
  EntityBase* e = m_Entity;
  if (e == nullptr) return;
  // Only the two listed ways are handled. Any other is logged and dropped before the boss has
  // turned or moved.
  if (sprintWay != SprintWay::Distance && sprintWay != SprintWay::ToPoint) {
    engine::Log::Error("Weapon5372: unknown sprintWay " + std::to_string(static_cast<int32_t>(sprintWay)));
    return;
  }
  const Vector3 start = e->position();
  const Vector3 v = targetPos - start;
  // The direction is taken in plan, so a target higher or lower than the boss does not tilt the
  // lunge.
  const Vector3 d = Vector3{v.x, 0, v.z}.Normalized();
  if (AttackControl* aim = Weapon5370Aim(e)) aim->RotateHero(CatalogueShots::Heading(start, start + d));
  float distance = sprintWay == SprintWay::Distance ? sprintDistance : v.Magnitude();
  Vector3 end = start + d * distance;
  if (!isFly) {
    float hitDistance = RayCastManager::kMaxDistance;
    Vector3 point = start;
    engine::Collider* hit = nullptr;
    // Stones and the map's outer wall are the only layers that can shorten a ground lunge; a
    // flying one skips this cast.
    const int32_t mask = Weapon5370LayerBit(LayerManager::Stone()) | Weapon5370LayerBit(LayerManager::MapOutWall());
    RayCastManager::CastMinDistance(start, d, mask, hitDistance, point, hit);
    // An obstacle matters only when it is nearer than the planned end. With 8 units planned and a
    // hit at 5, the lunge ends at the hit point, and the distance is cut as well so that the time
    // below shrinks with it and the speed stays the same.
    if (hit != nullptr && distance > hitDistance) {
      end = point;
      distance = hitDistance;
    }
  }
  // A second lunge may begin while the first is still moving the boss; two moves on one transform
  // would pull it toward different ends.
  if (moveTween) moveTween->Kill(false);
  moveTween = nullptr;
  // A speed of zero or less leaves the boss in place and never calls onSprintFinished. The strike
  // below does not depend on the move and is still made.
  if (sprintSpeed > 0) {
    auto tween = engine::Tweens::Move(e->transform(), end, distance / sprintSpeed);
    tween->SetEase(engine::Ease::Linear);
    if (onSprintFinished) tween->OnComplete([done = std::move(onSprintFinished)] { done(); });
    moveTween = tween;
  }
  if (!isSpawnBullet || startNode == nullptr) return;
  EntityBase* target = e->m_HatredTarget();
  // The pool is called directly because the bullet's number is chosen per lunge: 5372 for the
  // first and 53722 for the second, and the weapon's own CreateBulletAdvance takes no number.
  BulletBase* bullet =
      BulletPools::Bullet().CreateBulletAdvance(e, target, bulletId, startNode->position(), targetPos, true, false);
  GameFunctional::FunctionalBullets::FollowingBullet::FollowIfFollowing(bullet, startNode);
}

void Weapon5372::OnUnInstall() {
  // Stops a lunge still under way, so that the boss is not carried on by a weapon it no longer
  // holds.
  if (moveTween) moveTween->Kill(false);
  WepaonSprint::OnUnInstall();
}

// ---- 5373, the dash slam ------------------------------------------------------------------------

void Weapon5373::OnInit() {
  BindClip("Sk3_SprintStart", [this] { SprintStart(); });
  BindClip("Sk3_SprintEnd", [this] { SprintEnd(); });
  BindClip("Sk3_FX01", [this] { Fx(6100004, 4, false); });
  BindClip("Sk3_FX02", [this] { Fx(6100005, 3, true); });
  BindClip("Sk3_FX03", [this] { Fx(6100006, 4, false); });
}

void Weapon5373::Fx(int32_t id, size_t node, bool child) {
  if (m_Entity == nullptr) return;
  engine::Transform* n = Weapon5370BulletNode(m_Entity, node);
  BulletHelper::CreateBulletFxWithRotation(m_Entity, id, n->position(), engine::Quaternion(), child ? n : nullptr);
}

void Weapon5373::SprintStart() {
  EntityBase* e = m_Entity;
  if (e == nullptr) return;
  // Set before the target check, so the boss is untouchable from this event until SprintEnd even
  // when no dash follows. The untouchable_ flag records it for OnUnInstall, in case the clip is
  // cut before its end event.
  e->SetCanbeAttacked(false);
  untouchable_ = true;
  EntityBase* target = e->m_HatredTarget();
  if (target == nullptr) return;
  BodyMaskBase* body = e->m_Body.Get();
  const Vector3 forward = body != nullptr ? body->transform()->forward() : e->transform()->forward();
  // The dash ends 2 units past the target along the boss's facing, not along the line between
  // them. A target at (0, 0, 10) and a facing of (0, 0, 1) give (0, 0, 12).
  dashPoint = target->position() + forward * 2.0f;
  BulletHelper::CreateTipRedCircle(e, dashPoint, 6, 1);
  const float d = (dashPoint - e->position()).Magnitude();
  // The collider is off for the dash and comes back with the slam or, failing that, in
  // OnUnInstall; collidersDown_ tells which of them still has to do it.
  e->SetCollider(false);
  collidersDown_ = true;
  std::weak_ptr<bool> alive = Alive();
  // Dividing the distance by 0.4 makes the speed fit the distance, so the dash is meant to last
  // 0.4 seconds however far it goes: 8 units give a speed of 20.
  SprintAttackToPoint(Weapon5370BulletNode(e, 1), true, dashPoint, d / 0.4f, false, [this, alive] {
    if (auto live = alive.lock(); !live || !*live) return;
    // Queued only once the dash is over: a pause of 0.3 seconds, then the slam bullet at the
    // boss's position, and only after it the collider.
    action->AddActionWait(0.3f);
    action->AddActionDelegate([this] {
      EntityBase* owner = m_Entity;
      if (owner == nullptr) return;
      CreateBulletAdvance(owner->position(), Vector3(), true, false);
      owner->SetCollider(true);
      collidersDown_ = false;
    });
  });
}

void Weapon5373::SprintEnd() {
  // The flag is cleared first, so OnUnInstall does not repeat this after a normal end.
  untouchable_ = false;
  if (m_Entity != nullptr) m_Entity->SetCanbeAttacked(true);
}

void Weapon5373::OnUnInstall() {
  WepaonSprint::OnUnInstall();
  if (m_Entity == nullptr) return;
  // Each flag is still set only if the attack was cut before its own undo. Checking them keeps the
  // weapon from switching back on something it did not switch off itself.
  if (untouchable_) SprintEnd();
  if (collidersDown_) {
    collidersDown_ = false;
    m_Entity->SetCollider(true);
  }
}

// ---- 5374, the tracking cannon ------------------------------------------------------------------

Weapon5374::~Weapon5374() {
  // The updater's callback refers to this object by pointer, so a weapon destroyed while installed
  // must be taken out. The name and callback have to match those given to AddUpdate.
  if (tracking_)
    Zek::Util::Updater::RemoveUpdate("Weapon5374", Zek::Util::Updater::UpdateCallback(this, &Weapon5374::Track));
}

void Weapon5374::OnInit() {
  BindClip("Sk4_Atk01", [this] { Atk01(); });
  BindClip("Sk4_Atk02", [this] { Atk02(); });
  BindClip("Sk4_FX01", [this] {
    if (m_Entity == nullptr) return;
    BulletHelper::CreateBulletFxWithRotation(m_Entity, 6100007, Weapon5370BulletNode(m_Entity, 5)->position(),
                                             engine::Quaternion());
  });
  BindClip("Sk4_FX02", [this] {
    if (m_Entity == nullptr) return;
    engine::Transform* n = Weapon5370BulletNode(m_Entity, 6);
    BulletHelper::CreateBulletFxWithRotation(m_Entity, 6100008, n->position(), n->rotation());
  });
}

void Weapon5374::OnInstall() {
  tracking_ = true;
  Zek::Util::Updater::AddUpdate("Weapon5374", Zek::Util::Updater::UpdateCallback(this, &Weapon5374::Track));
}

void Weapon5374::OnUnInstall() {
  // Makes a repeated uninstall harmless and leaves the destructor nothing to remove.
  if (!tracking_) return;
  tracking_ = false;
  Zek::Util::Updater::RemoveUpdate("Weapon5374", Zek::Util::Updater::UpdateCallback(this, &Weapon5374::Track));
}

void Weapon5374::Track(float /*delta*/) {
  EntityBase* e = m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  // Runs on every update between install and uninstall, so the boss keeps turning between shots.
  // Each shot also turns it directly to the target's position before firing.
  if (AttackControl* aim = Weapon5370Aim(e)) aim->RotateHero(target);
}

void Weapon5374::Atk01() {
  EntityBase* e = m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  Weapon5370TurnTo(e, target);
  const Vector3 from = Weapon5370BulletNode(e, 5)->position();
  Vector3 dir = target->position() - from;
  // The height difference between the node and the target is removed before normalizing, so this
  // shot flies level. From a node at height 2 toward a target at height 0 the direction still has
  // y 0.
  dir.y = 0;
  CreateBulletWithDir(from, dir.Normalized(), false);
}

void Weapon5374::Atk02() {
  EntityBase* e = m_Entity;
  EntityBase* target = e != nullptr ? e->m_HatredTarget() : nullptr;
  if (target == nullptr) return;
  Weapon5370TurnTo(e, target);
  // Unlike the first shot, this one is given the target's position rather than a level direction.
  // It uses bullet 5375 instead of the weapon's own, hence the direct call to the pool.
  BulletPools::Bullet().CreateBulletAdvance(e, target, 5375, Weapon5370BulletNode(e, 6)->position(), target->position(),
                                            true, false);
}

WEAPONS_REGISTER_CLASS(Weapon5370)
WEAPONS_REGISTER_CLASS(Weapon5372)
WEAPONS_REGISTER_CLASS(Weapon5373)
WEAPONS_REGISTER_CLASS(Weapon5374)
WEAPONS_REGISTER_CLASS(Weapon5441)
