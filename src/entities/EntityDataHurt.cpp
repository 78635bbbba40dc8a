// The damage rule of an entity's numbers: attacker bonuses, element bonus,
// dodge, reductions, block, critical hits, kind modifiers, defence, the
// final general modifiers with the minimum of 1 damage; element resistance
// for buff damage, and the instant-kill roll of soldiers.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "framework/data/GameConfig.h"
#include "platform/core/Log.h"
#include "save/formulas/Formula.h"
#include "tables/Character_Char.h"
#include "tables/Weapon_weapon.h"
#include "tables/generated/LocalModels.h"
#include "weapons/BulletBase.h"

#if defined(__FAST_MATH__)
#error "the damage rule is defined in IEEE single precision; build without -ffast-math"
#endif

namespace {

float Rand01() { return GameLogic::RandomFloat(0.0f, 1.0f); }

// Largest magnitude a damage value may take: far above any HP, far below
// where the float-to-integer conversion stops being defined.
constexpr float kMaxDamage = 4.0e18f;

// The magnitude raised to the next whole number, the sign kept, in 64 bits.
int64_t CeilBig64(float f) {
  // Rounds away from zero: -3.2 becomes -4 and 3.2 becomes 4. The limit keeps the cast within
  // int64_t. Callers test for a finite value first, since NaN would come out as the limit.
  const float m = std::ceil(std::fabs(f));
  const int64_t r = static_cast<int64_t>(m < kMaxDamage ? m : kMaxDamage);
  return f > 0 ? r : -r;
}

// Only logs; the caller itself must make the hit deal nothing.
void ReportBadValue(const EntityBase* target, const char* where) {
  engine::Log::Error(std::string("EntityData.") + where + ": the hit on " +
                     (target != nullptr && target->m_Data != nullptr ? std::to_string(target->m_Data->CharID)
                                                                     : std::string("an entity")) +
                     " has no finite value; it deals nothing");
}

}  // namespace

// True means dodged. A hit without a source, or from one without data, cannot be dodged. A hit
// rate of 1.0 against a miss rate of 0.3 leaves a chance of 0.7, and a draw of 0.7 or more misses.
bool EntityData::GetMiss(EntityBase* source) {
  if (source == nullptr || source->m_EntityData == nullptr) return false;
  float chance = source->m_EntityData->attribute->HitRate.Value - attribute->MissRate.Value;
  // However high the miss rate, a hit keeps a chance of at least 5%.
  if (chance < 0.05f) chance = 0.05f;
  if (chance > 1.0f) chance = 1.0f;
  return Rand01() >= chance;
}

// Damage is negative here, so adding a positive flat resistance weakens it, and the percent then
// works on what is left: (20 - 100) * (1 - 0.25) = -60. Names other than these two pass unchanged.
float EntityData::GetBuffValueInternal(EntityBase* /*source*/, std::string_view name, float value) {
  if (name.empty()) return value;
  if (name == "Att_Fire") {
    return (static_cast<float>(attribute->Att_Fire_Resist.ValueLong()) + value) *
           (1.0f - attribute->Att_Fire_ResistPercent.Value);
  }
  if (name == "Att_Poison") {
    return (static_cast<float>(attribute->Att_Poison_Resist.ValueLong()) + value) *
           (1.0f - attribute->Att_Poison_ResistPercent.Value);
  }
  return value;
}

// The weapon's debuff decides which resistance applies, through the attribute name in its buff
// row. With no weapon, debuff or row the value comes back as it was.
float EntityData::GetBuffBulletValue(EntityBase* source, BulletBase* /*bullet*/, const TableTool::Weapon_weapon* weapon,
                                     float value) {
  if (weapon == nullptr || weapon->DebuffID == 0) return value;
  const auto* row = TableTool::LocalModelManager::Instance().Buff_alone()->GetBeanById(weapon->DebuffID);
  if (row == nullptr) return value;
  return GetBuffValueInternal(source, row->Attribute, value);
}

