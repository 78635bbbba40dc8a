// The bullets of the drones' called-in weapons and their registration by
// class name.
#include "weapons/DroneTimedBullets.h"

#include <cmath>
#include <vector>

#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "entities/EElementType.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityExtBabyBase.h"
#include "entities/EntityManager.h"
#include "framework/driver/Updater.h"
#include "framework/pools/AutoTimers.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/TrailRenderer.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"
#include "weapons/DroneWeapons.h"

using drone_weapons::SetAttackFactor;
using drone_weapons::TagPercent;
using drone_weapons::TagValue;
using engine::Vector3;
using Zek::Util::Updater;

namespace {
constexpr int32_t kBlastIdDroneTimed = 90300801;
constexpr int32_t kFusionPlainEffectDroneTimed = 90300302;
constexpr int32_t kRingStartEffectDroneTimed = 9030041;
constexpr float kRingSecondsPerMetreDroneTimed = 0.15f;
constexpr float kRingLookHeightDroneTimed = 2;
constexpr int32_t kAuraEffectDroneTimed = 9030045;
constexpr int32_t kAuraMarkBuffDroneTimed = 7101;
constexpr float kAuraMarkEveryDroneTimed = 0.2f;
// Used twice by 9030073: as the seconds before the shot and as the share of MaxLength at which it
// appears. Changing it moves both.
constexpr float kFireLineShotAtDroneTimed = 0.8f;
constexpr int32_t kFireLineShotDroneTimed = 90300731;
constexpr int32_t kFlameEffectDroneTimed = 9030075;
constexpr int32_t kFlameFollowEffectDroneTimed = 90300751;
constexpr float kFlameFollowDespawnDroneTimed = 30;
// 9030095 compares weapon ids with this one and accepts only greater ones, so the row itself is
// left out.
constexpr int32_t kPiercingFirstRowDroneTimed = 9030089;
constexpr int32_t kShockBurstDroneTimed = 90300951;
constexpr int32_t kShockStartEffectDroneTimed = 9030095;
constexpr int32_t kShockHitEffectDroneTimed = 9030096;
constexpr float kShockRadiusDroneTimed = 1.5f;

engine::CapsuleCollider* FirstCapsuleDroneTimed(BulletBase& b) {
  return b.capsuleList.empty() ? nullptr : b.capsuleList.front();
}
void SetRadiusDroneTimed(engine::CapsuleCollider* c, float r) {
  if (c != nullptr) c->SetRadius(r);
}
// Gives the effect back to the cache and forgets it, so a second call does nothing.
void ReturnEffectDroneTimed(engine::Ref<engine::GameObject>& fx) {
  if (engine::GameObject* o = fx.Get()) GameLogic::EffectCache(o);
  fx = nullptr;
}
// The hero's position with the height set to 0. Without a hero the result is the world origin, so
// a caller that must not jump there has to check for the hero first.
Vector3 HeroGroundDroneTimed() {
  EntityBase* hero = drone_weapons::Hero();
  if (hero == nullptr) return {};
  const Vector3 h = hero->position();
  return {h.x, 0, h.z};
}
void ClearTrailsDroneTimed(BulletBase& b) {
  engine::Transform* model = b.mBulletModel;
  if (model == nullptr) return;
  // The argument true takes in trails on inactive children as well.
  Bullet1001::ResetAllTrailRenderers(model->gameObject()->GetComponentsInChildren<engine::TrailRenderer>(true));
}
// The living enemies of the hero within `range` of `at`, copied: the hits
// sent to them may ask the same query again.
std::vector<EntityBase*> EnemiesNearDroneTimed(Vector3 at, float range) {
  EntityManager* manager = EntityManager::Current();
  if (manager == nullptr) return {};
  return manager->GetRoundEntitiesForPosition(at, range, false);
}
}  // namespace

// ---- Shared pieces --------------------------------------------------------------------------

