/*
 * Carries a hit from the battle command to the loss of health. OnEntityHittedOnce works out the
 * damage, lets skills on both sides rewrite it, then runs knockback, rebound, numbers and effects
 * before the health changes. A bullet with hit caching keeps the outcome under its weapon id, and
 * OnEntityHittedOnceByCache replays it for later hits without computing the damage again. Negative
 * values are damage and positive ones healing throughout. Handlers called on the way may destroy
 * the target, so the code tests its reference again before going on.
 */
#include "entities/EntityLifeCtrl.h"

#include <cmath>
#include <string>

#include "battle/BattleModuleData.h"
#include "battle/DamageTrackerMgr.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/HitStruct.h"
#include "save/LocalSave.h"
#include "tables/Character_Char.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletBase.h"

namespace {

constexpr int32_t kBurnBuff = 2132;
constexpr int32_t kDefaultHitEffect = 2100002;
constexpr int32_t kPlainHitEffectFirst = 2100001;
constexpr int32_t kPlainHitEffect = 2100009;

// The run is in the main challenge and has a room sequencer.
bool MainChallengeWithRooms() {
  return GameLogic::BattleData().Challenge_ismainchallenge() && ReleaseManager::CurrentRoomGenerate() != nullptr;
}

// One more hit taken by the hero in the current room.
void AddHittedCount() {
  RoomGenerateBase* rooms = ReleaseManager::CurrentRoomGenerate();
  if (rooms != nullptr) GameLogic::BattleData().AddHittedCount(rooms->GetCurrentRoomID());
}

float LifeRand01() { return GameLogic::RandomFloat(0.0f, 1.0f); }

const TableTool::Weapon_weapon* WeaponOf(const HitStruct& d) {
  return d.bulletdata != nullptr ? d.bulletdata->weapon : nullptr;
}
BulletBase* BulletOf(const HitStruct& d) { return d.bulletdata != nullptr ? d.bulletdata->bullet : nullptr; }

// Heading in degrees around the vertical axis, 0 along +z and 90 along +x. A vector with no
// horizontal part gives 0 outright, because atan2 can return 180 degrees for a negative zero z.
float Yaw(engine::Vector3 v) {
  if (v.x == 0 && v.z == 0) return 0;
  return std::atan2(v.x, v.z) * 57.29578f;
}

// Rewriting by the target's skills, then by the source's.
HitStruct Rewrite(EntityBase& target, HitStruct data) {
  if (target.m_EntityAction != nullptr) data = target.m_EntityAction->OnHittedWithData.Run(data);
  // The source is read only after the target's skills have run, since they return a new hit that
  // may name another source.
  EntityBase* source = data.source.Get();
  if (source != nullptr && source->m_EntityAction != nullptr) {
    data = source->m_EntityAction->OnMakeHitWithData.Run(data, &target);
  }
  return data;
}

// The source's bullet-hit notices and hit gains.
void BulletNotices(EntityBase& target, EntityBase* source, HittedData& hitted) {
  // Dereferences `source` without a test, so callers check it first. The direction stays at its
  // default when the source has no child node.
  engine::Vector3 forward;
  if (source->Child() != nullptr) forward = source->Child()->transform()->forward();
  target.OnHitFormBehindAction.Invoke(hitted, forward);
  source->OnBulletHitAction.Invoke(hitted);
}

void SendRebound(EntityBase& target, const HitStruct& data) {
  GameLogic::SendHit_Rebound(data.source.Get(), &target, data);
}

// The general hit effect on the target's effect node.
void PlayTargetHitEffect(EntityBase& target, HitStruct& data) {
  // Predicts a killing blow on a boss, so it must run before the health changes: 50 HP and a hit
  // of -60 give -10. The new type is written into the caller's hit and so reaches the later effect
  // and the cache entry.
  if (target.m_Type == EntityType::Boss && target.m_EntityData != nullptr &&
      target.m_EntityData->CurrentHP + data.real_hit <= 0) {
    data.type = HitType::HeadShot;
  }
  int32_t id = target.m_Data != nullptr ? target.m_Data->HittedEffectID : 0;
  if (id == 0) id = kDefaultHitEffect;
  const bool survivor = GameLogic::BattleData().isEnterSurvivor();
  // Outside survivor mode ids 2100001 to 2100003 all become 2100009. The default 2100002 lies in
  // that range, so a target without an effect of its own shows 2100009 there.
  if (!survivor && id >= kPlainHitEffectFirst && id <= kPlainHitEffectFirst + 2) id = kPlainHitEffect;
  const TableTool::Weapon_weapon* weapon = WeaponOf(data);
  // In survivor mode the weapon's own effect, when it has one, takes the place of the target's.
  if (survivor && data.sourcetype == HitSourceType::eBullet && data.source != nullptr && weapon != nullptr &&
      weapon->MonsterHittedEffId != 0) {
    id = weapon->MonsterHittedEffId;
  }
  const engine::Vector3 at = target.m_Body != nullptr ? target.m_Body->EffectMask()->position() : target.position();
  target.PlayEffect(id, at, engine::Quaternion::Euler(0, Yaw(target.HittedDirection), 0), data.type);
}

// Buff hits are left out, so they play neither hit effects nor the hit sound.
bool ShowsEffects(HitSourceType k) {
  return k == HitSourceType::eBullet || k == HitSourceType::eTrap || k == HitSourceType::eBody ||
         k == HitSourceType::eSkill;
}

void ChangeHPBy(EntityBase& target, const HitStruct& data) {
  // A hit that carries a buff id goes through ChangeHPMust, any other through ChangeHP.
  if (data.buffid <= 0) {
    target.ChangeHP(data.source.Get(), data.real_hit);
  } else {
    target.ChangeHPMust(data.source.Get(), data.real_hit);
  }
}

}  // namespace

