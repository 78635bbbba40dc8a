/*
 * Turns fights into extra effects for one owner entity: marks and strikes put on targets, harder
 * hits, recovery on a kill, and a bullet burst where a marked monster dies. Apart from the burst,
 * which listens for monster deaths, the effects hook the owner's OnMakeHitWithData on install and
 * unhook on uninstall. Their handlers receive the hit by value, drop out early unless the owner
 * dealt real damage, then either send a buff to the target or change real_hit, and return the hit
 * in both cases. Damage is a negative real_hit throughout, so a harder hit is a more negative
 * number.
 */
#include "skills/effects/SkillAlone2700_7003.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "framework/clocks/TimeClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

SKILLS_REGISTER_CLASS(SkillAlone2700);
SKILLS_REGISTER_CLASS(SkillAlone2701);
SKILLS_REGISTER_CLASS(SkillAlone2702);
SKILLS_REGISTER_CLASS(SkillAlone2703);
SKILLS_REGISTER_CLASS(SkillAlone2720);
SKILLS_REGISTER_CLASS(SkillAlone2723);
SKILLS_REGISTER_CLASS(SkillAlone2724);
SKILLS_REGISTER_CLASS(SkillAlone7003);

namespace {

constexpr int32_t kSkillAlone2700_7003FireMark = 2132;
constexpr int32_t kThunderStrike = 2143;
constexpr int32_t kThunderChain = 2181;
constexpr int32_t kStorm = 3229;
constexpr int32_t kPoisonMark = 2162;
constexpr int32_t kStormCaller = 3300;
// Either this mark or the next one lets a death burst; mark 2162, which the poison hits apply, is
// not tested there.
constexpr int32_t kPoisonMark2 = 2163;
constexpr int32_t kPoisonMark3 = 2164;
constexpr int32_t kUnmarkedPoisonWeapon = 1166;
constexpr int32_t kPoisonBurstBullet = 1000168;
constexpr int32_t kFireCritHeroSkill = 1150001;

// A hit the owner deals that takes HP.
bool SkillAlone2700_7003OwnDamage(const HitStruct& hit, const EntityBase* owner) {
  // Zero and positive values fail, so heals and fully absorbed hits trigger nothing. A null owner
  // also fails, which lets callers use m_Entity once this has passed.
  return owner != nullptr && hit.source.Get() == owner && hit.real_hit < 0;
}

bool FromBuff(const HitStruct& hit, int32_t a, int32_t b) {
  // The source type is checked first, so a bullet hit never matches, whatever its buffid holds.
  return hit.sourcetype == HitSourceType::eBuff && (hit.buffid == a || hit.buffid == b);
}

int32_t SkillAlone2700_7003WeaponOf(const HitStruct& hit) {
  // Gives 0 when the hit carries no bullet or weapon data, so such hits differ from any real
  // weapon id tested against.
  return hit.bulletdata != nullptr && hit.bulletdata->weapon != nullptr ? hit.bulletdata->weapon->WeaponID : 0;
}

// The cast drops the fraction toward zero: -101 at 1.5 is -151.5 and becomes -151. The trip
// through float also rounds values beyond about 16.7 million.
int64_t Scaled(int64_t value, float factor) { return static_cast<int64_t>(static_cast<float>(value) * factor); }

// A missing entity or missing data counts as no bonus, so callers can add the result to 1 and get
// a neutral factor.
float TagPercent2700(EntityBase* e, const std::string& name) {
  return e != nullptr && e->m_EntityData ? e->m_EntityData->GetTagPercent(name) : 0.0f;
}

// The entity on the player's own object, which need not be the effect's owner.
EntityBase* Hero2700() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
}

template <class T>
void Hook(EntityBase* owner, T* effect, HitStruct (T::*method)(HitStruct, EntityBase*)) {
  if (owner != nullptr && owner->m_EntityAction) owner->m_EntityAction->OnMakeHitWithData.Add({effect, method});
}

// Must be given the same effect and method as Hook, since that pair is what identifies the
// callback to remove.
template <class T>
void Unhook(EntityBase* owner, T* effect, HitStruct (T::*method)(HitStruct, EntityBase*)) {
  if (owner != nullptr && owner->m_EntityAction) owner->m_EntityAction->OnMakeHitWithData.Remove({effect, method});
}

}  // namespace

// ---- Poison burst ---------------------------------------------------------------------------------

void SkillAlone2700::OnInstall() {
  // Read once here, so a tag that changes later does not alter the burst until the next install.
  attackRate = 1.0f + TagPercent2700(m_Entity, "PoisonSkill3DamagePlus");
  if (m_Entity == nullptr) return;
  m_Entity->OnMonsterDeadAction.Add(engine::Callback<void(EntityBase*)>(this, &SkillAlone2700::OnMonsterDead));
  hooked_ = true;
}