namespace drone_rings {
// Sets a ring to nothing: collider radius 0, look scaled to 0, time and radius 0. Start belongs in
// OnInit, Step in each update and Stop in OnDeInit, all on the same Ring, which carries the state
// between them. A look id of 0, or no hero, gives a ring without a look whose collider still
// grows.
void Start(BulletBase& bullet, Ring& ring, int32_t lookId) {
  ring.collider = FirstCapsuleDroneTimed(bullet);
  SetRadiusDroneTimed(ring.collider, 0);
  ring.look = nullptr;
  if (lookId != 0) {
    if (EntityBase* hero = drone_weapons::Hero()) ring.look = GameLogic::PlayEffectWithRet(lookId, hero->position());
    if (engine::GameObject* fx = ring.look.Get()) fx->transform()->SetLocalScale(Vector3(0, 0, 0));
  }
  ring.time = 0;
  ring.radius = 0;
}

void Step(BulletBase& bullet, Ring& ring, float reach, float secondsPerMetre, float initRange) {
  if (drone_weapons::Hero() != nullptr) {
    const Vector3 ground = HeroGroundDroneTimed();
    if (bullet.mTransform != nullptr) bullet.mTransform->SetPosition(ground);
    if (engine::GameObject* fx = ring.look.Get()) fx->transform()->SetPosition(ground);
  }
  ring.time += Updater::delta();
  // The test uses the radius of the previous step, so the last value may pass reach by up to one
  // frame's growth. The ring goes on following the hero after that, because the move comes before
  // this return.
  if (ring.radius > reach) return;
  // The radius comes from the total time and not from adding steps: at 0.15 s per metre, 0.3 s
  // gives 2 m. With an initRange of 4 the look is then scaled to 0.5; an initRange of 0 keeps it
  // at 0 instead of dividing by it.
  ring.radius = ring.time / secondsPerMetre;
  const float s = initRange != 0 ? ring.radius / initRange : 0;
  if (engine::GameObject* fx = ring.look.Get()) fx->transform()->SetLocalScale(Vector3(s, s, s));
  SetRadiusDroneTimed(ring.collider, ring.radius);
}

void Stop(Ring& ring) { ReturnEffectDroneTimed(ring.look); }
}  // namespace drone_rings

// Makes a blast at the bullet's place on behalf of its drone, and hands it the bullet's id for its
// attributes and the bullet's target. Gives null when the drone or the transform is gone or no
// bullet could be made, so callers check the result before setting its attack.
BulletBase* DroneOwnBlast(BulletBase& self, int32_t blastId, float radius) {
  EntityBase* drone = self.GetEntity();
  if (drone == nullptr || self.mTransform == nullptr) return nullptr;
  BulletBase* blast = BulletPools::Bullet().CreateBullet(drone, blastId, self.mTransform->position(), 0);
  if (blast == nullptr) return nullptr;
  if (!blast->capsuleList.empty()) blast->capsuleList.front()->SetRadius(radius);
  // A capsule's real size follows its object's scale, so the scale is set to 1 for the radius to
  // hold as given.
  blast->transform()->SetLocalScale(Vector3(1, 1, 1));
  blast->SetBulletAttributeFor(drone, self.BulletID, false, 0);
  blast->SetTarget(self.Target.Get(), 1);
  return blast;
}

// ---- 9030030 --------------------------------------------------------------------------------

void Bullet9030030::OnInit() {
  isDoneEffect = false;
  Bullet1001::OnInit();
  m_collider = FirstCapsuleDroneTimed(*this);
  float radius = rangeF;
  float modelScale = scale;
  const int32_t b = TagValue("FusionBulletRadius");
  if (b > 0) {
    radius = rangeF + static_cast<float>(b);
    // The model grows by the same ratio as the hit radius: with a rangeF of 2 and a tag value of 1
    // the radius is 3 and the model scale 1.5 times its setting.
    modelScale = radius / rangeF * scale;
  }
  if (mBulletModel != nullptr) mBulletModel->SetLocalScale(mBulletModel->localScale() * modelScale);
  SetRadiusDroneTimed(m_collider, radius);
  isBoomHurt = TagValue("FusionBulletInfinite") == 1;
}

