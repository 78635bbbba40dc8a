// The sweep around the shooter and the twice-rebounding aimed shot.
#include "attacks/bullets/Bullet5208_5210.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "entities/BodyMaskBase.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"

using engine::Quaternion;
using engine::Vector3;

void Bullet5208::OnInit() {
  BulletBase::OnInit();
  // Set again on each Init, so a pooled bullet starts a full sweep. 200 degrees at 800 per second
  // takes 0.25 s.
  targetAngle = 200;
  angleNum = 0;
  angleSpeed = 800;
  startTime = Zek::Util::Updater::AliveTime();
  EntityBase* e = GetEntity();
  BodyMaskBase* body = e != nullptr ? e->m_Body.Get() : nullptr;
  // Takes the body's rotation, or the entity's own if it has no body.
  const Quaternion q =
      body != nullptr ? body->transform()->rotation() : (e != nullptr ? e->transform()->rotation() : Quaternion());
  // q and -q are the same rotation, so the absolute value gives the smaller angle, 0 to 180.
  const float dot = std::fabs(q.w);  // dot with the identity rotation
  float a = 0;
  if (!(dot > 1 - 1e-6f)) a = 2 * std::acos(std::min(dot, 1.0f)) * 57.29578f;
  // The sign of w tells which way round the angle counts. For yaw 90, a is 90, b is 270 and
  // startAngle is -170; the sweep runs down to -370 and its middle, -270, is yaw 90 again, the
  // shooter's heading.
  const float b = q.w > 0 ? 360 - a : a;
  startAngle = targetAngle * 0.5f - b;
  endAngle = targetAngle * 0.5f + b;
  if (mTransform != nullptr) {
    mTransform->SetEulerAngles(Vector3(0, startAngle, 0));
    const Vector3 p = mTransform->localPosition();
    mTransform->SetLocalPosition(Vector3(p.x, 1, p.z));
  }
}

void Bullet5208::OnUpdate() {
  if (mTransform == nullptr) return;
  angleNum += angleSpeed * engine::Time::deltaTime();
  mTransform->SetRotation(Quaternion::Yaw(startAngle - angleNum));
  if (angleNum > targetAngle) {
    mTransform->SetEulerAngles(Vector3(0, endAngle, 0));
    overDistance();
  }
}

namespace {
// Needs d to be zero or more. Comparing with max - d keeps the test itself from overflowing.
int32_t Plus(int32_t v, int32_t d) {
  // Saturates: a holder near the top must not wrap round to a negative count.
  return v > std::numeric_limits<int32_t>::max() - d ? std::numeric_limits<int32_t>::max() : v + d;
}
}  // namespace

void Bullet5210::OnSetBulletAttribute() {
  if (!mBulletTransmit.attribute) return;
  EntityAttributeBase::ValueRange& r = mBulletTransmit.attribute->ReboundWall;
  // Raises the range inside the bullet's own transmit data, then reads both counts from it: a
  // range of 1 to 1 becomes 3 to 3.
  r = EntityAttributeBase::ValueRange(Plus(r.count, 2), Plus(r.min, 2), Plus(r.max, 2));
  mReboundWallCount = r.Value();
  mReboundWallMaxCount = r.Value();
}

namespace {
const bool kBullet5208_5210Registered = [] {
  RegisterBulletType<Bullet5208>("Bullet5208");
  RegisterBulletType<Bullet5210>("Bullet5210");
  return true;
}();
}  // namespace