// Returns the first life controller in the entity's list, or null. The entity's list keeps
// ownership of it.
EntityLifeCtrl* EntityLifeCtrl::Of(EntityBase* entity) {
  if (entity == nullptr) return nullptr;
  for (const std::shared_ptr<EntityCtrlBase>& c : entity->Controllers())
    if (auto* life = dynamic_cast<EntityLifeCtrl*>(c.get())) return life;
  return nullptr;
}

// Lists the actions this controller asks for. The last, EBattle_Action_Dead, falls to the default
// branch of ExcuteCommend and does nothing there.
void EntityLifeCtrl::OnStart(std::vector<EBattleAction>& actIds) {
  actIds.push_back(EBattleAction::EBattle_Action_Hitted_Once);
  actIds.push_back(EBattleAction::EBattle_Action_Dead_Before);
  actIds.push_back(EBattleAction::EBattle_Action_Dead);
}

void EntityLifeCtrl::ExcuteCommend(EBattleAction id, const BattleCommandData& payload) {
  if (m_Entity == nullptr) return;
  switch (id) {
    case EBattleAction::EBattle_Action_Hitted_Once:
      // get_if yields null when the payload holds another type, and the pointer held may itself be
      // null, so both are tested before the hit is applied.
      if (const auto* hit = std::get_if<const HitStruct*>(&payload); hit != nullptr && *hit != nullptr) {
        m_Entity->ApplyHit(**hit);
      }
      break;
    case EBattleAction::EBattle_Action_Dead_Before:
      OnEntityDeadBefore(m_Entity);
      break;
    default:
      break;
  }
}

void EntityLifeCtrl::OnEntityDeadBefore(EntityBase* entity) {
  if (entity != nullptr) entity->DeadBefore();
}