void Bullet9030030::OnDeInit() {
  // A real end of flight closed the life before this clean-up; a forced
  // return (a room change, the end of the run) leaves nothing behind.
  const bool flightEnded = !bInit;
  // Taken before the base clean-up, for the effects that are played after it.
  const Vector3 at = mTransform != nullptr ? mTransform->position() : Vector3();
  Bullet1001::OnDeInit();
  if (!flightEnded || isDoneEffect) return;
  isDoneEffect = true;
  // With the tag at 1 the end brings a blast and, if its id is not 0, the boom effect; otherwise
  // only the plain fusion effect is shown and nothing explodes.
  if (isBoomHurt) {
    if (BulletBase* blast = CreateBullet(kBlastIdDroneTimed)) SetAttackFactor(m_Entity.Get(), blast, bombDamageMul);
    if (boomEffectId == 0) return;
    GameLogic::PlayEffect(boomEffectId, at);
    return;
  }
  GameLogic::PlayEffect(kFusionPlainEffectDroneTimed, at);
}

// ---- 9030040 --------------------------------------------------------------------------------

void Bullet9030040::OnInit() {
  Bullet1001::OnInit();
  drone_rings::Start(*this, ring, effectID);
  // Cleared before the hero is looked up, so that without a hero no effect from an earlier life
  // stays referenced.
  mCreateEffect = nullptr;
  if (EntityBase* hero = drone_weapons::Hero())
    mCreateEffect = GameLogic::PlayEffectWithRet(kRingStartEffectDroneTimed, hero->position());
}

void Bullet9030040::OnUpdate() {
  Bullet1001::OnUpdate();
  // Runs after the base step, so the ring's place on the hero overrides any move the base made in
  // this frame.
  drone_rings::Step(*this, ring, range, kRingSecondsPerMetreDroneTimed, initRange);
  if (engine::GameObject* fx = mCreateEffect.Get()) {
    const Vector3 g = HeroGroundDroneTimed();
    fx->transform()->SetPosition(Vector3(g.x, kRingLookHeightDroneTimed, g.z));
  }
}

void Bullet9030040::OnDeInit() {
  Bullet1001::OnDeInit();
  drone_rings::Stop(ring);
  // Both effects were taken out by this bullet and go back at every return, including a forced
  // one.
  ReturnEffectDroneTimed(mCreateEffect);
}

// ---- 9030045 --------------------------------------------------------------------------------

void Bullet9030045::OnInit() {
  Bullet1001::OnInit();
  m_collider = FirstCapsuleDroneTimed(*this);
  SetRadiusDroneTimed(m_collider, range);
  // The interval is one second less the tag's share: a share of 0.3 gives 0.7 s. At a share of 1
  // or more the interval is used up on every update.
  attack_inter = 1 - TagPercent("UltrasoundFireRate");
  attack_starttime = 0;
  monster_starttime = 0;
  mEffect = nullptr;
  mCreateEffect = nullptr;
  if (EntityBase* hero = drone_weapons::Hero()) {
    if (effectID != 0) mEffect = GameLogic::PlayEffectWithRet(effectID, hero->position());
    mCreateEffect = GameLogic::PlayEffectWithRet(kAuraEffectDroneTimed, hero->position());
  }
  IsDamageMonsterAdd = TagValue("UltrasoundMonsterHurtBuff") == 1;
}

void Bullet9030045::OnUpdate() {
  Bullet1001::OnUpdate();
  EntityBase* hero = drone_weapons::Hero();
  if (hero != nullptr) {
    const Vector3 ground = HeroGroundDroneTimed();
    if (mTransform != nullptr) mTransform->SetPosition(ground);
    for (engine::GameObject* fx : {mEffect.Get(), mCreateEffect.Get()})
      if (fx != nullptr) fx->transform()->SetPosition(ground);
  }
  const float dt = Updater::delta();
  attack_starttime += dt;
  if (attack_starttime >= attack_inter) {
    // The timer restarts at 0 and drops the overshoot: with an interval of 0.7 s, a frame that
    // arrives at 0.72 s does not carry the 0.02 s over.
    attack_starttime = 0;
    // Emptying both lists once per interval, not on every frame, sets the rhythm at which the same
    // enemies can be struck again.
    mHitList.clear();
    mTriggerList.clear();
  }
  monster_starttime += dt;
  // Five times a second at most, enemies around the hero that do not yet carry the mark are given
  // it. An enemy that walks in is thus marked within about 0.2 s, and one already marked is not
  // sent the buff again.
  if (monster_starttime >= kAuraMarkEveryDroneTimed) {
    monster_starttime = 0;
    if (IsDamageMonsterAdd && hero != nullptr)
      for (EntityBase* e : EnemiesNearDroneTimed(hero->position(), range))
        if (!e->getBuffType(kAuraMarkBuffDroneTimed)) GameLogic::SendBuff(e, nullptr, kAuraMarkBuffDroneTimed, {});
  }
  auto* drone = dynamic_cast<EntityExtBabyBase*>(m_Entity.Get());
  // The aura ends with its drone. When the entity is missing or is not an EntityExtBabyBase the
  // cast gives null and this check ends nothing.
  if (drone != nullptr && drone->isDead) overDistance();
}

