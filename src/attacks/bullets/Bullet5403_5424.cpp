// Bullets 5403 to 5424 of elite 3066 and bosses 5027 and 5028.
#include "attacks/bullets/Bullet5403_5424.h"

#include "attacks/bullets/Bullet1202_1220.h"
#include "attacks/bullets/ModelEvents.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/driver/Updater.h"
#include "framework/util/Utils.h"
#include "maps/LayerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletWorld.h"

using engine::Vector3;

namespace {

// The entity a contact touched when it is someone the shot may mark: not on
// the shooter's side and not yet hit. The shooter touching its own shot
// runs the shot's self-hit callback instead.
EntityBase* Bullet5403_5424Marked(BulletBase& b, engine::Collider* o) {
  if (o == nullptr || !b.GetInit() || o->gameObject() == nullptr) return nullptr;
  if (o->gameObject()->layer() != LayerManager::Player()) return nullptr;
  EntityBase* entity = BulletWorld::ContactEntity(o->gameObject());
  if (entity == nullptr) return nullptr;
  // This test must come before the team test, which could otherwise drop the shooter's own contact
  // before OnHitSelf runs.
  if (entity == b.GetEntity()) {
    if (b.OnHitSelf) b.OnHitSelf();
    return nullptr;
  }
  if (BulletWorld::SameTeam(entity, b.GetEntity())) return nullptr;
  for (const engine::Ref<EntityBase>& hit : b.mHitList)
    if (hit.Get() == entity) return nullptr;
  return entity;
}

}  // namespace