void EntityData::ExcuteBuffs(EntityBase* source, int32_t buffId, std::string_view name, float value) {
  if (!std::isfinite(value)) {
    ReportBadValue(m_Entity, "ExcuteBuffs");
    return;
  }
  // Rounded up in size before the resistance, while the result is cut toward zero below: -80.5
  // becomes -81, a 25% resistance makes it -60.75, and -60 is sent.
  const float resisted = GetBuffValueInternal(source, name, static_cast<float>(CeilBig64(value)));
  // Checked again because the resistance can itself push the value out of the finite range.
  if (!std::isfinite(resisted)) {
    ReportBadValue(m_Entity, "ExcuteBuffs");
    return;
  }
  // Keeps the sign while limiting the size, so that the cast below stays defined.
  const float clamped = std::fabs(resisted) < kMaxDamage ? resisted : std::copysign(kMaxDamage, resisted);
  const auto amount = static_cast<int64_t>(clamped);
  // Names other than the four below are sent without an element.
  EElementType element = EElementType::eNone;
  if (name == "Att_Fire")
    element = EElementType::eFire;
  else if (name == "Att_Poison")
    element = EElementType::ePoison;
  else if (name == "Att_Thunder")
    element = EElementType::eThunder;
  else if (name == "Att_Ice")
    element = EElementType::eIce;
  GameLogic::SendHit_Buff(m_Entity, source, amount, element, buffId);
}