void Bullet9030045::OnDeInit() {
  // The weapon's flag is lowered at every return, forced or not, and before the base clean-up,
  // while the bullet's link to its drone is still read.
  if (EntityBase* drone = m_Entity.Get())
    if (auto* weapon = dynamic_cast<Weapon9030045*>(drone->m_Weapon.get())) weapon->isDoneAttack = false;
  Bullet1001::OnDeInit();
  ReturnEffectDroneTimed(mEffect);
  ReturnEffectDroneTimed(mCreateEffect);
}

// ---- 9030050 --------------------------------------------------------------------------------

void Bullet9030050::BulletTrackInit() {
  isInitTrack = true;
  // The pursued entity is kept apart from Target, so choosing a new one later leaves Target as it
  // was set.
  trackTarget = Target;
}

void Bullet9030050::BulletTrackReset() {
  isInitTrack = false;
  trackTarget = nullptr;
}

void Bullet9030050::OnInit() {
  isDoneEffect = false;
  // Forgets the quarry of the previous life. The new one is not taken here but at the first
  // tracking step, which reads Target as it stands then.
  BulletTrackReset();
  Bullet1001::OnInit();
}

void Bullet9030050::OnSetBulletAttribute() {
  if (mBulletTransmit.attribute) mBulletTransmit.attribute->ArrowTrack.UpdateValueCount(1);
}

void Bullet9030050::OnDeInit() {
  Bullet1001::OnDeInit();
  BulletTrackReset();
}

void Bullet9030050::OnBulletTrack() {
  EntityBase* drone = m_Entity.Get();
  if (drone == nullptr || mTransform == nullptr) return;
  if (!isInitTrack) BulletTrackInit();
  EntityBase* t = trackTarget.Get();
  // A quarry that is gone or dead is replaced by a random one that the hero can attack. When there
  // is none, the bullet keeps its present heading and the search is repeated at the next tracking
  // step.
  if (t == nullptr || t->GetIsDead()) {
    EntityBase* hero = drone_weapons::Hero();
    EntityManager* manager = EntityManager::Current();
    trackTarget = hero != nullptr && manager != nullptr ? manager->FindCanAttackRandom(*hero) : nullptr;
    t = trackTarget.Get();
  }
  if (t == nullptr || t->GetIsDead()) return;
  const Vector3 p = mTransform->position();
  const Vector3 q = t->position();
  // Uses only the flat x and z offsets, and points the bullet straight at the target in one step,
  // with no limit on the turn. UpdateMoveDirection has to follow, since the movement goes by the
  // direction derived from this angle.
  bulletAngle = Zek::Util::Utils::getAngle(q.x - p.x, q.z - p.z);
  UpdateMoveDirection();
}

void Bullet9030050::ShowDeadEffect() {
  if (isDoneEffect || mTransform == nullptr) return;
  isDoneEffect = true;
  const Vector3 at = mTransform->position();
  // The blast gets this bullet's own attack value, unlike the other blasts here, which get a
  // factor. It is read before the blast is created.
  const int64_t attack = mBulletTransmit.GetAttack();
  if (BulletBase* blast = CreateBullet(kBlastIdDroneTimed)) blast->mBulletTransmit.SetAttack(attack);
  if (m_Data != nullptr && m_Data->DeadEffectID != 0)
    if (engine::GameObject* fx = GameLogic::PlayEffectWithRet(m_Data->DeadEffectID, at))
      fx->transform()->SetLocalScale(Vector3(effScale, effScale, effScale));
}

// ---- 9030073 --------------------------------------------------------------------------------

