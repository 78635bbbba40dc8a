// Timed hit-window bullets.
#include "attacks/bullets/Bullet5306_5349.h"

#include "ai/AIProperties.h"
#include "platform/core/Callback.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;
using engine::WaitForSeconds;

namespace {

// Switches bullet colliders on and off by timer. Init runs the base setup and then starts a
// routine that waits between BoxEnable calls or, for 5331, before creating another bullet. Bullets
// 5342 and 5349 first gather the colliders of their whole hierarchy in AwakeInit. Bullet 5349
// takes its open time from the shooter and stays hooked to that shooter's death event until
// deinit. The block at the end registers the types by name, along with their tunable fields.
template <class C>
std::vector<C*> AllInChildren(engine::GameObject* o) {
  return o->GetComponentsInChildren<C>(true);
}

}  // namespace

void Bullet5306::OnInit() {
  BulletBase::OnInit();
  StartRoutine(CloseDamage());
}

engine::Routine Bullet5306::CloseDamage() {
  // Comes before the first wait, so the colliders stay shut through damageDelay. With the defaults
  // of 0.2 and 0.8, they open at 0.2 s and shut at 1.0 s.
  BoxEnable(false);
  co_await WaitForSeconds(damageDelay);
  BoxEnable(true);
  co_await WaitForSeconds(damageCloseDelay);
  BoxEnable(false);
}

namespace DefaultNamespace {

void Bullet5324::OnInit() {
  FollowingBullet::OnInit();
  StartRoutine(CloseDamage());
}

engine::Routine Bullet5324::CloseDamage() {
  // The same sequence as in 5306, which this class does not derive from. The defaults open the
  // window at 0.1 s and shut it at 0.3 s.
  BoxEnable(false);
  co_await WaitForSeconds(damageDelay);
  BoxEnable(true);
  co_await WaitForSeconds(damageCloseDelay);
  BoxEnable(false);
}

}  // namespace DefaultNamespace

void Bullet5331::OnInit() {
  DelayDamageBullet::OnInit();
  StartRoutine(CreateNewBullet());
}

engine::Routine Bullet5331::CreateNewBullet() {
  // The delay counts from Init, not from the opening of the damage window. Position and rotation
  // are read after it, so the new bullet appears where this one is by then.
  co_await WaitForSeconds(fireBulletCreateDelay);
  BulletBase* b = BulletPools::Bullet().CreateBullet(m_Entity.Get(), 5337, mTransform->position(), 0);
  // The bullet is created at angle 0 and then given this one's full rotation. A null result is
  // skipped.
  if (b != nullptr) b->transform()->SetRotation(mTransform->rotation());
}

void Bullet5342::AwakeInit() {
  DelayDamageBullet::AwakeInit();
  // Follows the base call, so this list and its count replace whatever the base stored there.
  boxList = AllInChildren<engine::BoxCollider>(gameObject());
  boxListCount = static_cast<int32_t>(boxList.size());
}

void Bullet5349::AwakeInit() {
  boxList = AllInChildren<engine::BoxCollider>(gameObject());
  boxListCount = static_cast<int32_t>(boxList.size());
  sphereList = AllInChildren<engine::SphereCollider>(gameObject());
  sphereListCount = static_cast<int32_t>(sphereList.size());
  capsuleList = AllInChildren<engine::CapsuleCollider>(gameObject());
  capsuleListCount = static_cast<int32_t>(capsuleList.size());
}

void Bullet5349::OnInit() {
  FollowingBullet::OnInit();
  EntityBase* shooter = m_Entity.Get();
  // Looked up again on each Init, because the component belongs to the current shooter. It is null
  // when there is no shooter or the shooter lacks the component.
  property3049 =
      shooter != nullptr ? shooter->gameObject()->GetComponent<AIProperties::Comps::AIProperty3049>() : nullptr;
  StartRoutine(Close());
  Unsubscribe();
  if (shooter != nullptr) {
    shooter->OnWillDead.AddUnique(engine::Callback<void()>(static_cast<BulletBase*>(this), &BulletBase::BulletDestroy));
    subscribed_ = shooter;
  }
}

engine::Routine Bullet5349::Close() {
  // Without the tuning there is no duration to wait for, so this routine leaves the colliders as
  // they are.
  if (property3049 == nullptr) co_return;
  BoxEnable(true);
  co_await WaitForSeconds(property3049->fireDuration);
  BoxEnable(false);
}

// The shooter's death ends only the shot this bullet still is.
void Bullet5349::Unsubscribe() {
  // The cast to BulletBase matches the one used when subscribing, so Remove finds the same
  // callback.
  if (EntityBase* e = subscribed_.Get())
    e->OnWillDead.Remove(engine::Callback<void()>(static_cast<BulletBase*>(this), &BulletBase::BulletDestroy));
  subscribed_ = nullptr;
}

void Bullet5349::OnDeInit() {
  Unsubscribe();
  FollowingBullet::OnDeInit();
}

namespace {
// T must expose both window fields publicly, whether its own or inherited, as 5307 does from 5306.
template <class T>
void Window(const char* name) {
  RegisterBulletType<T>(name).Field("damageDelay", &T::damageDelay).Field("damageCloseDelay", &T::damageCloseDelay);
}
// Initializing this constant runs the lambda, which performs the registrations during static
// initialization.
const bool kBullet5306_5349Registered = [] {
  Window<Bullet5306>("Bullet5306");
  Window<Bullet5307>("Bullet5307");
  Window<Bullet5316>("Bullet5316");
  Window<Bullet5317>("Bullet5317");
  Window<Bullet5338>("Bullet5338");
  RegisterBulletType<DefaultNamespace::Bullet5323>("Bullet5323");
  Window<DefaultNamespace::Bullet5324>("Bullet5324");
  Window<DefaultNamespace::Bullet5326>("Bullet5326");
  RegisterBulletType<Bullet5331>("Bullet5331")
      .Field("damageDelay", &Bullet5331::damageDelay)
      .Field("damageCloseDelay", &Bullet5331::damageCloseDelay)
      .Field("fireBulletCreateDelay", &Bullet5331::fireBulletCreateDelay);
  RegisterBulletType<Bullet5342>("Bullet5342")
      .Field("damageDelay", &Bullet5342::damageDelay)
      .Field("damageCloseDelay", &Bullet5342::damageCloseDelay);
  RegisterBulletType<Bullet5349>("Bullet5349");
  return true;
}();
}  // namespace