void EntityLifeCtrl::OnEntityHittedOnce(EntityBase& target, HitStruct data) {
  // Tested against null after handlers have run, since a handler may destroy the target.
  engine::Ref<EntityBase> keep(&target);
  // 1, 2. Nothing for the dead or a pet
  if (target.GetIsDead() || target.m_Type == EntityType::Baby) return;
  // A plain pointer into the target's data; the tests of keep and m_EntityData further down guard
  // its later use.
  EntityData* numbers = target.m_EntityData.get();
  // The shield count is asked about only for damage; a hit with before_hit of 0 or more passes
  // without it.
  if (data.before_hit < 0 && numbers->GetCanShieldCount()) return;
  // 3. The weapon and bullet of the hit
  const TableTool::Weapon_weapon* weapon = WeaponOf(data);
  BulletBase* bullet = BulletOf(data);
  bool caching = false;
  if (bullet != nullptr && weapon != nullptr) {
    // The key is the weapon id alone, without the target, so the first result is replayed on
    // whichever entity the bullet hits next with that weapon.
    auto it = bullet->hitCacheList.find(weapon->WeaponID);
    if (it != bullet->hitCacheList.end()) {
      // Copied out of the list, so the replay does not depend on the bullet's list while its
      // handlers run.
      const HitCacheStruct entry = it->second;
      OnEntityHittedOnceByCache(target, entry);
      return;
    }
    caching = bullet->isHitCache;
  }
  // 4. The hit cache entry
  HitCacheStruct entry;
  const bool through = weapon != nullptr && const_cast<TableTool::Weapon_weapon*>(weapon)->bThroughEntity();
  const float yaw = bullet != nullptr ? bullet->yaw : 0.0f;
  HittedData hitted = target.GetHittedData(through, yaw);
  auto store = [&] {
    if (!caching) return;
    entry.hittedData = hitted;
    entry.data = data;
    bullet->hitCacheList[weapon->WeaponID] = entry;
  };
  // Stored before the outcome is known, so an early return below still leaves an entry. A hit
  // refused by GetCanHitted is then refused again on replay.
  store();
  // 5. Rebounds and hits before the hit
  EntityBase* source = data.source.Get();
  // Rebounds and non-negative hits take their value as given, without GetHurt, distance bonus or
  // head shot.
  if (data.type == HitType::Rebound || data.before_hit >= 0) {
    data.real_hit = data.before_hit;
  } else {
    if (!hitted.GetCanHitted()) return;
    switch (data.sourcetype) {
      case HitSourceType::eBullet: {
        if (data.bulletdata == nullptr || weapon == nullptr) return;
        // Without a source there is no one to notify and no attacker's numbers to apply, so
        // real_hit stays as it arrived.
        if (source == nullptr) break;
        engine::Ref<EntityBase> src(source);
        BulletNotices(target, source, hitted);
        // The notices can destroy either side or kill the target, so all three are checked before
        // the numbers are used.
        if (keep == nullptr || src == nullptr || target.GetIsDead()) return;
        float m = hitted.hitratio * static_cast<float>(data.before_hit);
        if (source->m_EntityData != nullptr) {
          const EntityAttributeBase& sa = *source->m_EntityData->attribute;
          const float dis = static_cast<float>(sa.DistanceAttackValueDis.ValueLong());
          const engine::Vector3 d = source->position() - target.position();
          // The bonus grows as the attacker gets closer. With a range of 10, a distance of 4 and a
          // percent of 0.5, share is 0.4 and the factor 0.6 * 0.5 + 1 = 1.3, so -100 becomes -130.
          // A range of 0 gives infinity or NaN, which fails the test below and adds no bonus.
          const float share = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) / dis;
          if (share < 1) m = m * ((1 - share) * sa.DistanceAttackValuePercent.Value + 1);
        }
        // Converting a float that is not finite or does not fit into int64_t is undefined, so the
        // first becomes 0 and large values are held to 4.0e18, below the limit of about 9.22e18.
        if (!std::isfinite(m)) {
          data.before_hit = 0;
        } else {
          data.before_hit = static_cast<int64_t>(std::fmax(std::fmin(m, 4.0e18f), -4.0e18f));
        }
        data = numbers->GetHurt(data);
        // Either the target's own data reports a head shot, or a non-boss below the attacker's
        // health threshold loses a random roll. The roll comes last, so no random number is drawn
        // unless the threshold is met. The hit then takes the full MaxHP, whatever GetHurt
        // returned.
        if (numbers->GetHeadShot() ||
            (target.m_Type != EntityType::Boss && source->m_EntityData != nullptr &&
             numbers->GetHPPercent() < source->m_EntityData->attribute->KillMonsterLessHP.Value &&
             LifeRand01() < source->m_EntityData->attribute->KillMonsterLessHPRatio.Value)) {
          data.type = HitType::HeadShot;
          data.real_hit = -numbers->MaxHP;
          if (LocalSave::HasInstance()) LocalSave::Instance().AddRifleman();
        }
        if (source->m_EntityData != nullptr) source->m_EntityData->ExcuteHitAdd();
        break;
      }
      case HitSourceType::eTrap:
      case HitSourceType::eBody:
      case HitSourceType::eBuff:
      case HitSourceType::eSkill:
        data = numbers->GetHurt(data);
        break;
      default:
        break;
    }
  }
  if (keep == nullptr || target.m_EntityData == nullptr) return;
  // 6. A critical hit passes through
  if (data.type == HitType::Crit && bullet != nullptr) bullet->throughByCrit = true;
  // 7. The holders rewrite the hit
  data = Rewrite(target, data);
  source = data.source.Get();
  // 8. A miss shows its number only
  if (data.real_hit == 0) {
    // Other hits of zero end here without showing anything.
    if (data.type == HitType::Miss) GameLogic::CreateHPChanger(source, &target, data);
    return;
  }
  // 9. Damage
  if (data.real_hit < 0) {
    if (data.type == HitType::Crit && source != nullptr && source->m_EntityAction != nullptr) {
      source->m_EntityAction->OnMakeCritHurt.Invoke(&target, data);
    }
    if (data.sourcetype == HitSourceType::eBullet && bullet != nullptr && weapon != nullptr) {
      // The scaled knockback ends up in the cache entry, so a replay passes it to SetHitted
      // without multiplying by the ratios again.
      hitted.backtatio *= weapon->BackRatio;
      hitted.backtatio *= target.m_Data != nullptr ? target.m_Data->BackRatio : 1.0f;
      hitted.SetBullet(bullet);
      hitted.hittype = data.type;
      target.SetHitted(hitted);
      entry.IsSetHitted = true;
    }
    if (target.IsSelf() &&
        (data.sourcetype == HitSourceType::eBullet || data.sourcetype == HitSourceType::eTrap ||
         data.sourcetype == HitSourceType::eBody) &&
        MainChallengeWithRooms()) {
      AddHittedCount();
      entry.IsAddHittedCount = true;
    }
    // The shield's return value is added back to the negative hit: -100 with a return of 30 leaves
    // -70. The result can reach 0, and the tests for damage below then skip the rebound and the
    // effects.
    data.real_hit += numbers->GetShieldHitValue(-data.real_hit);
    target.OnHitted.Invoke(source, data.real_hit);
    if (keep == nullptr || target.m_EntityData == nullptr) return;
    // Only bullet and body hits that still do damage are sent back, and a hit of type Rebound is
    // not reflected again.
    if ((data.sourcetype == HitSourceType::eBullet || data.sourcetype == HitSourceType::eBody) && source != nullptr &&
        data.real_hit < 0 && data.type != HitType::Rebound) {
      // A fixed part plus a share of the attacker's MaxHP, the share not applying to bosses. With
      // ReboundHit 20, a percent of 0.05 and an attacker of 400 MaxHP the amount is 40, sent as a
      // before_hit of -40.
      int64_t amount = numbers->attribute->ReboundHit.ValueLong();
      if (amount < 1) amount = 0;
      const float pct = numbers->attribute->ReboundTargetPercent.Value;
      if (pct > 0 && source->m_Type != EntityType::Boss && source->m_EntityData != nullptr) {
        amount += static_cast<int64_t>(pct * static_cast<float>(source->m_EntityData->MaxHP));
      }
      if (amount >= 1) {
        HitStruct back = data;
        back.before_hit = -amount;
        SendRebound(target, back);
        entry.IsSendHit_Rebound = true;
        // The entry carries the rebound amount in before_hit, because the replay sends entry.data
        // itself. Later stores overwrite entry.data and must put this value back.
        entry.data.before_hit = -amount;
        if (keep == nullptr || target.m_EntityData == nullptr) return;
      }
    }
  }
  // 10. The last-stand revive
  if (target.IsSelf() && data.real_hit < 0 && numbers->mDeadRecover >= 1 && numbers->CurrentHP <= 10) {
    numbers->UseDeadRecover();
    if (caching) {
      const int64_t rebound = entry.data.before_hit;
      entry.data = data;
      if (entry.IsSendHit_Rebound) entry.data.before_hit = rebound;
      entry.hittedData = hitted;
      bullet->hitCacheList[weapon->WeaponID] = entry;
    }
    return;
  }
  // 11, 12. The number shown
  if (GameLogic::BattleData().Challenge_RecoverHP() || data.real_hit < 0) {
    GameLogic::CreateHPChanger(source, &target, data);
    entry.IsCreateHPChanger = true;
  }
  // Must stay ahead of the hit effects: PlayTargetHitEffect can turn a critical hit that kills a
  // boss into a head shot, and these notices would then be missed. Listeners get the amount as a
  // positive number.
  if (data.type == HitType::Crit && source != nullptr) {
    source->OnCrit.Invoke(data.real_hit < 0 ? -data.real_hit : data.real_hit);
    source->OnCritWithEntity.Invoke(source, &target);
  }
  // 13. Hit effects
  if (ShowsEffects(data.sourcetype)) {
    if (data.real_hit < 0) PlayTargetHitEffect(target, data);
    if (data.real_hit < 0 && data.bulletdata != nullptr) {
      EntityData* sd = source != nullptr ? source->m_EntityData.get() : nullptr;
      // Bullets already marked bLight45 go to the ordinary effect branch instead of raising
      // OnLight45 again.
      if (sd != nullptr && sd->GetLight45() && bullet != nullptr && !bullet->bLight45) {
        const bool handled = !source->OnLight45.empty();
        source->OnLight45.Invoke(&target);
        if (handled) entry.IsOnLight45 = true;
      } else if (source != nullptr && weapon != nullptr && target.m_Body != nullptr) {
        float angle = std::fmod(Yaw(target.HittedDirection), 360.0f);
        int32_t id = weapon->HittedEffectID;
        // A listener may swap the effect id. The final id and angle go into the entry, so a replay
        // shows the same effect without asking again.
        if (!source->OnShowHittedEffectAction.empty()) id = source->OnShowHittedEffectAction.Call(id, id);
        entry.hittedEffectId = id;
        entry.negAngle = angle;
        target.PlayEffect(id, target.m_Body->EffectMask()->position(), engine::Quaternion::Euler(0, angle, 0),
                          data.type);
      }
    }
    // Outside the damage tests, so healing from these source types plays its sound too.
    target.PlaySound(data.soundid);
  }
  // 14. The cached rebound
  if (caching) {
    const int64_t rebound = entry.data.before_hit;
    entry.data = data;
    if (entry.IsSendHit_Rebound) entry.data.before_hit = rebound;
    entry.hittedData = hitted;
    bullet->hitCacheList[weapon->WeaponID] = entry;
  }
  // 15 to 17.
  TrackDamage(target, data);
  if (keep == nullptr) return;
  ChangeHPBy(target, data);
  if (keep == nullptr) return;
  CheckBulletFireStatus(target, data);
}