void Bullet9030073::OnInit() {
  isDone = false;
  // Both the time and the done flag restart with each life; otherwise a reused line would fire at
  // once or not at all.
  finishTime = 0;
  BulletFireLineBase::OnInit();
}

void Bullet9030073::UpdateProcess() {
  finishTime += Updater::delta();
  // The time keeps running after the shot, so isDone is what limits it to one per life. While the
  // transform is missing the shot is put off, not lost.
  if (!isDone && finishTime >= kFireLineShotAtDroneTimed && mTransform != nullptr) {
    isDone = true;
    EntityBase* drone = m_Entity.Get();
    // Turns the heading in degrees into a flat direction: 0 gives +z and 90 gives +x. With a
    // MaxLength of 10 the shot starts 8 units along it.
    const Vector3 along(std::sin(bulletAngle * 3.14159265f / 180), 0, std::cos(bulletAngle * 3.14159265f / 180));
    BulletBase* shot = BulletPools::Bullet().CreateBullet(
        drone, kFireLineShotDroneTimed, mTransform->position() + along * (kFireLineShotAtDroneTimed * MaxLength),
        bulletAngle);
    SetAttackFactor(drone, shot, 1);
  }
  // The line's own step runs on every update, before and after the shot.
  BulletFireLineBase::UpdateProcess();
}

// ---- 9030075 --------------------------------------------------------------------------------

void Bullet9030075::OnInit() {
  isFollowHero = TagValue("FlameFollowHero") == 1;
  if (isFollowHero) mCondition.reset();
  // The tag widens the burning band inwards: a value of 1 moves the inner edge from 4 to 3 and
  // leaves the outer edge alone.
  inRadius = 4 - static_cast<float>(TagValue("FlameBulletWidth"));
  damageRate = initDamageRate + TagPercent("FlameBulletDamage");
  // Each tick deals a fifth of the full rate, so a rate of 1 takes 0.2 of the drone's attack per
  // tick.
  singleDamage = damageRate / 5;
  attack_starttime = 0;
  curEff = nullptr;
  EntityBase* hero = drone_weapons::Hero();
  // Without a hero only the look is left out; the damage values above are already set by then.
  if (hero == nullptr) return;
  if (!isFollowHero) {
    curEff = GameLogic::PlayEffectWithRet(kFlameEffectDroneTimed, hero->position());
    return;
  }
  curEff = GameLogic::PlayEffectWithRet(kFlameFollowEffectDroneTimed, hero->position());
  if (engine::GameObject* fx = curEff.Get()) {
    // The despawn time is set to 30 on the effect that follows the hero; OnDeInit hands the effect
    // back when the bullet returns earlier.
    if (auto* despawn = fx->GetComponent<AutoDespawn>()) despawn->SetDespawnTime(kFlameFollowDespawnDroneTimed);
    engine::Transform* t = fx->transform();
    // The effect becomes a child of the hero and its local pose is reset, so it sits on the hero
    // and moves along without any work in OnUpdate.
    t->SetParent(hero->transform(), false);
    t->SetLocalPosition(Vector3());
    t->SetLocalRotation(engine::Quaternion::Identity());
    t->SetLocalScale(Vector3(1, 1, 1));
  }
}

void Bullet9030075::OnUpdate() {
  attack_starttime += Updater::delta();
  if (attack_starttime < attack_inter) return;
  // Subtracting keeps the overshoot, so the ticks do not drift: with an interval of 0.5 s, 0.52 s
  // leaves 0.02 s. There is one tick per update at most; after a long frame the rest are made up
  // on the following updates.
  attack_starttime -= attack_inter;
  EntityBase* hero = drone_weapons::Hero();
  EntityBase* drone = m_Entity.Get();
  if (drone == nullptr || !drone->m_EntityData) return;
  const Vector3 centre =
      isFollowHero && hero != nullptr ? hero->position() : (mTransform != nullptr ? mTransform->position() : Vector3());
  // The product is cut towards zero and then negated: 0.2 of an attack of 103 is 20.6 and becomes
  // a hit of -20.
  const auto hit = -static_cast<int64_t>(
      std::trunc(static_cast<double>(singleDamage) * static_cast<double>(drone->m_EntityData->GetAttack(0))));
  for (EntityBase* e : EnemiesNearDroneTimed(centre, range)) {
    const Vector3 p = e->position();
    const float d = std::hypot(p.x - centre.x, p.z - centre.z);
    // Keeps only enemies inside the band, measured flat, with half a unit of slack inside and one
    // unit outside. With an inRadius of 4 an enemy at 3.6 is burned and one at 3.4 is spared.
    if (d < inRadius - 0.5f || d > outRadius + 1) continue;
    DamageTrackerMgr::Instance().SetDamageName("Bullet9030075");
    GameLogic::SendHit_Skill(drone, e, hit, EElementType::eFire);
  }
}

