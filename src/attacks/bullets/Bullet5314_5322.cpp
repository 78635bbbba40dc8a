// Bullets 5314, 5315 and 5322 of boss 5019.
#include "attacks/bullets/Bullet5314_5322.h"

#include <algorithm>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;

// ---- 5314 and 5315, the marked bombs ------------------------------------------------------------

void Bullet5314::SetTarget(EntityBase* entity, int32_t size) {
  BulletBase::SetTarget(entity, size);
  // Keeps the landing point at least 3 away. With a distance of 1.5 and direction (1, 0), the mark
  // lies 3 along x from the bullet, beyond the target.
  PosFromStart2Target = std::max(PosFromStart2Target, 3.0f);
  const Vector3 p = mTransform->position();
  v3 = Vector3(p.x + moveX * PosFromStart2Target, 0, p.z + moveY * PosFromStart2Target);
  BulletHelper::CreateTipRedCircle(m_Entity.Get(), v3, 2, 0.8f);
}

void Bullet5314::UpdateProcess() {
  BulletBase::UpdateProcess();
  // A 5314 stops spinning once its shooter is gone, while a 5315 keeps spinning.
  if (childMesh == nullptr || (SpinsWithShooterOnly() && m_Entity.Get() == nullptr)) return;
  childMesh->SetLocalRotation(childMesh->localRotation() * engine::Quaternion::AngleAxis(-10, Vector3::Forward()));
}

void Bullet5314::OnUpdate() {
  BulletBase::OnUpdate();
  // Added after the base step, so the gain counts from the next update. The amount is per update,
  // not per second: ten updates add 1 to a 5314 and 3 to a 5315.
  mSpeed += SpeedStep();
}

void Bullet5315::OnInit() {
  Bullet5314::OnInit();
  // Scales the speed instead of replacing it: with the default bounds, a speed of 10 becomes
  // something from 2 to 18.
  mSpeed *= GameLogic::Random(minSpeed, maxSpeed);
  bulletAngle += GameLogic::Random(randomMinAngle, randomMaxAngle);
  // Must follow the angle change, or the bomb would keep its unturned direction.
  UpdateMoveDirection();
}

void Bullet5315::OnDeInit() {
  // Placed before the base deinit, while the shooter and position are still those of this shot.
  BulletPools::Bullet().CreateBullet(m_Entity.Get(), 5322, mTransform->position(), 0);
  Bullet5314::OnDeInit();
}

// ---- 5322, the fire pool ------------------------------------------------------------------------

void Bullet5322::OnInit() {
  BulletBase::OnInit();
  startTime = Zek::Util::Updater::AliveTime();
  needRun = true;
  // Stops an earlier growth, so that two tweens never drive the same scale.
  if (_tween) _tween->Kill(false);
  _tween = engine::Tweens::Scale(mTransform, Vector3(2, 2, 2), scaleFadeTime);
}

void Bullet5322::OnUpdate() {
  // Clearing needRun makes the pool end itself only once per Init, after more than 4 s.
  if (needRun && Zek::Util::Updater::AliveTime() - startTime > runTime) {
    needRun = false;
    overDistance();
  }
}

void Bullet5322::OnDisable() {
  BulletBase::OnDisable();
  // The tween is stopped before the scale is reset, so it cannot overwrite the 1 from which the
  // next use grows.
  if (_tween) _tween->Kill(false);
  _tween = nullptr;
  if (mTransform != nullptr) mTransform->SetLocalScale(Vector3(1, 1, 1));
}

namespace {
const bool kBullet5314_5322Registered = [] {
  RegisterBulletType<Bullet5314>("Bullet5314");
  RegisterBulletType<Bullet5315>("Bullet5315")
      .Field("minSpeed", &Bullet5315::minSpeed)
      .Field("maxSpeed", &Bullet5315::maxSpeed)
      .Field("randomMinAngle", &Bullet5315::randomMinAngle)
      .Field("randomMaxAngle", &Bullet5315::randomMaxAngle);
  RegisterBulletType<Bullet5322>("Bullet5322").Field("scaleFadeTime", &Bullet5322::scaleFadeTime);
  return true;
}();
}  // namespace
