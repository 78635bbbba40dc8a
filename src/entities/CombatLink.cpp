// Defaults of the combat rules' link: quiet reports, a run that allows
// healing, no registry, and hits sent straight to their target entity.
#include "entities/CombatLink.h"

#include "entities/EntityBase.h"
#include "platform/core/ResetRegistry.h"

namespace {

CombatLink::Hooks MakeDefaults() {
  CombatLink::Hooks h;
  h.ChallengeRecoverHP = [] { return true; };
  h.IsMainChallengeWithRooms = [] { return false; };
  h.CurHeroId = [] { return int32_t{0}; };
  h.EntityCount = [] { return int32_t{0}; };
  h.IsBossRoom = [] { return false; };
  h.IsSurvivorNotGold = [] { return false; };
  h.IsGoldDungeon = [] { return false; };
  h.IsParkourRun = [] { return false; };
  h.RoomInsidePosition = [](engine::Vector3 p) { return p; };
  h.CreateHPChanger = [](EntityBase*, EntityBase*, const HitStruct&) {};
  h.BossChangeHP = [](int64_t) {};
  h.AddKillCount = [] {};
  h.AddHittedCount = [] {};
  h.AddRifleman = [] {};
  h.ChallengeMonsterDead = [] {};
  h.AddRebornSkill = [] {};
  h.ActiveSkill = [] {};
  h.ActivateDeathSlowMotion = [] {};
  h.PlayBattleSpecial = [](int32_t, engine::Vector3) {};
  h.PlayHitted = [](int32_t, engine::Vector3) {};
  h.PlayEntityDead = [](int32_t, engine::Vector3) {};
  h.RoomMonsterDead = [](EntityBase&) {};
  h.DamageTrackerOn = [] { return false; };
  h.RecordDamage = [](const std::string&, int64_t) {};
  h.RecordPlaneDamage = [](const std::string&, int64_t) {};
  h.SendHitRebound = [](EntityBase* source, EntityBase* target, const HitStruct& record) {
    if (source == nullptr) return;
    HitStruct hit = record;
    hit.source = engine::Ref<EntityBase>(target);
    hit.type = HitType::Rebound;
    hit.real_hit = 0;
    source->ExcuteCommend(EBattleAction::EBattle_Action_Hitted_Once, &hit);
  };
  h.SendHitBuff = [](EntityBase* entity, EntityBase* source, int64_t value, EElementType element, int32_t buffId) {
    if (entity == nullptr) return;
    HitStruct hit;
    hit.source = engine::Ref<EntityBase>(source);
    hit.before_hit = value;
    hit.type = value >= 1 ? HitType::Add : HitType::Normal;
    hit.sourcetype = HitSourceType::eBuff;
    hit.element = element;
    hit.buffid = buffId;
    entity->ExcuteCommend(EBattleAction::EBattle_Action_Hitted_Once, &hit);
  };
  h.SendBuffArgs = [](EntityBase*, EntityBase*, int32_t, std::optional<std::vector<float>>) {};
  return h;
}

}  // namespace

CombatLink::Hooks& CombatLink::Get() {
  static Hooks hooks = MakeDefaults();
  return hooks;
}

void CombatLink::Reset() { Get() = MakeDefaults(); }

namespace {
// Back to the defaults at every engine reset.
const engine::ResetRegistry::Entry kCombatLinkReset("entities.CombatLink", &CombatLink::Reset);
}  // namespace