void SkillAlone2700::OnUninstall() {
  if (!hooked_ || m_Entity == nullptr) return;
  hooked_ = false;
  m_Entity->OnMonsterDeadAction.Remove(engine::Callback<void(EntityBase*)>(this, &SkillAlone2700::OnMonsterDead));
}

void SkillAlone2700::OnMonsterDead(EntityBase* dead) {
  if (dead == nullptr || m_Entity == nullptr || !m_Entity->m_EntityData) return;
  // One of the two marks is enough, and a monster with neither dies without a burst.
  if (!dead->getBuffType(kPoisonMark2) && !dead->getBuffType(kPoisonMark3)) return;
  const engine::Vector3 at = dead->position() + engine::Vector3(0, 1, 0);
  const auto attack =
      static_cast<int64_t>(std::ceil(attackRate * static_cast<float>(m_Entity->m_EntityData->GetAttackBase())));
  for (int i = 0; i < 6; ++i) {
    // Six bullets at 0, 60, 120, 180, 240 and 300 degrees make a full ring. One that cannot be
    // created is skipped and the others still fly.
    BulletBase* bullet = BulletPools::Bullet().CreateBullet(m_Entity, kPoisonBurstBullet, at, 60.0f * i, false);
    if (bullet == nullptr) continue;
    bullet->mBulletTransmit.SetAttack(attack);
    bullet->mBulletTransmit.SetHitStructElement(EElementType::ePoison);
  }
}

// ---- Poison and thunder marks --------------------------------------------------------------------

void SkillAlone2701::OnInstall() { Hook(m_Entity, this, &SkillAlone2701::OnMakeHitWithData); }
void SkillAlone2701::OnUninstall() { Unhook(m_Entity, this, &SkillAlone2701::OnMakeHitWithData); }

HitStruct SkillAlone2701::OnMakeHitWithData(HitStruct hit, EntityBase* target) {
  if (target != nullptr && SkillAlone2700_7003OwnDamage(hit, m_Entity) && hit.element == EElementType::ePoison &&
      SkillAlone2700_7003WeaponOf(hit) != kUnmarkedPoisonWeapon)
    GameLogic::SendBuff(target, m_Entity, kPoisonMark, {});
  return hit;
}

void SkillAlone2702::OnInstall() {
  Hook(m_Entity, this, &SkillAlone2702::OnMakeHitWithData);
  // The callback captures this, so the clock must be unregistered before the effect is destroyed.
  clockindex = Zek::Util::TimeClock::Register("SkillAlone2702", updateTime, [this] { OnCheckLogic(); });
}

void SkillAlone2702::OnUninstall() {
  Unhook(m_Entity, this, &SkillAlone2702::OnMakeHitWithData);
  Zek::Util::TimeClock::Unregister(clockindex);
  clockindex = 0;
}

HitStruct SkillAlone2702::OnMakeHitWithData(HitStruct hit, EntityBase* target) {
  // Thunder hits from the strike and chain buffs are left out, so this effect's own strike cannot
  // start another.
  if (target == nullptr || !SkillAlone2700_7003OwnDamage(hit, m_Entity) || hit.element != EElementType::eThunder ||
      FromBuff(hit, kThunderStrike, kThunderChain) || isInCD)
    return hit;
  // The cooldown starts before the buff is sent, so a hit made during that call already finds it
  // running.
  isInCD = true;
  curTime = 0;
  const float damage = (1.0f + TagPercent2700(m_Entity, "ThunderSkill2DamagePlus")) *
                       static_cast<float>(m_Entity->m_EntityData->GetAttackBase());
  // The amount is negated to follow the sign of real_hit, where losing HP is negative.
  GameLogic::SendBuff(target, m_Entity, kThunderStrike, {-damage});
  return hit;
}

void SkillAlone2702::OnCheckLogic() {
  if (!isInCD) return;
  // The cooldown ends on the tick that finds curTime already past attack_cd, not equal to it. With
  // a cooldown of 1 and a step of 0.5, three ticks bring curTime to 1.5 and the fourth clears the
  // flag.
  if (attack_cd < curTime)
    isInCD = false;
  else
    curTime += updateTime;
}

void SkillAlone2703::OnInstall() { Hook(m_Entity, this, &SkillAlone2703::OnMakeHitWithData); }
void SkillAlone2703::OnUninstall() { Unhook(m_Entity, this, &SkillAlone2703::OnMakeHitWithData); }

