// Charges and dashes of ids 5032 to 5207.
#include "attacks/weapons/Weapon5032_5207.h"

#include <cmath>

#include "ai/AIProperties.h"
#include "attacks/weapons/CatalogueShots.h"
#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "framework/startup/DDALogic.h"
#include "framework/util/MathZek.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

using engine::Vector3;
using Zek::Util::MathZek;
using Zek::Util::Updater;

namespace {
// Runs forward charges in two ways. The fixed charges and Weapon5090 set their numbers in OnInit
// and leave the motion to WeaponSprintBase. Weapon5205 and Weapon5206 choose a target point and
// read the boss tuning in OnInstall, then start the dash in OnAttack, so install has to come
// before attack. Weapon5205 fires from an action queue of its own and Weapon5206 from a
// fixed-update callback; both hold registrations that must be undone on uninstall and on
// destruction.
BodyMaskBase* Body5032(EntityBase* e) { return e != nullptr ? e->m_Body.Get() : nullptr; }
engine::Transform* BulletNode0(EntityBase* e) {
  BodyMaskBase* body = Body5032(e);
  // The start node falls back step by step: first bullet node, then the body, then the entity
  // itself. Only a null entity gives null.
  if (body == nullptr) return e != nullptr ? e->transform() : nullptr;
  if (!body->BulletList.empty() && body->BulletList[0] != nullptr) return body->BulletList[0];
  return body->transform();
}
Vector3 BodyForward(EntityBase* e) {
  BodyMaskBase* body = Body5032(e);
  if (body != nullptr) return body->transform()->forward();
  return e != nullptr ? e->transform()->forward() : Vector3(0, 0, 1);
}
AIProperties::Comps::AIProperty5009* Tuning(EntityBase* e) {
  return e != nullptr ? dynamic_cast<AIProperties::Comps::AIProperty5009*>(e->AIProperty()) : nullptr;
}
void HideMarkerOf(EntityBase* e) {
  if (e == nullptr) return;
  BodyMaskBase* body = Body5032(e);
  const Vector3 rota = body != nullptr ? body->transform()->eulerAngles() : Vector3();
  e->updateTargetDistanceNoFollow(false, 1, Vector3(), rota);
}
}  // namespace

void WeaponFixedCharge::OnInit() {
  // The three values are set before the base init runs, so the base finds them in place.
  distance = dist_;
  delaytime = delay_;
  updatetime = run_;
  WeaponSprintBase::OnInit();
}

void Weapon5090::OnInit() {
  distance = 9;
  delaytime = 0.6f;
  // Distance left over from an earlier charge must not count toward the first pair of the next
  // one.
  alldis = 0;
  WeaponSprintBase::OnInit();
}

void Weapon5090::OnUpdateMove(float currentdis) {
  // Distance adds up over calls and the remainder is kept: with onedis 2.4, steps of 1 throw on
  // the third call and carry 0.6 on. A call throws one pair at most, however long its step.
  alldis += currentdis;
  if (alldis < onedis) return;
  // Taken off before the target check, so a stretch run without a target is used up and not thrown
  // later.
  alldis -= onedis;
  EntityBase* e = Owner();
  if (e == nullptr || e->m_HatredTarget() == nullptr) return;
  BodyMaskBase* body = Body5032(e);
  const Vector3 at = body != nullptr ? body->EffectMask()->position() : e->position();
  const float f = e->eulerAngles().y;
  const int32_t r1 = GameLogic::Random(-15, 15);
  const int32_t r2 = GameLogic::Random(-15, 15);
  // Each side has its own random tilt: facing 0 with both draws at 10 gives headings 100 and -100.
  for (float h : {f + static_cast<float>(r1) + 90.0f, f - static_cast<float>(r2) - 90.0f})
    if (BulletBase* b = BulletPools::Bullet().CreateBullet(e, 5089, at, h)) b->SetPosFromTarget(10);
}

