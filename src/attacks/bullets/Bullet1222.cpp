// The blade's wait and sweep.
#include "attacks/bullets/Bullet1222.h"

#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"

using engine::Vector3;
using Zek::Util::Updater;

void Bullet1222::OnInit() {
  GameFunctional::FunctionalBullets::FollowingBullet::OnInit();
  targetAngle = 200;
  angleNum = 0;
  angleSpeed = 600;
  startTime = Updater::AliveTime();
  EntityBase* e = GetEntity();
  BodyMaskBase* body = e != nullptr ? e->m_Body.Get() : nullptr;
  const float yaw = body != nullptr ? body->transform()->eulerAngles().y : (e != nullptr ? e->eulerAngles().y : 0);
  // Half of the 200-degree sweep lies on each side of the shooter's yaw. With yaw 30 the blade
  // starts at 130, and OnUpdate turns it down to about -70. The body's yaw comes first, then the
  // entity's own, then 0.
  startAngle = yaw + 100;
  if (mTransform != nullptr) mTransform->SetEulerAngles(Vector3(0, startAngle, 0));
}

void Bullet1222::OnUpdate() {
  GameFunctional::FunctionalBullets::FollowingBullet::OnUpdate();
  if (Updater::AliveTime() - startTime < prevWaitTime || mTransform == nullptr) return;
  // The angle follows frame time, not the number of updates: at 0.02 s a step adds 12 degrees, and
  // the sweep ends on the 17th step, at 204.
  angleNum += angleSpeed * engine::Time::deltaTime();
  mTransform->SetEulerAngles(Vector3(0, startAngle - angleNum, 0));
  if (angleNum > targetAngle) overDistance();
}

namespace {
const bool kBullet1222Registered = [] {
  RegisterBulletType<Bullet1222>("Bullet1222");
  return true;
}();
}  // namespace
