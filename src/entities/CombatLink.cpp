// Defaults of the combat rules' link: quiet reports, a run that allows
// healing, no registry, and hits sent straight to their target entity.
#include "entities/CombatLink.h"

#include "entities/EntityBase.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace {

// Builds a complete set of hooks. Most defaults only answer or ignore the call, while the two hit
// hooks below do real work by sending a command to an entity.
CombatLink::Hooks MakeDefaults() {
  CombatLink::Hooks h;
  h.ChallengeRecoverHP = engine::StandIn("entities/CombatLink.h:ChallengeRecoverHP", [] { return true; });
  h.CurHeroId = engine::StandIn("entities/CombatLink.h:CurHeroId", [] { return int32_t{0}; });
  // Returns the point unchanged, so no room limit is applied to it.
  h.RoomInsidePosition =
      engine::StandIn("entities/CombatLink.h:RoomInsidePosition", [](engine::Vector3 p) { return p; });
  h.CreateHPChanger =
      engine::StandIn("entities/CombatLink.h:CreateHPChanger", [](EntityBase*, EntityBase*, const HitStruct&) {});
  h.BossChangeHP = engine::StandIn("entities/CombatLink.h:BossChangeHP", [](int64_t) {});
  h.ActiveSkill = engine::StandIn("entities/CombatLink.h:ActiveSkill", [] {});
  h.DamageTrackerOn = engine::StandIn("entities/CombatLink.h:DamageTrackerOn", [] { return false; });
  h.RecordDamage = engine::StandIn("entities/CombatLink.h:RecordDamage", [](const std::string&, int64_t) {});
  h.RecordPlaneDamage = engine::StandIn("entities/CombatLink.h:RecordPlaneDamage", [](const std::string&, int64_t) {});
  h.SendHitRebound = engine::StandIn("entities/CombatLink.h:SendHitRebound",
                                     [](EntityBase* source, EntityBase* target, const HitStruct& record) {
                                       // With no source there is nobody to receive the rebound, so
                                       // the hit is dropped.
                                       if (source == nullptr) return;
                                       // Works on a copy because the record belongs to the caller;
                                       // before_hit and the other fields not set below carry over.
                                       HitStruct hit = record;
                                       // The roles swap: the entity that was struck becomes the
                                       // source of the returned hit.
                                       hit.source = engine::Ref<EntityBase>(target);
                                       hit.type = HitType::Rebound;
                                       hit.real_hit = 0;
                                       source->ExcuteCommend(EBattleAction::EBattle_Action_Hitted_Once, &hit);
                                     });
  h.SendHitBuff =
      engine::StandIn("entities/CombatLink.h:SendHitBuff",
                      [](EntityBase* entity, EntityBase* source, int64_t value, EElementType element, int32_t buffId) {
                        // A missing receiver drops the hit; a null source is not checked and is
                        // stored in the record as it is.
                        if (entity == nullptr) return;
                        HitStruct hit;
                        hit.source = engine::Ref<EntityBase>(source);
                        hit.before_hit = value;
                        // The sign picks the type: 50 is sent as Add, while 0 and -50 are sent as
                        // Normal.
                        hit.type = value >= 1 ? HitType::Add : HitType::Normal;
                        hit.sourcetype = HitSourceType::eBuff;
                        hit.element = element;
                        hit.buffid = buffId;
                        // The payload is a local variable, which works because commands are
                        // handled synchronously; a handler must not keep the pointer.
                        entity->ExcuteCommend(EBattleAction::EBattle_Action_Hitted_Once, &hit);
                      });
  h.SendBuffArgs = engine::StandIn("entities/CombatLink.h:SendBuffArgs",
                                   [](EntityBase*, EntityBase*, int32_t, std::optional<std::vector<float>>) {});
  return h;
}

}  // namespace

CombatLink::Hooks& CombatLink::Get() {
  static Hooks hooks = MakeDefaults();
  return hooks;
}

// Also empties damageName, since the whole Hooks value is replaced.
void CombatLink::Reset() { Get() = MakeDefaults(); }

namespace {
// Back to the defaults at every engine reset.
const engine::ResetRegistry::Entry kCombatLinkReset("entities.CombatLink", &CombatLink::Reset);
}  // namespace
