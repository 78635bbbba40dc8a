// The bird that follows a target.
#include "maps/SeagullFollowController.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"

void SeagullFollowController::Start() {
  // An animator wired through the field wins; the lookup covers only this object, and finding none
  // merely skips the facing update.
  if (animator == nullptr) animator = gameObject()->GetComponent<engine::Animator>();
}

void SeagullFollowController::Update() {
  // Without a target the bird neither turns nor flies; it stays where it is.
  if (targetTransform == nullptr) return;
  engine::Transform* t = transform();
  const float dt = engine::Time::deltaTime();
  // 1. The point to fly to.
  engine::Vector3 aim = targetTransform->position();
  // The offset grows with orthoCamScale just as the flight speed does, so both keep their
  // proportion when that scale changes.
  if (isUseOffset) aim = aim + offset * orthoCamScale;
  aim.x += scatter * std::sin(engine::Time::time() * scatterSpeed);
  // 2. Turn the up axis toward it, looking along world forward.
  const engine::Vector3 up = aim - t->position();
  // When the bird sits exactly on the aim point there is no direction to turn to; it keeps its
  // rotation and still flies on.
  if (up.x != 0 || up.y != 0 || up.z != 0) {
    const engine::Quaternion wanted = engine::Quaternion::LookRotation(engine::Vector3::Forward(), up);
    // The step is a share of the remaining angle: with dampTime 2 and a 0.02 s frame it is 0.04,
    // so the turn is quick at first and eases out.
    t->SetRotation(engine::Quaternion::Slerp(t->rotation(), wanted, dampTime * dt));
  }
  // 3. Fly along the up axis.
  t->SetPosition(t->position() + t->up() * (speed * orthoCamScale * dt));
  // 4. The facing: 1 flying down, -1 flying up.
  if (animator != nullptr) animator->SetFloat(kFacing, engine::Vector3::Dot(t->up(), {0, -1, 0}));
}

namespace {
const bool kSeagullFollowControllerRegistered = [] {
  engine::ComponentTypes::Register<SeagullFollowController>("SeagullFollowController")
      .Field("speed", &SeagullFollowController::speed)
      .Field("dampTime", &SeagullFollowController::dampTime)
      .Field("targetTransform", &SeagullFollowController::targetTransform)
      .Field("scatter", &SeagullFollowController::scatter)
      .Field("scatterSpeed", &SeagullFollowController::scatterSpeed)
      .Field("orthoCamScale", &SeagullFollowController::orthoCamScale)
      .Field("isUseOffset", &SeagullFollowController::isUseOffset)
      .Field("offset", &SeagullFollowController::offset)
      .Field("animator", &SeagullFollowController::animator);
  return true;
}();
}  // namespace
