// The drones' orbiting blade and its registration by class name.
#include "weapons/Bullet9030175.h"

#include <cmath>
#include <numbers>

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletHelper.h"
#include "weapons/DroneWeapons.h"

using engine::Vector3;

namespace {
constexpr int32_t kBladeEffect9030175 = 9030175;
constexpr float kTwoPi9030175 = 2 * std::numbers::pi_v<float>;
}  // namespace

void Bullet9030175::OnInit() {
  timer = 0;
  curEff = nullptr;
  EntityBase* hero = drone_weapons::Hero();
  EntityBase* drone = m_Entity.Get();
  // With either one missing no effect is made and curEff stays null, which the later uses check
  // for.
  if (hero != nullptr && drone != nullptr)
    curEff = BulletHelper::CreateBulletFxWithRotation(drone, kBladeEffect9030175, hero->position() + Vector3(0, 1, 0),
                                                      drone->transform()->rotation());
  angle = 180;
  if (mTransform != nullptr) {
    const float y = mTransform->position().y;
    mTransform->SetPosition(Vector3(center.x + radius * std::cos(angle), y, center.z + radius * std::sin(angle)));
  }
  // Bullets are pooled, so a routine left from an earlier life stops first; two at once would each
  // advance timer and angle.
  if (orbit_) StopRoutine(orbit_);
  orbit_ = StartRoutine(Orbit());
}

engine::Routine Bullet9030175::Orbit() {
  BoxEnable(true);
  while (timer < time) {
    EntityBase* hero = drone_weapons::Hero();
    const float dt = engine::Time::deltaTime();
    if (hero != nullptr) {
      if (engine::GameObject* fx = curEff.Get()) fx->transform()->SetPosition(hero->position() + Vector3(0, 1, 0));
      // With no hero the last center stays, so the blade circles on around that point.
      center = hero->position();
    }
    // The step is turned from degrees to radians for cos and sin: 400 over 0.02 s is 8 degrees,
    // about 0.14.
    angle += rotateSpeed * dt * std::numbers::pi_v<float> / 180.0f;
    if (angle >= kTwoPi9030175) angle -= kTwoPi9030175;
    if (mTransform != nullptr) {
      const Vector3 p = mTransform->position();
      mTransform->SetPosition(Vector3(center.x + std::cos(angle) * radius, p.y, center.z + std::sin(angle) * radius));
    }
    timer += dt;
    // Leaving before the wait switches the colliders off in the frame that reaches time, not one
    // later.
    if (timer >= time) break;
    co_await engine::WaitOneFrame();
  }
  BoxEnable(false);
}

void Bullet9030175::OnDeInit() {
  // The bullet can end mid-orbit; a routine left running would go on moving the pooled object.
  if (orbit_) StopRoutine(orbit_);
  orbit_ = {};
  if (engine::GameObject* fx = curEff.Get()) GameLogic::EffectCache(fx);
  curEff = nullptr;
  BulletBase::OnDeInit();
}

namespace {
// Initializing this constant runs the registration during static initialization, so nothing has to
// call it.
const bool kBullet9030175Registered = [] {
  RegisterBulletType<Bullet9030175>("Bullet9030175")
      .Field("rotateSpeed", &Bullet9030175::rotateSpeed)
      .Field("radius", &Bullet9030175::radius)
      .Field("time", &Bullet9030175::time);
  return true;
}();
}  // namespace
