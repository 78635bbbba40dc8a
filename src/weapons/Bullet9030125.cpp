// The drones' lightning link and its registration by class name.
#include "weapons/Bullet9030125.h"

#include <cmath>

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/driver/Updater.h"
#include "framework/standin/GameNode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "weapons/BulletComponentType.h"
#include "weapons/DroneWeapons.h"
#include "weapons/WeaponBase.h"

using engine::Vector3;

namespace {
// Links a drone to a target and strikes it at intervals until lifeTime has passed. OnInit picks
// the target and obtains the link and fire effects; each OnUpdate replaces a lost or dead target,
// places the effects, then counts toward the next strike, which it sends through GameLogic itself.
// The effects go back both when the time is up and in OnDeInit, so returning them must be harmless
// the second time.
constexpr int32_t kLinkEffect9030125 = 9030125;
constexpr int32_t kFireEffect9030125 = 90300251;
constexpr float kFireHeight9030125 = 1.2f;
}  // namespace

// The search is made for the hero, not for the drone that fires. Null means no hero, no manager or
// nothing found, and the link is then hidden.
EntityBase* Bullet9030125::HeroTarget() const {
  EntityBase* hero = drone_weapons::Hero();
  EntityManager* manager = EntityManager::Current();
  return hero != nullptr && manager != nullptr ? manager->GetNearTarget(*hero) : nullptr;
}

void Bullet9030125::OnInit() {
  if (drone_weapons::TagValue("EdgeNormalNoCD") == 1 && mCondition) mCondition->time = 3;
  starttime = Zek::Util::Updater::AliveTime();
  attack_starttime = 0;
  attackTarget = HeroTarget();
  // The old handles are dropped before the check for a drone, so the early return leaves nothing
  // of an earlier use behind.
  lines.clear();
  lineGo = nullptr;
  mCreateEffect = nullptr;
  EntityBase* drone = m_Entity.Get();
  if (drone == nullptr) return;
  lineGo = drone->PlayEffect(kLinkEffect9030125, drone->position());
  if (engine::GameObject* link = lineGo.Get()) {
    lines = link->GetComponentsInChildren<engine::LineRenderer>(true);
    // Hidden until PlaceLink has a target and has set the line's ends; otherwise the link could
    // show with old points.
    link->SetActive(false);
  }
  const Vector3 body = drone->m_Body != nullptr ? drone->m_Body->Body()->position() : drone->position();
  mCreateEffect = drone->PlayEffect(kFireEffect9030125, Vector3(body.x, kFireHeight9030125, body.z));
}

void Bullet9030125::PlaceLink() {
  EntityBase* target = attackTarget.Get();
  engine::GameObject* link = lineGo.Get();
  engine::GameObject* fire = mCreateEffect.Get();
  // The effects are hidden but kept, so the link can reappear when a later step finds a target.
  if (target == nullptr) {
    if (link != nullptr) link->SetActive(false);
    if (fire != nullptr) fire->SetActive(false);
    return;
  }
  if (link != nullptr) link->SetActive(true);
  if (fire != nullptr) fire->SetActive(true);
  EntityBase* drone = m_Entity.Get();
  if (drone == nullptr) return;
  const Vector3 body = drone->m_Body != nullptr ? drone->m_Body->Body()->position() : drone->position();
  if (link != nullptr) {
    // The local position is meant in the pool parent's space, so the drone's world position is
    // converted first; without that parent it is used as it is.
    engine::GameObject* pool = Zek::link::GameNode::m_PoolParent.Get();
    link->transform()->SetLocalPosition(pool != nullptr ? pool->transform()->InverseTransformPoint(body) : body);
  }
  auto* weapon = dynamic_cast<WeaponBase*>(drone->m_Weapon.get());
  // A drone without a weapon of this type, or a weapon without a muzzle, fires from its body
  // position instead.
  engine::Transform* muzzle = weapon != nullptr ? weapon->GetGunMuzzle() : nullptr;
  const Vector3 from = muzzle != nullptr ? muzzle->position() : body;
  if (fire != nullptr) fire->transform()->SetPosition(from);
  // The beam aims one unit above the target's position.
  const Vector3 aim =
      (target->m_Body != nullptr ? target->m_Body->Body()->position() : target->position()) + Vector3(0, 1, 0);
  for (engine::LineRenderer* line : lines)
    if (line != nullptr) line->SetPositions({from, aim});
}

void Bullet9030125::OnUpdate() {
  if (Zek::Util::Updater::AliveTime() - starttime < lifeTime) {
    EntityBase* target = attackTarget.Get();
    // Choosing again before PlaceLink keeps the link from being drawn to a dead target for this
    // step.
    if (target == nullptr || target->GetIsDead()) attackTarget = HeroTarget();
    PlaceLink();
    attack_starttime += Zek::Util::Updater::delta();
    // At most one strike falls in a step and the excess is carried on: with an interval of 0.5, a
    // count of 0.6 strikes once and leaves 0.1. The count also runs on without a target, and that
    // strike is then skipped.
    if (attack_starttime >= attack_inter) {
      attack_starttime -= attack_inter;
      EntityBase* drone = m_Entity.Get();
      EntityBase* victim = attackTarget.Get();
      if (drone != nullptr && victim != nullptr && drone->m_EntityData) {
        const auto base = static_cast<double>(drone->m_EntityData->GetAttackBase());
        // Scaling by the interval makes the base attack a damage per second. With interval 0.5 and
        // base 101, 50.5 is cut to 50 and sent as -50, since damage is negative here.
        GameLogic::SendHit_Skill(drone, victim, -static_cast<int64_t>(std::trunc(attack_inter * base)));
      }
    }
    return;
  }
  ReturnEffects();
  // Its strikes are over: a row without life timer would otherwise keep it
  // out of the pool for good.
  overDistance();
}

void Bullet9030125::ReturnEffects() {
  if (engine::GameObject* link = lineGo.Get()) GameLogic::EffectCache(link);
  if (engine::GameObject* fire = mCreateEffect.Get()) GameLogic::EffectCache(fire);
  // With the handles emptied, the later call from OnDeInit finds nothing and does not give the
  // same effects back twice. The line pointers belong to the returned link, so they are dropped
  // with it.
  lineGo = nullptr;
  mCreateEffect = nullptr;
  lines.clear();
}

void Bullet9030125::OnDeInit() {
  ReturnEffects();
  attackTarget = nullptr;
  BulletBase::OnDeInit();
}

namespace {
const bool kBullet9030125Registered = [] {
  RegisterBulletType<Bullet9030125>("Bullet9030125")
      .Field("attack_inter", &Bullet9030125::attack_inter)
      .Field("lifeTime", &Bullet9030125::lifeTime);
  return true;
}();
}  // namespace