void EntityLifeCtrl::OnEntityHittedOnceByCache(EntityBase& target, const HitCacheStruct& entry) {
  engine::Ref<EntityBase> keep(&target);
  HitStruct data = entry.data;
  HittedData hitted = entry.hittedData;
  const TableTool::Weapon_weapon* weapon = WeaponOf(data);
  BulletBase* bullet = BulletOf(data);
  EntityBase* source = data.source.Get();
  // 1. The value of the cached hit
  int64_t value = data.type == HitType::Rebound ? data.before_hit : data.real_hit;
  if (data.type != HitType::Rebound && data.before_hit < 0) {
    if (!hitted.GetCanHitted()) return;
    if (data.sourcetype == HitSourceType::eBullet) {
      if (data.bulletdata == nullptr || weapon == nullptr) return;
      if (source != nullptr) {
        engine::Ref<EntityBase> src(source);
        BulletNotices(target, source, hitted);
        if (keep == nullptr || target.GetIsDead()) return;
        // The attacker's gain per hit is granted on replays too, provided the attacker survived
        // the notices.
        if (src != nullptr && source->m_EntityData != nullptr) source->m_EntityData->ExcuteHitAdd();
      }
    }
  }
  if (data.type == HitType::Crit && bullet != nullptr) bullet->throughByCrit = true;
  // 2. Rewritten by the holders
  data.real_hit = value;
  data = Rewrite(target, data);
  value = data.real_hit;
  source = data.source.Get();
  // 3. A miss
  if (value == 0) {
    if (data.type == HitType::Miss) GameLogic::CreateHPChanger(source, &target, data);
    return;
  }
  // 4. Damage
  if (value < 0) {
    if (data.type == HitType::Crit && source != nullptr && source->m_EntityAction != nullptr) {
      source->m_EntityAction->OnMakeCritHurt.Invoke(&target, data);
    }
    // The flags recorded by the first hit decide which steps are repeated, not a fresh test of the
    // conditions.
    if (entry.IsSetHitted) target.SetHitted(hitted);
    if (entry.IsAddHittedCount) AddHittedCount();
    target.OnHitted.Invoke(source, value);
    if (keep == nullptr || target.m_EntityData == nullptr) return;
    if (entry.IsSendHit_Rebound) {
      // Sends the cached hit, not the rewritten copy, because its before_hit holds the rebound
      // amount.
      SendRebound(target, entry.data);
      if (keep == nullptr || target.m_EntityData == nullptr) return;
    }
  }
  // 5. The number shown
  if (entry.IsCreateHPChanger) GameLogic::CreateHPChanger(source, &target, data);
  if (data.type == HitType::Crit && source != nullptr) {
    source->OnCrit.Invoke(value < 0 ? -value : value);
    source->OnCritWithEntity.Invoke(source, &target);
  }
  // 6. Hit effects
  if (ShowsEffects(data.sourcetype)) {
    if (value < 0) PlayTargetHitEffect(target, data);
    if (value < 0 && data.bulletdata != nullptr) {
      // The first hit took either the OnLight45 path or the ordinary effect, and the replay
      // follows the same one.
      if (entry.IsOnLight45 && source != nullptr) {
        source->OnLight45.Invoke(&target);
      } else if (entry.hittedEffectId > 0 && target.m_Body != nullptr) {
        target.PlayEffect(entry.hittedEffectId, target.m_Body->EffectMask()->position(),
                          engine::Quaternion::Euler(0, entry.negAngle, 0), data.type);
      }
    }
    target.PlaySound(data.soundid);
  }
  // 7. The damage tracked
  TrackDamage(target, data);
  if (keep == nullptr) return;
  ChangeHPBy(target, data);
  if (keep == nullptr) return;
  CheckBulletFireStatus(target, data);
}

