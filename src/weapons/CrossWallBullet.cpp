// The timed flight of a bullet that crosses walls.
#include "weapons/CrossWallBullet.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"

namespace GameFunctional::FunctionalBullets {

void CrossWallBullet::OnInit() {
  BoxEnable(true);
  // The count must restart with each life, or a reused bullet would begin with the time of its
  // last flight.
  timer = 0;
}

void CrossWallBullet::OnUpdate() {
  const float dt = engine::Time::deltaTime();
  timer += dt;
  if (timer > maxDuration) {
    BoxEnable(false);
    overDistance();
  }
  // The step scales with the frame time: at speed 20 a frame of 0.02 s moves 0.4 units, about 60
  // units over the default 3 s.
  if (mTransform != nullptr) mTransform->SetPosition(mTransform->position() + mTransform->forward() * (speed * dt));
}

namespace {
const bool kCrossWallBulletRegistered = [] {
  RegisterBulletType<CrossWallBullet>("CrossWallBullet")
      .Field("speed", &CrossWallBullet::speed)
      .Field("maxDuration", &CrossWallBullet::maxDuration);
  return true;
}();
}  // namespace

}  // namespace GameFunctional::FunctionalBullets
