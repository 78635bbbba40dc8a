// The drones' bursting darts and their fragments, and the registration of
// the drone bullets by class name.
#include "weapons/DroneBullets.h"

#include <cmath>
#include <numbers>

#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "framework/driver/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/DroneWeapons.h"

using engine::Vector3;

namespace {
constexpr int32_t kFragmentId = 90300051;
constexpr int32_t kAreaId = 151015;
constexpr int32_t kDartBoomEffect = 90300052;
constexpr int32_t kFragmentBoomEffect = 90300051;
constexpr float kDartBoomRange = 3;
constexpr float kFragmentBoomFactor = 0.5f;
constexpr float kFragmentBoomRange = 3;
}  // namespace

HitStruct DroneBurstBullet::OnMakeHitWithData(HitStruct data, EntityBase* /*target*/) {
  // Only negative values, the damaging ones, are raised to 0; others pass unchanged. The null test
  // keeps a hit without a source from matching an empty hook.
  if (data.source.Get() == hooked_.Get() && data.source.Get() != nullptr && data.real_hit < 0) data.real_hit = 0;
  return data;
}

void DroneBurstBullet::SuppressHits() {
  // Any earlier link goes first, so a dart never holds two. The drone is remembered in hooked_ so
  // that the removal reaches the entity that got the link, whatever m_Entity is by then.
  ReleaseHits();
  EntityBase* drone = m_Entity.Get();
  if (drone == nullptr || !drone->m_EntityAction) return;
  drone->m_EntityAction->OnMakeHitWithData.Add({this, &DroneBurstBullet::OnMakeHitWithData});
  hooked_ = drone;
}

void DroneBurstBullet::ReleaseHits() {
  if (EntityBase* drone = hooked_.Get(); drone != nullptr && drone->m_EntityAction)
    drone->m_EntityAction->OnMakeHitWithData.Remove({this, &DroneBurstBullet::OnMakeHitWithData});
  hooked_ = nullptr;
}

void DroneBurstBullet::Split(Vector3 at) {
  EntityBase* drone = m_Entity.Get();
  // The test for less than 1 also keeps the division by bulletNum below from dividing by 0.
  if (drone == nullptr || bulletNum < 1) return;
  const double factor = fragDamageRate + drone_weapons::TagPercent("SilverWingBulletPieceDamage");
  for (int32_t i = 0; i < bulletNum; ++i) {
    // Six fragments get the angles 0, 60, 120 and so on to 300. Angle 0 points along +z and 90
    // along +x, so the one at 60 starts about 0.87 along x and 0.5 along z from the centre. The
    // same angle is passed on as its heading.
    const float a = 360.0f / static_cast<float>(bulletNum) * static_cast<float>(i);
    const float rad = a * std::numbers::pi_v<float> / 180.0f;
    BulletBase* frag =
        BulletPools::Bullet().CreateBullet(drone, kFragmentId, at + Vector3(std::sin(rad), 1, std::cos(rad)), a);
    drone_weapons::SetAttackFactor(drone, frag, factor);
  }
}

void Bullet9030005::OnInit() {
  IsDoneDestory = false;
  exploded_ = false;
  SuppressHits();
}

void Bullet9030005::overDistance() {
  // A second call in the same life does nothing; OnInit clears the flag for the next one.
  if (IsDoneDestory) return;
  BulletBase::overDistance();
  IsDoneDestory = true;
}