// ---- 5205 -------------------------------------------------------------------------------------

Weapon5205::~Weapon5205() {
  // The event handler points at this object, so it has to be removed before the object goes away.
  Unsubscribe();
  BulletDestroy();
}

void Weapon5205::OnInit() {
  // A repeated init first drops the old handler and stops the old queue, so a death does not call
  // this weapon twice.
  Unsubscribe();
  BulletDestroy();
  mSpAction = std::make_unique<ActionBasic>();
  mSpAction->Init(false);
  if (EntityBase* e = Owner()) {
    e->OnWillDead.Add(engine::Event<>::Handler(this, &Weapon5205::BulletDestroy));
    // Remembers which entity holds the handler, so Unsubscribe removes it there and need not rely
    // on the current owner.
    subscribed_ = e;
  }
}

void Weapon5205::Unsubscribe() {
  if (EntityBase* e = subscribed_.Get())
    e->OnWillDead.Remove(engine::Event<>::Handler(this, &Weapon5205::BulletDestroy));
  subscribed_ = nullptr;
}

void Weapon5205::BulletDestroy() {
  if (mSpAction) mSpAction->DeInit();
}

void Weapon5205::HideMarker() { HideMarkerOf(Owner()); }

void Weapon5205::OnInstall() {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  // When the owner has no tuning of this type, the distance and fire flag keep the values they
  // had.
  if ((property = Tuning(e)) != nullptr) {
    sprintDis = property->skill2Distance;
    isFireBullet = property->skill3Fire;
  }
  const Vector3 forward = BodyForward(e);
  // The marker is turned by the heading of the reversed facing: a facing along +z gives 180
  // degrees.
  e->updateTargetDistanceNoFollow(true, 1, e->position(), Vector3(0, CatalogueShots::Heading(Vector3(), -forward), 0));
  // Fixed here, 2 ahead of the shooter; the attack dashes toward this point even if the body has
  // turned since.
  targetPos = e->position() + forward * 2.0f;
  WepaonSprint::OnInstall();
}

void Weapon5205::FirePair() {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  const Vector3 p = e->position();
  // Each pair turns 18 degrees further, so 20 pairs make one full circle, from 0 to 342. The index
  // is not reset here, so a later pair goes on from 360.
  const float r = static_cast<float>(index) * 18.0f;
  BulletPools::Bullet().CreateBullet(e, 5530, Vector3(p.x, p.y + 1, p.z), r);
  BulletPools::Bullet().CreateBullet(e, 5530, Vector3(p.x + MathZek::Cos(r), p.y + 1, p.z + MathZek::Sin(r)), r);
  index += 1;
}

void Weapon5205::OnAttack(const std::vector<std::any>& /*args*/) {
  HideMarker();
  EntityBase* e = Owner();
  if (e == nullptr) return;
  // The speed grows with the length, so their ratio stays 1.25: a distance of 10 runs at 8.
  SprintAttackWithDistance(BulletNode0(e), false, targetPos, sprintDis, sprintDis / 1.25f, true, nullptr);
  if (!isFireBullet || !mSpAction) return;
  for (int i = 0; i < 20; ++i) {
    mSpAction->AddActionDelegate([this] { FirePair(); });
    mSpAction->AddActionWait(0.01f);
  }
  mSpAction->AddActionDelegate([this] { BulletDestroy(); });
}

void Weapon5205::OnUnInstall() {
  WepaonSprint::OnUnInstall();
  BulletDestroy();
  // Covers an uninstall that comes before the attack has hidden the marker.
  HideMarker();
  // The will-die handler belongs to this weapon object only.
  Unsubscribe();
}

// ---- 5206 -------------------------------------------------------------------------------------

Weapon5206::~Weapon5206() { StopStepping(); }