// Damage is a negative number throughout: attacker bonuses push it further down, and positive flat
// reductions are added to it. The order of the steps is part of the result, since flat and percent
// parts do not commute. A hit that is neither dodged nor without a finite value ends at -1 or
// lower. The entity must be set, as it is used without a test; the source may be null.
HitStruct EntityData::GetHurt(HitStruct data) {
  EntityBase* target = m_Entity;
  EntityBase* source = data.source.Get();
  EntityData* sd = source != nullptr ? source->m_EntityData.get() : nullptr;
  const EntityAttributeBase& ta = *attribute;
  const TableTool::Weapon_weapon* weapon = data.bulletdata != nullptr ? data.bulletdata->weapon : nullptr;
  BulletBase* bullet = data.bulletdata != nullptr ? data.bulletdata->bullet : nullptr;
  const HitSourceType kind = data.sourcetype;
  const bool bulletOrBody = kind == HitSourceType::eBullet || kind == HitSourceType::eBody;
  float a = static_cast<float>(data.before_hit);

  // 1. Attacker bonuses against the kind of target.
  if (kind == HitSourceType::eBullet && sd != nullptr) {
    const EntityAttributeBase& s = *sd->attribute;
    const float m = s.AttackModify.Value();
    // Collects the percent bonuses by adding them, so they apply once as a single factor; the flat
    // bonuses go into the damage first, each scaled by the attack modifier.
    float c = 0;
    if (target->bFlyStone) {
      a -= m * static_cast<float>(s.HitToFly.ValueLong());
      c = 1.0f + s.HitToFlyPercent.Value;
    } else {
      a -= m * static_cast<float>(s.HitToGround.ValueLong());
      c = 1.0f + s.HitToGroundPercent.Value;
    }
    // A target without a row counts as range 0 and gets neither range bonus.
    const int32_t range = target->m_Data != nullptr ? target->m_Data->Attackrangetype : 0;
    if (range == 2) {
      a -= m * static_cast<float>(s.HitToFar.ValueLong());
      c += s.HitToFarPercent.Value;
    } else if (range == 1) {
      a -= m * static_cast<float>(s.HitToNear.ValueLong());
      c += s.HitToNearPercent.Value;
    }
    if (target->m_Type == EntityType::Boss) {
      a -= m * static_cast<float>(s.HitToBoss.ValueLong());
      c += s.HitToBossPercent.Value;
    }
    if (target->m_bElite) {
      a -= m * static_cast<float>(s.HitToElite.ValueLong());
      c += s.HitToElitePercent.Value;
    }
    // With a hit of -100, modifier 1, flat bonuses 10 and 20 and percents 0.25 and 0.25, this is
    // 1.5 * -130 = -195.
    a = c * a;
    if (bullet != nullptr) {
      a = GetBuffBulletValue(source, bullet, weapon, a);
      // The debuff is sent before the dodge roll of step 3, so a miss there does not take it back.
      if (weapon != nullptr && weapon->DebuffID != 0) {
        GameLogic::SendBuffInternal(target, source, weapon->DebuffID, bullet->GetBuffArgs());
      }
    }
  }

  // 2. Element bonus from the source's skill tags.
  if (sd != nullptr && data.element != EElementType::eNone &&
      (kind == HitSourceType::eBullet || kind == HitSourceType::eBuff || kind == HitSourceType::eSkill)) {
    // Tag percents are added, not multiplied: 0.5 for all kinds and 0.25 for fire give a factor of
    // 1.75.
    float b = 1.0f + sd->GetTagPercent("AllKindDamagePlus");
    switch (data.element) {
      case EElementType::eThunder:
        b += sd->GetTagPercent("ThunderDamage");
        break;
      case EElementType::eFire:
        b += sd->GetTagPercent("FireDamage");
        break;
      case EElementType::eIce:
        b += sd->GetTagPercent("IceDamage");
        break;
      case EElementType::ePoison: {
        b += sd->GetTagPercent("PoisonDamage");
        // Grows with the source's bullet count up to the cap: 0.125 with 4 bullets is 0.5, and a
        // cap of 0.25 holds it there. A cap of 0 leaves no bonus.
        const float per = sd->GetTagPercent("BulletPoisonDamagePlus") * static_cast<float>(GetBulletsNum(source));
        const float cap = sd->GetTagPercent("BulletPoisonMaxDamagePlus");
        b += per < cap ? per : cap;
        break;
      }
      default:
        break;
    }
    a = a * b;
  }

  // 3. Dodge, reductions and block.
  if (bulletOrBody) {
    // Returns at once, so a dodged hit rolls neither block nor critical, and its 0 escapes the
    // minimum of step 6.
    if (GetMiss(source)) {
      data.real_hit = 0;
      data.type = HitType::Miss;
      target->OnMiss.Invoke();
      return data;
    }
    // Without a weapon the type is -1, so a bullet gets neither of the reductions below; a body
    // hit does not need it.
    const int32_t bulletType = weapon != nullptr ? weapon->BulletType : -1;
    if (kind == HitSourceType::eBody || (kind == HitSourceType::eBullet && bulletType == 1)) {
      // The flat reduction cannot turn damage into healing: -50 + 60 would be 10, and fmin makes
      // it -1. The percent comes after this limit.
      a = std::fmin(a + static_cast<float>(ta.BodyHittedCount.ValueLong()), -1.0f);
      a = a * (1.0f - ta.BodyHitted.Value);
    } else if (kind == HitSourceType::eBullet && bulletType == 0) {
      // Here the percent comes first and the flat part second: -100 with 0.25 and 30 gives -75 +
      // 30 = -45. There is no limit at this point; step 6 brings the result to at least 1 damage.
      a = a * (1.0f - ta.BulletDefPercent.Value) + static_cast<float>(ta.BulletDef.ValueLong());
    }
    if (Rand01() < ta.BlockRate.Value) {
      data.type = HitType::Block;
      a = a * 0.5f;
    }
  }

  // 4. Critical hits and kind modifiers.
  if (bulletOrBody) {
    if (sd != nullptr) {
      const bool bulletPart = kind == HitSourceType::eBullet && bullet != nullptr;
      // A bullet uses the critical rate it carries itself; a body hit uses the source's rate. The
      // target's critical defence is taken off either one.
      const float rate = bulletPart ? bullet->mBulletTransmit.CritRate : sd->attribute->CritRate.Value;
      if (Rand01() < rate - ta.CritDefRate.Value) {
        // Replaces a Block set above, but the halved damage stays, so a hit that is both is shown
        // as critical.
        data.type = HitType::Crit;
        // The bullet's part and the source's part are added into one multiplier: 0.5 + 1.5 doubles
        // the damage.
        const float k = bullet != nullptr ? bullet->mBulletTransmit.bulletCritValue : 0.0f;
        a = a * (k + sd->attribute->CritValue.Value);
        source->OnCritFire();
      }
    }
    if (source != nullptr && source->m_Type == EntityType::Boss) a = a * (1.0f - ta.HitFromBoss.Value);
    if (target->m_Type == EntityType::Boss) a = a * (1.0f + static_cast<float>(ta.HitToBoss.ValueLong()));
    if (target->m_bElite) a = a * (1.0f + static_cast<float>(ta.HitToElite.ValueLong()));
    if (source != nullptr && source->bFlyStone) a = a * (1.0f - ta.HitFromFly.Value);
    // Defence counts only for the hero.
    if (target->IsSelf()) {
      const float ratio =
          Zek::Util::Formula::GetDefence(ta.DefenceValue.ValueLong(), GameConfig::MapGood().GetStandardDefence());
      a = a * (1.0f - ratio);
    }
  }

  // 5. Trap reduction.
  if (kind == HitSourceType::eTrap) {
    // Same limit as for body hits: the flat part leaves at least 1 damage before the percent
    // applies.
    a = std::fmin(a + static_cast<float>(ta.TrapDefCount.ValueLong()), -1.0f);
    a = a * (1.0f - ta.TrapDef.Value);
  }

  // 6. General modifiers and the minimum of 1 damage.
  const float s = mStaticReducePercent ? static_cast<float>(mStaticReducePercent->value) / 10000.0f : 0.0f;
  const float f = mStaticReduce ? static_cast<float>(mStaticReduce->value) : 0.0f;
  // The flat parts are added after the reductions but before the last factor. With a hit of -100,
  // both reductions at 0.5, a flat 5, no DamageAdd and a DamageAddPercent of 0.5: 1.5 * (-25 + 5)
  // = -30.
  const float v = (1.0f + ta.DamageAddPercent.Value) * (a * (1.0f - ta.Damage_Resistance.Value) * (1.0f - s) + f +
                                                        static_cast<float>(ta.DamageAdd.ValueLong()));
  // Must come before CeilBig64, which would turn NaN into the largest damage.
  if (!std::isfinite(v)) {
    ReportBadValue(target, "GetHurt");
    data.real_hit = 0;
    data.type = HitType::Normal;
    return data;
  }
  const int64_t r = CeilBig64(v);
  // Rounding goes away from zero, so -20.2 deals 21; anything at -1 or above, even a positive
  // result, deals 1.
  data.real_hit = r < -1 ? r : -1;
  return data;
}

// The chance is read from the current hero, not from whoever dealt the hit.
bool EntityData::GetHeadShot() {
  if (m_Entity == nullptr || m_Entity->m_Type != EntityType::Soldier) return false;
  EntityBase* hero = EntityManager::CurrentSelf();
  if (hero == nullptr || hero->m_EntityData == nullptr) return false;
  // Tested before the roll, so an exempt elite does not use up its one roll here.
  if (GameLogic::BattleData().isEnterSurvivor() && m_Entity->IsSurvivorElite()) return false;
  // Rolled once per entity and kept. Rolling on each call would raise the chance with the number
  // of hits.
  if (!bInitHeadShot) {
    bInitHeadShot = true;
    bHeadShot = Rand01() < hero->m_EntityData->attribute->HeadShot.Value;
  }
  return bHeadShot;
}