void Bullet9030005::OnDeInit() {
  // The link goes at every return, and the blast comes once per life at a
  // real end of flight (one that closed the life before this clean-up),
  // whether or not the flight's end has already raised the done flag: with
  // a dead delay the flag comes first. A forced return (a room change, the
  // end of the run) leaves nothing behind.
  const bool flightEnded = !bInit;
  // The link must go before the blast is made, or this dart would hold the damage of its own
  // explosion at 0 as well.
  ReleaseHits();
  // Read before the base clean-up, so the place of the blast does not depend on what that does to
  // the transform.
  const Vector3 at = mTransform != nullptr ? mTransform->position() : Vector3();
  BulletBase::OnDeInit();
  if (!flightEnded || exploded_) return;
  exploded_ = true;
  EntityBase* drone = m_Entity.Get();
  if (drone == nullptr) return;
  // The tag's share is added to the rate, not multiplied: a rate of 1 and a share of 0.2 give a
  // factor of 1.2.
  BulletPools::Bullet().CreateBoomBullet(
      drone, at, bulletDamageRate + drone_weapons::TagPercent("SilverWingBulletDamage"), kDartBoomRange);
  GameLogic::PlayEffect(kDartBoomEffect, at);
  if (IsSplit) Split(at);
}

void Bullet90300051::OnInit() {
  IsDoneDestory = false;
  exploded_ = false;
}

void Bullet90300051::overDistance() {
  BulletBase::overDistance();
  IsDoneDestory = true;
}

void Bullet90300051::ShowDeadEffect() {
  // The flag is raised before the explosion is created, so a repeated call in this life cannot set
  // off a second one. It is lowered again only in OnInit.
  if (exploded_ || mTransform == nullptr) return;
  exploded_ = true;
  const Vector3 at = mTransform->position();
  // The effect depends on the explosion: when no boom bullet comes back, nothing is shown either.
  if (BulletPools::Bullet().CreateBoomBullet(m_Entity.Get(), at, kFragmentBoomFactor, kFragmentBoomRange) != nullptr)
    GameLogic::PlayEffect(kFragmentBoomEffect, at);
}

void Bullet9030105::OnInit() { SuppressHits(); }

void Bullet9030105::OnDeInit() {
  // Must be read before the base clean-up below, since bInit is what tells a real end of flight
  // from a forced return.
  const bool flightEnded = !bInit;
  ReleaseHits();
  const Vector3 at = mTransform != nullptr ? mTransform->position() : Vector3();
  BulletBase::OnDeInit();
  EntityBase* drone = m_Entity.Get();
  // Tested only after the link is released and the base has cleaned up, so those two happen at
  // every return, even when no area follows.
  if (!flightEnded || drone == nullptr) return;
  BulletBase* area = BulletPools::Bullet().CreateBullet(drone, kAreaId, at, 0);
  // The dart's strength moves to the area here, with the same sum of rate and tag share as the
  // blast of 9030005.
  drone_weapons::SetAttackFactor(drone, area, bulletDamageRate + drone_weapons::TagPercent("SilverWingBulletDamage"));
  if (IsSplit) Split(at);
}

HitStruct Bullet151015::OnMakeHitWithData(HitStruct data, EntityBase* /*target*/) { return data; }

void Bullet151015::OnInit() {
  startTime = Zek::Util::Updater::AliveTime();
  needRun = true;
  if (EntityBase* shooter = m_Entity.Get(); shooter != nullptr && shooter->m_EntityAction) {
    // The link passes hits on unchanged, but it still holds this bullet's address and so has to be
    // removed in OnDeInit.
    shooter->m_EntityAction->OnMakeHitWithData.Add({this, &Bullet151015::OnMakeHitWithData});
    hooked_ = shooter;
  }
}

void Bullet151015::OnUpdate() {
  // An area started at 10 s with a runTime of 3 ends on the first update after 13 s. needRun is
  // lowered before the end is asked for, so it is asked for once. The base step is not called
  // here.
  if (needRun && Zek::Util::Updater::AliveTime() - startTime > runTime) {
    needRun = false;
    overDistance();
  }
}