HitStruct SkillAlone2703::OnMakeHitWithData(HitStruct hit, EntityBase* target) {
  // Only buffs 2143 and 3229 are excluded here; hits from the chain buff 2181 do send the buff.
  if (target != nullptr && SkillAlone2700_7003OwnDamage(hit, m_Entity) && hit.element == EElementType::eThunder &&
      !FromBuff(hit, kThunderStrike, kStorm))
    GameLogic::SendBuff(target, m_Entity, kStormCaller, {});
  return hit;
}

// ---- Damage that grows ---------------------------------------------------------------------------

void SkillAlone2720::OnInstall() { Hook(m_Entity, this, &SkillAlone2720::OnMakeHitWithData); }
void SkillAlone2720::OnUninstall() { Unhook(m_Entity, this, &SkillAlone2720::OnMakeHitWithData); }

HitStruct SkillAlone2720::OnMakeHitWithData(HitStruct hit, EntityBase* target) {
  if (target == nullptr || !SkillAlone2700_7003OwnDamage(hit, m_Entity) || hit.type != HitType::Crit ||
      !target->getBuffType(kSkillAlone2700_7003FireMark))
    return hit;
  auto* hero = dynamic_cast<EntityHero*>(Hero2700());
  const bool boosted = hero != nullptr && hero->GetCurHeroSkill(kFireCritHeroSkill);
  // A critical hit of -200 on a marked target becomes -300, or -340 when the hero holds skill
  // 1150001.
  hit.real_hit = Scaled(hit.real_hit, boosted ? 1.7f : 1.5f);
  return hit;
}

void SkillAlone2723::OnInstall() { Hook(m_Entity, this, &SkillAlone2723::OnMakeHitWithData); }
void SkillAlone2723::OnUninstall() { Unhook(m_Entity, this, &SkillAlone2723::OnMakeHitWithData); }

HitStruct SkillAlone2723::OnMakeHitWithData(HitStruct hit, EntityBase* target) {
  if (target == nullptr || !target->m_EntityData || !SkillAlone2700_7003OwnDamage(hit, m_Entity)) return hit;
  // A negative percent means the target is slowed on balance; a slow cancelled out by a speed
  // bonus earns nothing.
  if (target->m_EntityData->attribute->MoveSpeed.ValuePercent() >= 0) return hit;
  hit.real_hit = Scaled(hit.real_hit, 1.0f + TagPercent2700(Hero2700(), "ReduceMoveSpeedDamagePlus"));
  return hit;
}

void SkillAlone2724::OnInstall() { Hook(m_Entity, this, &SkillAlone2724::OnMakeHitWithData); }
void SkillAlone2724::OnUninstall() { Unhook(m_Entity, this, &SkillAlone2724::OnMakeHitWithData); }

HitStruct SkillAlone2724::OnMakeHitWithData(HitStruct hit, EntityBase* target) {
  if (target == nullptr || !target->m_EntityData || !SkillAlone2700_7003OwnDamage(hit, m_Entity) ||
      !target->getBuffType(kSkillAlone2700_7003FireMark))
    return hit;
  // The loss must exceed the HP left: with 100 HP, a hit of -101 goes on and one of -100 stops
  // here.
  if (-hit.real_hit <= target->m_EntityData->CurrentHP) return hit;
  const char* tag = GameLogic::BattleData().isEnterSurvivor() ? "KillFireEnemyRecover2" : "KillFireEnemyRecover1";
  const float p = TagPercent2700(m_Entity, tag);
  // The tag is a fraction and the attribute text wants percent, so 0.25 is written as "HPRecover%
  // + 25".
  m_Entity->m_EntityData->ExcuteAttributes(std::string_view(fmt::format("HPRecover% + {}", p * 100.0f)));
  engine::Log::Info("OnMakeHitWithData 2132");
  return hit;
}

void SkillAlone7003::OnInstall() { Hook(m_Entity, this, &SkillAlone7003::OnMakeHitWithData); }
void SkillAlone7003::OnUninstall() { Unhook(m_Entity, this, &SkillAlone7003::OnMakeHitWithData); }

HitStruct SkillAlone7003::OnMakeHitWithData(HitStruct hit, EntityBase* target) {
  if (target == nullptr || !target->m_EntityData || !SkillAlone2700_7003OwnDamage(hit, m_Entity)) return hit;
  // Only the fire mark's own hits gain the bonus; direct fire hits on a marked target do not.
  if (hit.element != EElementType::eFire || hit.sourcetype != HitSourceType::eBuff ||
      hit.buffid != kSkillAlone2700_7003FireMark)
    return hit;
  const float extra = damageAdd * static_cast<float>(target->m_EntityData->attribute->HPValue.ValueCount());
  // Subtracting makes the hit stronger because real_hit is negative: a damageAdd of 0.25 on an HP
  // value of 400 takes -200 to -300.
  hit.real_hit -= static_cast<int64_t>(extra);
  return hit;
}
