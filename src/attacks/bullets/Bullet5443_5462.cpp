// Bullets 5443, 5444, 5448, 5449, 5450 and 5462.
#include "attacks/bullets/Bullet5443_5462.h"

#include <algorithm>

#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "framework/util/Utils.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/BulletWorld.h"

using engine::Vector3;

namespace {
constexpr int32_t kBullet5443BeamFx = 6000054;
constexpr int32_t kBullet5443ReturnFx = 6000055;
}  // namespace

// ---- The sweeping beam ----------------------------------------------------------------------------

void Bullet5443::OnInit() {
  // Despite its name this counts elapsed seconds from zero and is not a point in time.
  starttime = 0;
  // The previous sweep left the box at the far end, so it is brought back before it is switched
  // on.
  if (!boxList.empty() && boxList.front() != nullptr) boxList.front()->SetCenter({0, 0, 0});
  BoxEnable(true);
  StartRoutine(DelayBack());
  PlayEffect(kBullet5443BeamFx, mTransform->position(), mTransform->rotation());
}

void Bullet5443::OnUpdate() {
  // Capping at playtime keeps the fraction below at 1 or less, so the box never passes centerz. At
  // 0.125 of 0.25 seconds it sits at 5.9, half of 11.8. When the time is full, the box goes off
  // while the bullet itself stays for DelayBack.
  starttime = std::min(playtime, starttime + Zek::Util::Updater::delta());
  if (!boxList.empty() && boxList.front() != nullptr)
    boxList.front()->SetCenter({0, 0, starttime / playtime * centerz});
  if (starttime >= playtime) BoxEnable(false);
}

engine::Routine Bullet5443::DelayBack() {
  co_await engine::WaitForSeconds(delayTime);
  // The second beam starts far ahead and faces the opposite way. From the origin looking along +z,
  // it is placed at z 45 and fires toward -z, back over the first beam's line.
  startPoint = mTransform->position() + mTransform->forward() * kReturnAhead;
  const Vector3 back = mTransform->forward() * -1.0f;
  BulletPools::Bullet().CreateBullet(m_Entity.Get(), kReturnBeam, startPoint,
                                     Zek::Util::Utils::getAngle(back.x, back.z));
}

void Bullet5444::OnInit() {
  Bullet1031::OnInit();
  PlayEffect(kBullet5443ReturnFx, mTransform->position(), mTransform->rotation());
}

void Bullet5448::OnInit() { PlayEffect(kBullet5443ReturnFx, mTransform->position(), mTransform->rotation()); }

// ---- Out and back ---------------------------------------------------------------------------------

Vector3 Bullet5449::OutDirection() {
  // Aims at where the hero stands now and falls back to TargetPosition without one. It measures
  // from startPos, so OnInit must store that first.
  EntityBase* hero = BulletWorld::Hero();
  Vector3 to = (hero != nullptr ? hero->position() : TargetPosition) - startPos;
  // A target exactly on the start point has no direction to normalize, so the bullet's own forward
  // is used.
  return to.Magnitude() > 0 ? to.Normalized() : mTransform->forward();
}

void Bullet5449::OnInit() {
  startPos = mTransform->position();
  targetPos = startPos + OutDirection() * distance;
  FlyOutAndBack();
}

void Bullet5449::FlyOutAndBack() {
  // Both legs take the same time: distance 10 at speed 10 is one second out and one second back.
  // The easing makes each leg start fast and slow down, so speed is only the average.
  const float t = distance / speed;
  engine::Transform* self = mTransform;
  auto get = [self] { return self->position(); };
  auto set = [self](const Vector3& p) { self->SetPosition(p); };
  tween = engine::Tweens::To(get, set, targetPos, t);
  tween->SetEase(engine::Ease::OutQuad);
  // The way back is created only once the way out has finished. OnTurnBack runs before it, so a
  // subclass can turn the bullet before it starts to move again.
  tween->OnComplete([this, get, set, t] {
    OnTurnBack();
    back_ = engine::Tweens::To(get, set, startPos, t);
    back_->SetEase(engine::Ease::OutQuad);
  });
}

void Bullet5449::OnDeInit() {
  BulletBase::OnDeInit();
  // The outward tween is stopped first, as its completion is what would start the return.
  if (tween) tween->Kill(false);
  tween = nullptr;
  // The way back stops with the bullet too: a pooled bullet must not be
  // pulled across the room by its previous life.
  if (back_) back_->Kill(false);
  back_ = nullptr;
}

Vector3 Bullet5450::OutDirection() { return mTransform->forward(); }

void Bullet5450::OnTurnBack() {
  const Vector3 back = mTransform->forward() * -1.0f;
  mTransform->SetForward(back);
  // The angle comes from the same reversed vector as the new forward, so the model and the move
  // direction computed from bulletAngle agree.
  bulletAngle = Zek::Util::Utils::getAngle(back.x, back.z);
  UpdateMoveDirection();
}

// ---- The bursting marker --------------------------------------------------------------------------

void Bullet5462::OnInit() {
  EntityBase* shooter = m_Entity.Get();
  if (shooter == nullptr || !shooter->m_EntityAction) return;
  // Remembers whose event was joined, so that OnDeInit leaves that same one whatever m_Entity
  // refers to by then.
  subscribed_ = shooter;
  shooter->m_EntityAction->MonsterCustomAction1.Add(
      engine::Callback<void()>(this, &Bullet5462::OnMonsterCustomAction1));
}

void Bullet5462::OnMonsterCustomAction1() {
  if (!bInit) return;
  // The burst is created before BulletDestroy, while shooter and position still belong to this
  // marker.
  BulletPools::Bullet().CreateBullet(m_Entity.Get(), kBurst, mTransform->position(), 0);
  BulletDestroy();
}

void Bullet5462::OnDeInit() {
  // Removal works by passing a callback equal to the one added, with the same object and method.
  // The shooter may be gone by now, hence the checks.
  if (EntityBase* shooter = subscribed_.Get(); shooter != nullptr && shooter->m_EntityAction)
    shooter->m_EntityAction->MonsterCustomAction1.Remove(
        engine::Callback<void()>(this, &Bullet5462::OnMonsterCustomAction1));
  subscribed_ = nullptr;
  BulletBase::OnDeInit();
}

namespace {
const bool kBullet5443_5462Registered = [] {
  RegisterBulletType<Bullet5443>("Bullet5443");
  RegisterBulletType<Bullet5444>("Bullet5444");
  RegisterBulletType<Bullet5448>("Bullet5448");
  RegisterBulletType<Bullet5449>("Bullet5449");
  RegisterBulletType<Bullet5450>("Bullet5450");
  RegisterBulletType<Bullet5462>("Bullet5462");
  return true;
}();
}  // namespace