void Bullet151015::OnDeInit() {
  if (EntityBase* shooter = hooked_.Get(); shooter != nullptr && shooter->m_EntityAction)
    shooter->m_EntityAction->OnMakeHitWithData.Remove({this, &Bullet151015::OnMakeHitWithData});
  hooked_ = nullptr;
  BulletBase::OnDeInit();
  // A pooled object keeps its scale, so it goes back to 1 for its next use.
  if (mTransform != nullptr) mTransform->SetLocalScale(Vector3(1, 1, 1));
}

void Bullet90300810::OnInit() {
  // The skill's wider burn holds for this life only: a later life, or a
  // later run, without the skill burns at the plain width again.
  auto* hero =
      dynamic_cast<EntityHero*>(EntityManager::Current() != nullptr ? EntityManager::Current()->Self() : nullptr);
  strong_ = hero != nullptr && hero->GetCurHeroSkill(1150023);
  rangeF = strong_ ? 4.0f : 3.5f;
  effScale = strong_ ? 1.2f : 1.0f;
  // The first child is destroyed only while another one remains, so a reused shell is never left
  // without a child by this step.
  if (mTransform != nullptr && mTransform->childCount() > 1) engine::Destroy(mTransform->GetChild(0)->gameObject());
  Bullet1003::OnInit();
}

void Bullet90300810::ShowDeadEffect() {
  // The effect needs only the transform and a row with an effect id; the damage further down also
  // needs the drone and the registry. A shell whose drone is gone therefore still shows its
  // landing but burns nobody.
  if (mTransform == nullptr) return;
  const Vector3 at = mTransform->position();
  if (m_Data != nullptr && m_Data->DeadEffectID != 0)
    if (engine::GameObject* fx = GameLogic::PlayEffectWithRet(m_Data->DeadEffectID, at))
      fx->transform()->SetLocalScale(Vector3(effScale, effScale, effScale));
  EntityBase* drone = m_Entity.Get();
  EntityManager* manager = EntityManager::Current();
  if (drone == nullptr || !drone->m_EntityData || manager == nullptr) return;
  // Damage is sent as a negative amount: an attack of 100 gives -1200, or -1800 with the skill.
  const int64_t hit = -(drone->m_EntityData->GetAttack(0) * (strong_ ? 18 : 12));
  // A copy: the hits may ask the same query again.
  const std::vector<EntityBase*> near = manager->GetRoundEntitiesForPosition(at, rangeF, false);
  for (EntityBase* e : near) {
    DamageTrackerMgr::Instance().SetDamageName("Bullet90300810");
    GameLogic::SendHit_Skill(e, hit);
    GameLogic::SendBuff(e, drone, 6660, {});
  }
}

namespace {
// Registers a burst dart with the four settings that both kinds inherit from DroneBurstBullet, so
// the two expose the same fields.
template <class T>
auto RegisterBurst(const char* name) {
  return RegisterBulletType<T>(name)
      .Field("IsSplit", &T::IsSplit)
      .Field("bulletNum", &T::bulletNum)
      .Field("bulletDamageRate", &T::bulletDamageRate)
      .Field("fragDamageRate", &T::fragDamageRate);
}

// The initializer runs during static initialization, and the registrations are its side effect;
// the constant only gives them a place to run.
const bool kDroneBulletsRegistered = [] {
  RegisterBurst<Bullet9030005>("Bullet9030005");
  RegisterBurst<Bullet9030105>("Bullet9030105");
  RegisterBulletType<Bullet90300051>("Bullet90300051");
  RegisterBulletType<Bullet90300810>("Bullet90300810");
  using GameFunctional::FunctionalBullets::DelayDamageBullet;
  // The class declares no fields of its own, so both are named through DelayDamageBullet.
  RegisterBulletType<Bullet90300802>("Bullet90300802")
      .Field("damageDelay", &DelayDamageBullet::damageDelay)
      .Field("damageCloseDelay", &DelayDamageBullet::damageCloseDelay);
  RegisterBulletType<Bullet151015>("Bullet151015").Field("runTime", &Bullet151015::runTime);
  return true;
}();
}  // namespace