namespace GameAI::AIBullets {

// ---- 5403, the growing shockwave ----------------------------------------------------------------

void Bullet5403::OnInit() {
  BulletBase::OnInit();
  isHitHero = false;
  startSpeed = mSpeed;
  mSpeed = 0;
  mTransform->SetLocalScale(Vector3(startSize, startSize, startSize));
  StartRoutine(BulletProgress());
}

// Holds the wave still for stopDuration, then lets it fly and grow together. With startSize 0.2,
// increaseSpeed 2 and maxRadius 1 the growth takes about 0.4 seconds.
engine::Routine Bullet5403::BulletProgress() {
  co_await engine::WaitForSeconds(stopDuration);
  mSpeed = startSpeed;
  while (mTransform->localScale().x < maxRadius) {
    const float s = mTransform->localScale().x + increaseSpeed * Zek::Util::Updater::delta();
    mTransform->SetLocalScale(Vector3(s, s, s));
    co_await engine::WaitOneFrame();
  }
  // The last step can overshoot, so the scale is set to exactly maxRadius and kept for one frame
  // before the wave ends.
  mTransform->SetLocalScale(Vector3(maxRadius, maxRadius, maxRadius));
  co_await engine::WaitOneFrame();
  BulletDestroy();
}

void Bullet5403::OnHitHero(EntityBase* entity) {
  BulletBase::OnHitHero(entity);
  if (entity != nullptr) isHitHero = true;
}

void Bullet5403::OnDeInit() {
  // This covers a wave that grew to its full size as well as one ended early; only a recorded hit
  // prevents the blast.
  if (!isHitHero) BulletPools::Bullet().CreateBullet(m_Entity.Get(), 5404, mTransform->position(), 0);
  BulletBase::OnDeInit();
}

// ---- 5405, the wave shot ------------------------------------------------------------------------

void Bullet5405::TriggerExtra(engine::Collider* o) {
  if (Bullet5403_5424Marked(*this, o) == nullptr) return;
  EntityBase* shooter = m_Entity.Get();
  EntityBase* target = shooter != nullptr ? shooter->m_HatredTarget() : nullptr;
  if (target != nullptr) GameLogic::SendBuff(target, kBuff, {});
}

// Only a shot that runs out its distance leaves the 5406 patch; its OnDeInit creates nothing.
void Bullet5405::OnOverDistance() {
  BulletBase::OnOverDistance();
  BulletPools::Bullet().CreateBullet(m_Entity.Get(), 5406, mTransform->position(), 0);
}

void Bullet5405::OnInit() {
  BulletBase::OnInit();
  *alive_ = true;
  // The handler is tied to a shared flag that can outlast this object. It is true from init until
  // OnDeInit clears it, which marks whether the event still belongs to a live shot.
  ModelEvents::Bind(*this, "ChangeScaleFade", alive_, [this] { ChangeScaleFade(); });
}

void Bullet5405::ChangeScaleFade() { _tween = engine::Tweens::Scale(mTransform, maxScale, fadeDuration); }

void Bullet5405::OnDeInit() {
  *alive_ = false;
  BulletBase::OnDeInit();
  // The tween is killed before the scale is reset, since a running one would go on writing its own
  // scale over it.
  if (_tween) _tween->Kill(false);
  _tween = nullptr;
  mTransform->SetLocalScale(Vector3(1, 1, 1));
}

// ---- 5407, the fan shot that speeds up ----------------------------------------------------------

void Bullet5407::OnInit() {
  BulletBase::OnInit();
  startSpeed = mSpeed;
  StartRoutine(BulletProgress());
}

engine::Routine Bullet5407::BulletProgress() {
  co_await engine::WaitForSeconds(timeDelay);
  // With speedMul 4 a shot of speed 6 goes to 24 after the delay.
  mSpeed = startSpeed * speedMul;
}

void Bullet5407::OnDeInit() {
  // Puts the plain speed back; otherwise the next OnInit would take the raised speed as its start
  // and multiply it again.
  mSpeed = startSpeed;
  BulletBase::OnDeInit();
}

// ---- 5409, back in three from a wall ------------------------------------------------------------

void Bullet5409::OnHitWall() { BulletWallBurst::Burst(*this, 5410, 3, 20); }

// ---- 5418, the orbiter --------------------------------------------------------------------------

void Bullet5418::OnUpdate() {
  BulletBase::OnUpdate();
  if (_transform == nullptr) return;
  // Runs after the base update, so the node's place and rotation win over the bullet's own
  // movement. Without a node the base movement stands.
  mTransform->SetPositionAndRotation(_transform->position(), _transform->rotation());
}

void Bullet5418::OnDeInit() {
  // The node is a plain pointer that this bullet does not own, so it is dropped at the end and
  // SetTransform must be called again for the next use.
  _transform = nullptr;
  BulletBase::OnDeInit();
}

// ---- 5419, the slowing patch --------------------------------------------------------------------

void Bullet5419::TriggerExtra(engine::Collider* o) {
  if (EntityBase* entity = Bullet5403_5424Marked(*this, o)) GameLogic::SendBuff(entity, kBuff, {});
}

namespace {

void Bullet5419Speed(EntityBase* target, int64_t amount) {
  // The amount is added to a running attribute, so each -2000 needs a matching 2000 later. A null
  // target is ignored, which lets callers pass an empty reference.
  if (target != nullptr && target->m_EntityData) target->m_EntityData->ExcuteAttributes("MoveSpeed%", amount);
}

}  // namespace

void Bullet5419::OnInit() {
  BulletBase::OnInit();
  *alive_ = true;
  // Starts with nobody slowed, so OnDeInit gives no speed back unless the model's event has fired.
  slowed_ = engine::Ref<EntityBase>();
  ModelEvents::Bind(*this, "ChangeMoveSpeed", alive_, [this] { StartRoutine(ChangeMoveSpeed()); });
}

engine::Routine Bullet5419::ChangeMoveSpeed() {
  auto target = [this] {
    EntityBase* shooter = m_Entity.Get();
    return shooter != nullptr ? shooter->m_HatredTarget() : nullptr;
  };
  // Recorded before the wait, so that OnDeInit can give the speed back if the patch ends within
  // the second.
  slowed_ = engine::Ref<EntityBase>(target());
  Bullet5419Speed(slowed_.Get(), -2000);
  co_await engine::WaitForSeconds(1);
  // Empty means that there was no target or that the slowed entity is gone, so nothing is given
  // back.
  if (slowed_.Get() == nullptr) co_return;
  // Cleared before the speed is returned, so OnDeInit cannot add a second 2000.
  slowed_ = engine::Ref<EntityBase>();
  Bullet5419Speed(target(), 2000);
}

void Bullet5419::OnDeInit() {
  *alive_ = false;
  Bullet5419Speed(slowed_.Get(), 2000);
  slowed_ = engine::Ref<EntityBase>();
  BulletBase::OnDeInit();
}

// ---- 5422 and 5423, the landing lobs ------------------------------------------------------------

void Bullet5422::OnDeInit() {
  // Patch() is virtual: this same code lays 5419 for Bullet5422 and 5421 for Bullet5423.
  BulletPools::Bullet().CreateBullet(m_Entity.Get(), Patch(), mTransform->position(), 0);
  BulletBase::OnDeInit();
}

// ---- 5424, the sleeping seeker ------------------------------------------------------------------

void Bullet5424::OnInit() {
  BulletBase::OnInit();
  tracking = false;
  StartRoutine(Attack());
}

// The seeker sleeps at speed 0, then gets its speed back and starts tracking. With the defaults
// 0.5 and 1.5 it ends 2 seconds after init, unless something ends it sooner.
engine::Routine Bullet5424::Attack() {
  initSpeed = mSpeed;
  mSpeed = 0;
  co_await engine::WaitForSeconds(wakeTime);
  mSpeed = initSpeed;
  tracking = true;
  co_await engine::WaitForSeconds(destroyTime);
  BulletDestroy();
}

// Aims straight at the shooter's current target on each call, with no limit on the turn. While it
// sleeps or has no target, the heading is left alone.
void Bullet5424::OnBulletTrack() {
  EntityBase* shooter = m_Entity.Get();
  EntityBase* target = shooter != nullptr ? shooter->m_HatredTarget() : nullptr;
  if (!tracking || target == nullptr) return;
  mTrackTarget = engine::Ref<EntityBase>(target);
  // A dead target is still recorded as the tracked one, but the seeker keeps its last heading
  // instead of turning towards the body.
  if (target->GetIsDead()) return;
  const Vector3 p = mTransform->position();
  const Vector3 q = target->position();
  // The angle is taken on the ground plane from x and z, so a difference in height does not affect
  // it. It must be set before UpdateMoveDirection, which turns it into movement.
  bulletAngle = Zek::Util::Utils::getAngle(q.x - p.x, q.z - p.z);
  UpdateMoveDirection();
}

namespace {
// The constant exists so that its initialiser runs at static initialisation and registers the
// types before they are looked up by name. Fields listed here can be set by name; the other
// members keep the values given in code.
const bool kBullet5403_5424Registered = [] {
  RegisterBulletType<Bullet5403>("Bullet5403")
      .Field("startSize", &Bullet5403::startSize)
      .Field("stopDuration", &Bullet5403::stopDuration)
      .Field("increaseSpeed", &Bullet5403::increaseSpeed)
      .Field("maxRadius", &Bullet5403::maxRadius);
  RegisterBulletType<Bullet5405>("Bullet5405")
      .Field("maxScale", &Bullet5405::maxScale)
      .Field("fadeDuration", &Bullet5405::fadeDuration);
  RegisterBulletType<Bullet5407>("Bullet5407")
      .Field("speedMul", &Bullet5407::speedMul)
      .Field("timeDelay", &Bullet5407::timeDelay);
  RegisterBulletType<Bullet5409>("Bullet5409");
  RegisterBulletType<Bullet5418>("Bullet5418");
  RegisterBulletType<Bullet5419>("Bullet5419");
  RegisterBulletType<Bullet5422>("Bullet5422");
  RegisterBulletType<Bullet5423>("Bullet5423");
  RegisterBulletType<Bullet5424>("Bullet5424")
      .Field("wakeTime", &Bullet5424::wakeTime)
      .Field("destroyTime", &Bullet5424::destroyTime);
  return true;
}();
}  // namespace

}  // namespace GameAI::AIBullets