void EntityLifeCtrl::TrackDamage(EntityBase& target, const HitStruct& data) {
  DamageTrackerMgr& tracker = DamageTrackerMgr::Instance();
  if (!tracker.GetIsEnable()) return;
  // Only damage to others is recorded, neither healing nor hits on the player's own entity or a
  // Baby.
  if (data.real_hit < 0 && target.m_Type != EntityType::Baby && !target.IsSelf()) {
    std::string name;
    switch (data.sourcetype) {
      case HitSourceType::eSkill:
        if (!tracker.GetDamageName().empty()) {
          // The name is copied before it is cleared, and it serves one hit only.
          name = tracker.GetDamageName();
          tracker.SetDamageName({});
        } else {
          name = "Skill-";
        }
        break;
      case HitSourceType::eBuff:
        name = "Buff-" + std::to_string(data.buffid);
        break;
      case HitSourceType::eBullet: {
        const TableTool::Weapon_weapon* w = WeaponOf(data);
        // A hit of -120 from weapon 1005 is recorded as 120 under "Bullet-1005". The amount is the
        // full hit, even when it exceeds the health left.
        name = (BulletOf(data) != nullptr && w != nullptr) ? "Bullet-" + std::to_string(w->WeaponID) : "Bullet-";
        break;
      }
      default:
        name = "UnKnown-";
        break;
    }
    const EntityBase* source = data.source.Get();
    if (source != nullptr && source->m_Type == EntityType::Baby) {
      tracker.RecordPlaneDamage(name, -data.real_hit);
    } else {
      tracker.RecordDamage(name, -data.real_hit);
    }
  }
  // Cleared whatever the source type was, so a name set for one hit cannot label a later one.
  tracker.SetDamageName({});
}

void EntityLifeCtrl::CheckBulletFireStatus(EntityBase& target, const HitStruct& data) {
  if (target.IsSelf()) return;
  BulletBase* bullet = BulletOf(data);
  if (bullet == nullptr || bullet->mBulletTransmit.fireStatusPlus <= 0) return;
  // Runs after the health change, so the dead are recognised here. A target that already has the
  // buff gets no second one and no roll is made.
  if (target.GetIsDead() || target.getBuffType(kBurnBuff)) return;
  // fireStatusPlus acts as a chance against a roll from 0 to 1: 0.25 succeeds about one time in
  // four, and a value above 1 succeeds every time.
  if (LifeRand01() < bullet->mBulletTransmit.fireStatusPlus) {
    GameLogic::SendBuffInternal(&target, data.source.Get(), kBurnBuff, std::nullopt);
  }
}
