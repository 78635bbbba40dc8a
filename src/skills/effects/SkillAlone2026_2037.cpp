// The fire-ball launcher, its upgrades, the element damage bonuses and the
// poison and ice upgrades.
#include "skills/effects/SkillAlone2026_2037.h"

#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/links/ServiceLink.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/events/EventCenter.h"
#include "framework/util/MathZek.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "skills/BuffCtrl.h"
#include "skills/SkillHelper.h"
#include "skills/buffs/BuffAloneBase.h"
#include "skills/messages/SkillMessages.h"
#include "tables/generated/Skill_alone.h"
#include "tables/generated/Skill_skill.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

SKILLS_REGISTER_CLASS(SkillAlone2026);
SKILLS_REGISTER_CLASS(SkillAlone2027);
SKILLS_REGISTER_CLASS(SkillAlone2028);
SKILLS_REGISTER_CLASS(SkillAlone2029);
SKILLS_REGISTER_CLASS(SkillAlone2030);
SKILLS_REGISTER_CLASS(SkillAlone2031);
SKILLS_REGISTER_CLASS(SkillAlone2032);
SKILLS_REGISTER_CLASS(SkillAlone2033);
SKILLS_REGISTER_CLASS(SkillAlone2034);
SKILLS_REGISTER_CLASS(SkillAlone2035);
SKILLS_REGISTER_CLASS(SkillAlone2037);

namespace Msgs = GameEvents::Msgs;
using GameEvents::EventCenter;

namespace {

// Listen and Unlisten each build a callback from the same owner and method. The pair identifies
// the listener, so a removal must name exactly what was added.
template <class M, class O>
void Listen(O* owner, void (O::*method)(M&)) {
  EventCenter::AddEventListener<M>(M::kEventName, engine::Callback<void(M&)>(owner, method));
}

template <class M, class O>
void Unlisten(O* owner, void (O::*method)(M&)) {
  EventCenter::RemoveEventListener<M>(M::kEventName, engine::Callback<void(M&)>(owner, method));
}

// Tells whether the message name has a listener, no matter which object put it there. The
// single-copy effects ask this before they add their own listener; asked afterwards, it would find
// themselves.
template <class M>
bool Answered() {
  return EventCenter::HasEventListener(M::kEventName);
}

// Reads the effect's own m_Data row, unlike the effects that use SkillArg. A missing row or a list
// too short for k gives the fallback, so callers pass the field's present value to keep its
// default.
float EffectArg(const AttributeCtrlBase& e, size_t k, float fallback) {
  return e.m_Data != nullptr && e.m_Data->Args.size() > k ? SkillHelper::ArgFloat(e.m_Data->Args[k], fallback)
                                                          : fallback;
}

// An owner that is gone or has no data counts as attack 0.
int64_t AttackValue(EntityBase* owner) {
  return owner != nullptr && owner->m_EntityData ? owner->m_EntityData->attribute->AttackValue.ValueLong() : 0;
}

// An element bullet of the owner: attack ceil(mul x attack value), the scale
// on all three axes and the critical rate.
BulletBase* ElementShot(EntityBase* owner, int32_t id, engine::Vector3 at, float yaw, float mul, EElementType element,
                        float scale, float crit) {
  BulletBase* bullet = BulletPools::Bullet().CreateBullet(owner, id, at, yaw);
  if (bullet == nullptr) return nullptr;
  // Rounds up, so a fraction is never lost: attack value 101 with mul 1.5 gives 151.5 and the
  // bullet gets 152.
  bullet->mBulletTransmit.SetAttack(Zek::Util::MathZek::CeilToInt(mul * static_cast<float>(AttackValue(owner))));
  bullet->mBulletTransmit.SetHitStructElement(element);
  bullet->mBulletTransmit.SetCrit(crit);
  bullet->transform()->SetLocalScale({scale, scale, scale});
  return bullet;
}

// Gives 0 when the hit has no bullet or the bullet has no weapon row, so callers can compare IDs
// without checking the pointers themselves.
int32_t WeaponOf(const HitStruct& hit) {
  return hit.bulletdata != nullptr && hit.bulletdata->weapon != nullptr ? hit.bulletdata->weapon->WeaponID : 0;
}

}  // namespace