void Weapon5206::OnInstall() {
  isStartBullet = false;
  EntityBase* e = Owner();
  if (e == nullptr) return;
  if ((property = Tuning(e)) != nullptr) {
    sprintDis = property->skill1Distance;
    sprintSpeed = property->skill1Speed;
    isFireBullet = property->skill1Fire;
  }
  targetPos = e->position() + BodyForward(e) * 2.0f;
  WepaonSprint::OnInstall();
  if (isFireBullet) {
    targetAngle = CatalogueShots::Heading(e->position(), targetPos);
    // Emplacing restarts the timer on each install. The boss AI setting halves the interval, from
    // 0.04 to 0.02.
    fireEvent.emplace(DDALogic::IsBossAI ? 0.02f : 0.04f, [this] { ThrowBack(); });
  }
  // The flag keeps one registration at a time when install runs again without an uninstall.
  if (!stepping_) {
    stepping_ = true;
    Updater::AddFixedUpdate(Updater::PlainCallback(this, &Weapon5206::Step));
  }
}

void Weapon5206::StopStepping() {
  if (!stepping_) return;
  stepping_ = false;
  Updater::RemoveFixedUpdate(Updater::PlainCallback(this, &Weapon5206::Step));
}

void Weapon5206::OnAttack(const std::vector<std::any>& /*args*/) {
  EntityBase* e = Owner();
  if (e == nullptr || Body5032(e) == nullptr) return;
  isStartBullet = true;
  HideMarkerOf(e);
  // The dash may end after this weapon is gone, so the callback checks the token before it touches
  // a member.
  std::weak_ptr<bool> alive = Alive();
  SprintAttackWithDistance(BulletNode0(e), false, targetPos, sprintDis, sprintSpeed, true, [this, alive] {
    const std::shared_ptr<bool> live = alive.lock();
    if (!live || !*live) return;
    // The trail ends before the custom action is invoked, so the handlers find the dash already
    // closed.
    isStartBullet = false;
    EntityBase* shooter = Owner();
    if (shooter != nullptr && shooter->m_EntityAction) shooter->m_EntityAction->MonsterCustomAction1.Invoke();
  });
}

void Weapon5206::Step() {
  // The callback runs from install on, but leaves bullets only between the start of the attack and
  // the end of the dash.
  if (!isStartBullet) return;
  EntityBase* e = Owner();
  if (e == nullptr) return;
  BulletPools::Bullet().CreateBullet(e, 5436, e->position(), 0);
  if (isFireBullet && fireEvent) fireEvent->CheckAndTrigger(engine::Time::fixedDeltaTime());
}

void Weapon5206::ThrowBack() {
  EntityBase* e = Owner();
  if (e == nullptr) return;
  const Vector3 p = e->position();
  // The two headings lie 45 degrees to either side of straight back: a target angle of 0 gives 225
  // and 135.
  for (float h : {targetAngle + 45.0f + 180.0f, targetAngle - 45.0f + 180.0f})
    BulletPools::Bullet().CreateBullet(e, 5529, Vector3(p.x, 1.5f, p.z), h);
}

void Weapon5206::OnUnInstall() {
  WepaonSprint::OnUnInstall();
  // Ends the trail even when the dash is cut short and its end callback has not cleared
  // isStartBullet.
  StopStepping();
}

WEAPONS_REGISTER_CLASS(Weapon5032)
WEAPONS_REGISTER_CLASS(Weapon5033)
WEAPONS_REGISTER_CLASS(Weapon5041)
WEAPONS_REGISTER_CLASS(Weapon5042)
WEAPONS_REGISTER_CLASS(Weapon5070)
WEAPONS_REGISTER_CLASS(Weapon5090)
WEAPONS_REGISTER_CLASS(Weapon5097)
WEAPONS_REGISTER_CLASS(Weapon5098)
WEAPONS_REGISTER_CLASS(Weapon5099)
WEAPONS_REGISTER_CLASS(Weapon5205)
WEAPONS_REGISTER_CLASS(Weapon5206)
WEAPONS_REGISTER_CLASS(Weapon5207)