void Bullet9030075::OnDeInit() {
  ReturnEffectDroneTimed(curEff);
  BulletBase::OnDeInit();
}

// ---- 9030080 --------------------------------------------------------------------------------

void Bullet9030080::AwakeInit() {
  Bullet1003::AwakeInit();
  bFlyRotate = false;
}

void Bullet9030080::OnInit() {
  if (mTransform != nullptr && mTransform->childCount() > 1) engine::Destroy(mTransform->GetChild(0)->gameObject());
  Bullet1003::OnInit();
  // Set again after the base has started the new life, because OnUpdate turns the shell along its
  // arc by itself.
  bFlyRotate = false;
}

void Bullet9030080::OnUpdate() {
  // Taken before the base step, which may change what the distance of a frame is worked out from.
  const float d = FrameDistance();
  Bullet1003::OnUpdate();
  // A start-to-target distance of 0 would be the divisor below, so such a shell is not turned at
  // all.
  if (mTransform == nullptr || PosFromStart2Target <= 0) return;
  const Vector3 p = mTransform->position();
  // Looks one frame ahead on the arc: with 4 units flown, 1 per frame and 10 in total, t is 0.5,
  // and the height is the curve's value there times Parabola_MaxHeight. Facing that point makes
  // the nose follow the rise and fall.
  const float t = (CurrentDistance + d) / PosFromStart2Target;
  const Vector3 next(p.x + d * moveX, Parabola_Curve.Evaluate(t) * Parabola_MaxHeight, p.z + d * moveY);
  const Vector3 dir = next - p;
  // A zero vector has no direction to face, so the last rotation stays.
  if (dir.x != 0 || dir.y != 0 || dir.z != 0) mTransform->LookAt(next);
}

// Sends this bullet's blasts through DroneOwnBlast with a radius widened by the tag, so
// ShowDeadEffect sets only their attack.
BulletBase* Bullet9030080::CreateBullet(int32_t BulletId) {
  return DroneOwnBlast(*this, BulletId, rangeF + static_cast<float>(TagValue("BlastBulletWidth")));
}

void Bullet9030080::ShowDeadEffect() {
  if (mTransform == nullptr) return;
  // The model is hidden first, so the shell is not seen standing inside its own explosion.
  BulletModelShow(false);
  const float width = static_cast<float>(TagValue("BlastBulletWidth"));
  if (BulletBase* blast = CreateBullet(kBlastIdDroneTimed))
    SetAttackFactor(m_Entity.Get(), blast, initDamageMul + TagPercent("BlastBulletDamage"));
  if (m_Data != nullptr && m_Data->DeadEffectID != 0) {
    // The effect grows with the blast: a rangeF of 2 and a width of 1 give 1.5 times effScale,
    // while a rangeF of 0 falls back to effScale.
    const float s = rangeF != 0 ? effScale * (rangeF + width) / rangeF : effScale;
    if (engine::GameObject* fx = GameLogic::PlayEffectWithRet(m_Data->DeadEffectID, mTransform->position()))
      fx->transform()->SetLocalScale(Vector3(s, s, s));
  }
}

// ---- 9030090 --------------------------------------------------------------------------------

void Bullet9030090::OnInit() {
  Bullet1001::OnInit();
  // A trail keeps its old points when a pooled model is moved, and would draw a streak from the
  // last place to the new one.
  ClearTrailsDroneTimed(*this);
}

// ---- 9030095 and its bursts -----------------------------------------------------------------