// ---- Fire ball ------------------------------------------------------------------------------------

SkillAlone2026::~SkillAlone2026() { sequencePool.Clear(); }

void SkillAlone2026::OnInstall() {
  if (const std::string* a = SkillArg(0)) damageMul = SkillHelper::ArgFloat(*a, damageMul);
  if (const std::string* a = SkillArg(1)) scale = SkillHelper::ArgFloat(*a, scale);
  if (m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  hooked_ = true;
  m_Entity->m_EntityAction->OnMakeHitWithData.Add({this, &SkillAlone2026::OnMakeHitWithData});
}

void SkillAlone2026::OnUninstall() {
  // The delayed callbacks in the pool capture this, so the pool is emptied before the hook check,
  // and again in the destructor for an effect dropped without an uninstall.
  sequencePool.Clear();
  if (!hooked_) return;
  hooked_ = false;
  if (m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnMakeHitWithData.Remove({this, &SkillAlone2026::OnMakeHitWithData});
}

HitStruct SkillAlone2026::OnMakeHitWithData(HitStruct hit, EntityBase* /*target*/) {
  // The weapon test keeps a critical fire ball from launching further fire balls, which could
  // otherwise go on without end once their critical rate is raised. The hit itself passes through
  // unchanged.
  if (hit.bulletdata != nullptr && WeaponOf(hit) != bulletId && hit.type == HitType::Crit) Launch();
  return hit;
}

void SkillAlone2026::Launch() {
  if (m_Entity == nullptr || m_Entity->GetIsDead()) return;
  // The message carries this effect's numbers out to the upgrades, which overwrite fields in place
  // during Dispatch. From there on the message counts and not the members, so new code below must
  // read the message.
  Msgs::MsgOnSkillBeforeFireBall message;
  message.bulletCount = bulletCount;
  message.scale = scale;
  message.bulletId = bulletId;
  message.crit = crit;
  message.damageMul = damageMul;
  EventCenter::Dispatch(message);
  EntityManager* registry = SkillHelper::Registry();
  if (registry == nullptr) return;
  // Runs after the dispatch because the number of targets asked for is the bullet count an upgrade
  // may have raised. With no enemy found there is neither a launch effect nor a ball.
  const std::optional<std::vector<EntityBase*>> found =
      registry->GetRandomEntitiesInCamera(m_Entity, 99, message.bulletCount, false);
  if (!found || found->empty()) return;
  m_Entity->PlayEffect(kLaunchEffect, m_Entity->position());
  // References instead of raw pointers, because an enemy can disappear during the 0.6 s before the
  // balls are made.
  std::vector<engine::Ref<EntityBase>> targets(found->begin(), found->end());
  engine::SequencePtr seq = sequencePool.Get();
  seq->AppendInterval(0.6f);
  // The message is captured by value, so this launch keeps its numbers even if an upgrade is
  // installed or removed during the delay.
  seq->AppendCallback([this, targets, message] {
    // Bounded by both numbers: with three balls allowed and two enemies found, two balls fall. An
    // enemy gone by now is skipped and its ball is not passed to another.
    for (size_t i = 0; i < targets.size() && static_cast<int32_t>(i) < message.bulletCount; ++i) {
      EntityBase* t = targets[i].Get();
      if (t == nullptr) continue;
      // Read when the ball is made, so it appears where the enemy stands now and not where it
      // stood at the critical hit.
      const engine::Vector3 at = t->position();
      ElementShot(m_Entity, message.bulletId, at, 0, message.damageMul, EElementType::eFire, message.scale,
                  message.crit);
      Msgs::MsgOnSkillAfterFireBall after;
      after.bulletPosition = at;
      // Sent once for each ball with the place it fell; SkillAlone2028 starts its magma from this.
      EventCenter::Dispatch(after);
    }
  });
}

SkillAlone2027::~SkillAlone2027() {
  // The listeners hold a pointer to this object, so they must go even when no uninstall ran. After
  // an uninstall this is a second removal of the same listeners.
  Unlisten(this, &SkillAlone2027::OnBeforeFireBall);
  Unlisten(this, &SkillAlone2027::OnBeforeMagma);
}

void SkillAlone2027::OnInstall() {
  if (const std::string* a = SkillArg(0)) damageMul = SkillHelper::ArgFloat(*a, damageMul);
  if (const std::string* a = SkillArg(1)) scale = SkillHelper::ArgFloat(*a, scale);
  Listen(this, &SkillAlone2027::OnBeforeFireBall);
  Listen(this, &SkillAlone2027::OnBeforeMagma);
}

void SkillAlone2027::OnUninstall() {
  Unlisten(this, &SkillAlone2027::OnBeforeFireBall);
  Unlisten(this, &SkillAlone2027::OnBeforeMagma);
}

void SkillAlone2027::OnBeforeFireBall(Msgs::MsgOnSkillBeforeFireBall& message) {
  // Replaces the launcher's values and does not multiply them: at attack value 101, a multiplier
  // of 1.5 gives 152 and the replacement 2.0 gives 202. The critical rate and the ball count are
  // left to SkillAlone2030 and SkillAlone2031, so the three upgrades combine in any order.
  message.scale = scale;
  message.damageMul = damageMul;
}

void SkillAlone2027::OnBeforeMagma(Msgs::MsgOnSkillBeforeFireBallMagma& message) { message.scale = 1.1f; }

SkillAlone2028::~SkillAlone2028() {
  Unlisten(this, &SkillAlone2028::OnAfterFireBall);
  seqPool.Clear();
}

void SkillAlone2028::OnInstall() {
  if (const std::string* a = SkillArg(0)) damageMul = SkillHelper::ArgFloat(*a, damageMul);
  Listen(this, &SkillAlone2028::OnAfterFireBall);
}

void SkillAlone2028::OnUninstall() {
  Unlisten(this, &SkillAlone2028::OnAfterFireBall);
  // Drops the magma still waiting, since each pending callback would call Drop on this object.
  seqPool.Clear();
}

void SkillAlone2028::OnAfterFireBall(Msgs::MsgOnSkillAfterFireBall& message) {
  // The position is copied out because the message belongs to the sender and is gone when the
  // callback runs. Counted from the critical hit, balls come at 0.6 s and magma at 1.1 s.
  const engine::Vector3 at = message.bulletPosition;
  engine::SequencePtr seq = seqPool.Get();
  seq->AppendInterval(0.5f);
  seq->AppendCallback([this, at] { Drop(at); });
}

void SkillAlone2028::Drop(engine::Vector3 at) {
  Msgs::MsgOnSkillBeforeFireBallMagma message;
  message.scale = scale;
  message.bulletId = bulletId;
  message.crit = crit;
  // Listeners may change scale, bullet and critical rate here; SkillAlone2027 turns scale 1.0 into
  // 1.1. The damage multiplier is not put in the message and comes straight from the member.
  EventCenter::Dispatch(message);
  ElementShot(m_Entity, message.bulletId, at, 0, damageMul, EElementType::eFire, message.scale, message.crit);
}

// ---- Element damage bonuses -----------------------------------------------------------------------

void SkillAloneElementBonus::Hook(EElementType element) {
  // hooked_ stays false on this path, so the later uninstall has nothing to remove.
  if (m_Entity == nullptr || !m_Entity->m_EntityAction) return;
  element_ = element;
  hooked_ = true;
  m_Entity->m_EntityAction->OnMakeHitWithData.Add({this, &SkillAloneElementBonus::OnMakeHitWithData});
}

void SkillAloneElementBonus::OnUninstall() {
  if (!hooked_) return;
  hooked_ = false;
  if (m_Entity != nullptr && m_Entity->m_EntityAction)
    m_Entity->m_EntityAction->OnMakeHitWithData.Remove({this, &SkillAloneElementBonus::OnMakeHitWithData});
}

HitStruct SkillAloneElementBonus::OnMakeHitWithData(HitStruct hit, EntityBase* /*target*/) {
  // Damage is a negative real_hit, so healing and zero hits stay as they are. The cast cuts toward
  // zero: -101 with damageAdd 0.5 becomes -151.5 and then -151.
  if (m_Entity != nullptr && hit.source.Get() == m_Entity && hit.real_hit < 0 && hit.element == element_)
    hit.real_hit = static_cast<int64_t>((1.0f + damageAdd) * static_cast<float>(hit.real_hit));
  return hit;
}

void SkillAlone2029::OnInstall() {
  if (const std::string* a = SkillArg(0)) damageAdd = SkillHelper::ArgFloat(*a, damageAdd);
  Hook(EElementType::eFire);
}

SkillAlone2034::~SkillAlone2034() {
  if (marked_) Unlisten(this, &SkillAlone2034::OnMarker);
}

void SkillAlone2034::OnInstall() {
  damageAdd = EffectArg(*this, 0, damageAdd);
  // The first copy's marker makes each later copy stop here with marked_ false and no hit hook.
  // The question is asked only at install.
  if (Answered<Msgs::MsgOnSkillAlone2034>()) return;
  marked_ = true;
  Listen(this, &SkillAlone2034::OnMarker);
  Hook(EElementType::ePoison);
}

void SkillAlone2034::OnUninstall() {
  if (marked_) Unlisten(this, &SkillAlone2034::OnMarker);
  marked_ = false;
  // The base removes the hit hook; without this call the bonus would outlast the effect.
  SkillAloneElementBonus::OnUninstall();
}

// Empty on purpose: the listener's presence is what Answered looks for, and its call does nothing.
void SkillAlone2034::OnMarker(Msgs::MsgOnSkillAlone2034& /*message*/) {}

// ---- Fire-ball numbers ----------------------------------------------------------------------------

SkillAlone2030::~SkillAlone2030() { Unlisten(this, &SkillAlone2030::OnBeforeFireBall); }

void SkillAlone2030::OnInstall() {
  if (const std::string* a = SkillArg(0)) crit = SkillHelper::ArgFloat(*a, crit);
  Listen(this, &SkillAlone2030::OnBeforeFireBall);
}

void SkillAlone2030::OnUninstall() { Unlisten(this, &SkillAlone2030::OnBeforeFireBall); }

void SkillAlone2030::OnBeforeFireBall(Msgs::MsgOnSkillBeforeFireBall& message) { message.crit = crit; }

SkillAlone2031::~SkillAlone2031() { Unlisten(this, &SkillAlone2031::OnBeforeFireBall); }

void SkillAlone2031::OnInstall() {
  if (const std::string* a = SkillArg(0)) count = SkillHelper::ArgInt(*a, count);
  Listen(this, &SkillAlone2031::OnBeforeFireBall);
}

void SkillAlone2031::OnUninstall() { Unlisten(this, &SkillAlone2031::OnBeforeFireBall); }

// Takes effect on the target search too, because the launcher asks for enemies only after this
// answer.
void SkillAlone2031::OnBeforeFireBall(Msgs::MsgOnSkillBeforeFireBall& message) { message.bulletCount = count; }

// ---- Poison -----------------------------------------------------------------------------------------

SkillAlone2032::~SkillAlone2032() {
  // Only a copy that found both names free has listeners to remove.
  if (!hooked_) return;
  Unlisten(this, &SkillAlone2032::OnBeforePoison);
  Unlisten(this, &SkillAlone2032::OnBeforePoisonArea);
}

void SkillAlone2032::OnInstall() {
  scale = EffectArg(*this, 0, scale);
  // A listener under either name is enough to keep this copy out, so it answers both messages or
  // neither.
  if (Answered<Msgs::MsgOnSkillBeforePoison>() || Answered<Msgs::MsgOnSkillBeforePoisonArea>()) return;
  ServiceLink::Get().ReportLog("SkillAlone", "SkillAlone2032");
  hooked_ = true;
  Listen(this, &SkillAlone2032::OnBeforePoison);
  Listen(this, &SkillAlone2032::OnBeforePoisonArea);
}

void SkillAlone2032::OnUninstall() {
  if (!hooked_) return;
  hooked_ = false;
  Unlisten(this, &SkillAlone2032::OnBeforePoison);
  Unlisten(this, &SkillAlone2032::OnBeforePoisonArea);
}

void SkillAlone2032::OnBeforePoison(Msgs::MsgOnSkillBeforePoison& message) { message.scale = scale; }

void SkillAlone2032::OnBeforePoisonArea(Msgs::MsgOnSkillBeforePoisonArea& message) { message.scale = 1; }

SkillAlone2033::~SkillAlone2033() {
  if (hooked_) Unlisten(this, &SkillAlone2033::OnAfterPoison);
}

void SkillAlone2033::OnInstall() {
  damageMul = EffectArg(*this, 0, damageMul);
  if (Answered<Msgs::MsgOnSkillAfterPoison>()) return;
  ServiceLink::Get().ReportLog("SkillAlone", "SkillAlone2033");
  hooked_ = true;
  Listen(this, &SkillAlone2033::OnAfterPoison);
}

void SkillAlone2033::OnUninstall() {
  if (!hooked_) return;
  hooked_ = false;
  Unlisten(this, &SkillAlone2033::OnAfterPoison);
}

void SkillAlone2033::OnAfterPoison(Msgs::MsgOnSkillAfterPoison& message) {
  if (m_Entity == nullptr || !m_Entity->m_EntityData) return;
  EntityData& data = *m_Entity->m_EntityData;
  // A positive tag on the owner replaces the member outright, while zero or less falls back to it.
  // The critical rate below follows the same rule.
  const float range = data.GetTagPercent("RainRangeScale") > 0 ? data.GetTagPercent("RainRangeScale") : scale;
  const float rate = data.GetTagPercent("RainCritPlus") > 0 ? data.GetTagPercent("RainCritPlus") : crit;
  // Unlike the two tags above, this one adds to the multiplier: 0.2 with damageMul 0.5 gives 0.6,
  // so attack value 101 makes 60.6, rounded up to 61.
  const float bonus = data.GetTagPercent("RainDamagePlus");
  Msgs::MsgOnSkillBeforePoisonArea area;  // filled for listeners to read; not sent
  area.bulletId = bulletId;
  area.scale = range;
  area.crit = rate;
  ElementShot(m_Entity, kPoisonArea, message.bulletPosition, message.angle, (1 + bonus) * damageMul,
              EElementType::ePoison, range, rate);
}

SkillAlone2035::~SkillAlone2035() {
  if (hooked_) Unlisten(this, &SkillAlone2035::OnBeforePoison);
}

void SkillAlone2035::OnInstall() {
  if (Answered<Msgs::MsgOnSkillBeforePoison>()) return;
  ServiceLink::Get().ReportLog("SkillAlone", "SkillAlone2035");
  // The cast gives null both for a missing controller and for one of another type, and then the
  // buff step is skipped while the listener is still added.
  auto* buffs = m_Entity != nullptr ? dynamic_cast<BuffCtrl*>(m_Entity->BuffCtrl()) : nullptr;
  if (BuffAloneBase* rain = buffs != nullptr ? buffs->GetBuff(kPoisonRain) : nullptr)
    rain->AddBuffCheckFrequency(1, "Check");
  hooked_ = true;
  Listen(this, &SkillAlone2035::OnBeforePoison);
}

void SkillAlone2035::OnUninstall() {
  if (!hooked_) return;
  hooked_ = false;
  Unlisten(this, &SkillAlone2035::OnBeforePoison);
}

void SkillAlone2035::OnBeforePoison(Msgs::MsgOnSkillBeforePoison& message) { message.bulletCount = 2; }

// ---- Ice ----------------------------------------------------------------------------------------

SkillAlone2037::~SkillAlone2037() { Unlisten(this, &SkillAlone2037::OnBeforeIceBall); }

void SkillAlone2037::OnInstall() {
  if (const std::string* a = SkillArg(0)) durationAdd = SkillHelper::ArgFloat(*a, durationAdd);
  Listen(this, &SkillAlone2037::OnBeforeIceBall);
}

void SkillAlone2037::OnUninstall() { Unlisten(this, &SkillAlone2037::OnBeforeIceBall); }

// Adds where other upgrades overwrite, so copies add up: two copies at 1.0 make the circling 2 s
// longer.
void SkillAlone2037::OnBeforeIceBall(Msgs::MsgOnSkillBeforeIceBall& message) { message.duration += durationAdd; }