HitStruct Bullet9030095::OnMakeHitWithData(HitStruct data, EntityBase* target) {
  // Watches the drone's hits without changing them. A hit counts only if it comes from the hooked
  // drone, carries bullet data, was dealt with a weapon id above the limit and by a bullet that
  // passes through entities, in general or by a critical hit. Each hit that meets all of this
  // leaves one burst where its target stands.
  if (data.source.Get() == nullptr || data.source.Get() != hooked_.Get() || data.bulletdata == nullptr) return data;
  const HitBulletStruct& b = *data.bulletdata;
  if (b.weapon == nullptr || b.weapon->WeaponID <= kPiercingFirstRowDroneTimed || b.bullet == nullptr) return data;
  if (!(b.bullet->GetIsThroughEntity() || b.bullet->throughByCrit) || target == nullptr) return data;
  BulletPools::Bullet().CreateBullet(hooked_.Get(), kShockBurstDroneTimed, target->position(), 0);
  return data;
}

void Bullet9030095::OnInit() {
  ClearTrailsDroneTimed(*this);
  EntityBase* drone = m_Entity.Get();
  if (drone == nullptr || !drone->m_EntityAction) return;
  drone->m_EntityAction->OnMakeHitWithData.Add({this, &Bullet9030095::OnMakeHitWithData});
  // Remembers who holds the link, so that OnDeInit removes it from that same entity; without a
  // drone there is neither a link nor a removal.
  hooked_ = drone;
}

void Bullet9030095::OnDeInit() {
  if (EntityBase* drone = hooked_.Get(); drone != nullptr && drone->m_EntityAction)
    drone->m_EntityAction->OnMakeHitWithData.Remove({this, &Bullet9030095::OnMakeHitWithData});
  hooked_ = nullptr;
  BulletBase::OnDeInit();
}

void Bullet90300951::OnInit() {
  // The box stays closed from the start until attack_delay has passed in OnUpdate, so the start
  // effect is seen before anything can be hit.
  BoxEnable(false);
  isDoneAttack = false;
  attack_starttime = 0;
  if (mTransform != nullptr) GameLogic::PlayEffect(kShockStartEffectDroneTimed, mTransform->position());
  collider = FirstCapsuleDroneTimed(*this);
  SetRadiusDroneTimed(collider, kShockRadiusDroneTimed);
}

void Bullet90300951::OnUpdate() {
  BulletBase::OnUpdate();
  attack_starttime += Updater::delta();
  // Lets the opening happen once per life, on the first update at or after the delay. The box is
  // not closed again here.
  if (isDoneAttack || attack_starttime < attack_delay) return;
  isDoneAttack = true;
  if (mTransform != nullptr) GameLogic::PlayEffect(kShockHitEffectDroneTimed, mTransform->position());
  BoxEnable(true);
}

namespace {
const bool kDroneTimedBulletsRegistered = [] {
  RegisterBulletType<Bullet9030030>("Bullet9030030")
      .Field("rangeF", &Bullet9030030::rangeF)
      .Field("scale", &Bullet9030030::scale)
      .Field("boomEffectId", &Bullet9030030::boomEffectId);
  RegisterBulletType<Bullet9030040>("Bullet9030040")
      .Field("range", &Bullet9030040::range)
      .Field("effectID", &Bullet9030040::effectID);
  RegisterBulletType<Bullet9030045>("Bullet9030045").Field("effectID", &Bullet9030045::effectID);
  RegisterBulletType<Bullet9030050>("Bullet9030050").Field("rangeF", &Bullet9030050::rangeF);
  // Both settings belong to BulletFireLineBase and are therefore named through it.
  RegisterBulletType<Bullet9030073>("Bullet9030073")
      .Field("MaxLength", &BulletFireLineBase::MaxLength)
      .Field("isMoveBullet", &BulletFireLineBase::isMoveBullet);
  RegisterBulletType<Bullet9030075>("Bullet9030075");
  RegisterBulletType<Bullet9030080>("Bullet9030080").Field("rangeF", &Bullet9030080::rangeF);
  RegisterBulletType<Bullet9030090>("Bullet9030090");
  RegisterBulletType<Bullet9030095>("Bullet9030095");
  RegisterBulletType<Bullet90300951>("Bullet90300951");
  return true;
}();
}  // namespace
