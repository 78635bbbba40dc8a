/*
 * Builds the default hooks through which skills and buffs reach the battle services, and keeps the
 * set in use in one static object. Callers go through Get(), so a hook replaced there serves later
 * calls until Reset() assigns a fresh default set. The defaults forward to the entity, the entity
 * registry or the reporting hub, or do nothing where a neutral answer is enough. Install() is
 * separate: it writes to the entity link, which Reset() leaves alone.
 */
#include "skills/SkillsLink.h"

#include <string>

#include "battle/GameLogic.h"
#include "entities/BattleStruct.h"
#include "entities/EBattleAction.h"
#include "entities/EntityBase.h"
#include "entities/EntityHero.h"
#include "entities/EntityLink.h"
#include "entities/EntityManager.h"
#include "entities/EntityPartBodyBase.h"
#include "entities/HitStruct.h"
#include "framework/visual/BeamLine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"
#include "platform/core/Transform.h"
#include "skills/SkillBase.h"
#include "tables/TableReport.h"

namespace {

SkillsLink::Hooks Defaults() {
  SkillsLink::Hooks h;
  h.SendBuff = engine::StandIn(
      "skills/SkillsLink.h:SendBuff",
      [](EntityBase* target, EntityBase* source, int32_t buffId, std::optional<std::vector<float>> args) {
        // A buff for a missing or dead target is dropped silently, so callers need not check the
        // target first.
        if (target == nullptr || !target->IsAlive()) return;
        // The record lives on this stack frame and is passed by address, so a handler of the
        // command may read it during the call but must not keep the pointer.
        const BattleStruct::BuffStruct record{engine::Ref<EntityBase>(source), buffId, std::move(args)};
        target->ExcuteCommend(EBattleAction::EBattle_Action_Add_Buff, &record);
      });
  h.ReportBug = engine::StandIn("skills/SkillsLink.h:ReportBug", [](std::string_view name, std::string_view message) {
    engine::Log::Warning(std::string(name) + ": " + std::string(message));
    TableTool::TableReport::ReportBug(std::string(name), std::string(message), false);
  });
  h.EquipSkills = engine::StandIn("skills/SkillsLink.h:EquipSkills", [](EntityBase& hero) {
    // An entity that is not an EntityHero yields an empty list rather than an error.
    const auto* worn = dynamic_cast<const EntityHero*>(&hero);
    return worn != nullptr ? worn->GetEquipSkills() : std::vector<int32_t>{};
  });
  h.UpdateCurPetEnergy = engine::StandIn("skills/SkillsLink.h:UpdateCurPetEnergy", [](EntityBase&, int32_t) {});
  h.GetRoundSelfEntities =
      engine::StandIn("skills/SkillsLink.h:GetRoundSelfEntities", [](EntityBase& self, float range, bool sameteam) {
        // The registry is looked up by name on each call instead of being cached, so the hook
        // follows a registry that appears or is replaced later. Without one the result is an empty
        // list.
        engine::GameObject* o = engine::GameObject::Find("EntityManager");
        EntityManager* m = o != nullptr ? o->GetComponent<EntityManager>() : nullptr;
        return m != nullptr ? m->GetRoundSelfEntities(self, range, sameteam) : std::vector<EntityBase*>{};
      });
  h.CurrentRoleId = engine::StandIn("skills/SkillsLink.h:CurrentRoleId", [] { return int32_t{0}; });
  h.CreatePartBody =
      engine::StandIn("skills/SkillsLink.h:CreatePartBody",
                      [](EntityBase& owner, int32_t partId, engine::Vector3 at, float seconds) -> EntityBase* {
                        return owner.CreatePartBody(partId, at, seconds);
                      });
  h.SendHit_Skill = engine::StandIn("skills/SkillsLink.h:SendHit_Skill", [](EntityBase* target, int64_t value) {
    if (target == nullptr || !target->IsAlive()) return;
    HitStruct hit;
    // The amount goes in as before_hit, the value before the target's own handling, and the
    // struct's other fields keep their defaults.
    hit.before_hit = value;
    hit.sourcetype = HitSourceType::eSkill;
    target->ExcuteCommend(EBattleAction::EBattle_Action_Hitted_Once, &hit);
  });
  h.GetEntityByChild =
      engine::StandIn("skills/SkillsLink.h:GetEntityByChild", [](engine::GameObject* body) -> EntityBase* {
        // The climb starts at the body itself, so an entity component on the body wins over one on
        // a parent. A null body, or a chain with no entity up to the root, gives null.
        for (engine::Transform* t = body != nullptr ? body->transform() : nullptr; t != nullptr; t = t->parent()) {
          if (EntityBase* e = t->gameObject()->GetComponent<EntityBase>()) return e;
        }
        return nullptr;
      });
  h.IsSameTeam = engine::StandIn("skills/SkillsLink.h:IsSameTeam", [](EntityBase& a, EntityBase& b) {
    return GameLogic::IsSameTeam(a.gameObject(), b.gameObject());
  });
  h.GetNearEnemy =
      engine::StandIn("skills/SkillsLink.h:GetNearEnemy", [](EntityBase& self, float range) -> EntityBase* {
        engine::GameObject* o = engine::GameObject::Find("EntityManager");
        EntityManager* m = o != nullptr ? o->GetComponent<EntityManager>() : nullptr;
        return m != nullptr ? m->GetNearEntity(self, range, false, false) : nullptr;
      });
  h.LightningLine = engine::StandIn("skills/SkillsLink.h:LightningLine",
                                    [](engine::GameObject& line, engine::Transform* from, EntityBase& to) {
                                      // A line object without the component is left as it is.
                                      if (auto* ctrl = line.GetComponent<LightingLineCtrl>()) ctrl->Init(from, &to);
                                    });
  // The default returns an empty reference, so callers must be ready to get no beam.
  h.CreateRotatingBeam =
      engine::StandIn("skills/SkillsLink.h:CreateRotatingBeam",
                      [](EntityBase&, engine::Vector3, float, float) { return engine::Ref<engine::GameObject>(); });
  h.RemoveRotatingBeam =
      engine::StandIn("skills/SkillsLink.h:RemoveRotatingBeam", [](engine::Ref<engine::GameObject>) {});
  h.BindBaby = engine::StandIn("skills/SkillsLink.h:BindBaby", [](EntityBase&, EntityBase&, std::function<void()>) {});
  h.RemoveBaby = engine::StandIn("skills/SkillsLink.h:RemoveBaby", [](EntityBase& pet) {
    engine::GameObject* o = engine::GameObject::Find("EntityManager");
    EntityManager* m = o != nullptr ? o->GetComponent<EntityManager>() : nullptr;
    if (m != nullptr) {
      m->RemoveBaby(&pet);
    } else {
      // With no registry to take the pet down, its own tear-down is called directly, so the pet is
      // still released on bare entities.
      pet.DeInit();
    }
  });
  return h;
}

// Ties Reset to the engine reset, so hooks replaced by one session do not leak into the next.
const engine::ResetRegistry::Entry kReset("skills.SkillsLink", &SkillsLink::Reset);

}  // namespace

SkillsLink::Hooks& SkillsLink::Get() {
  // Built on the first call, which lets static initialisers in other files use the hooks before
  // this file's own statics are ready.
  static Hooks hooks = Defaults();
  return hooks;
}

// The assignment replaces the functions inside the same object: a reference from Get() stays
// valid, but a hook set through it is gone.
void SkillsLink::Reset() { Get() = Defaults(); }

void SkillsLink::Install() {
  // Each call makes a new SkillBase and passes its ownership to the caller.
  EntityLink::Get().MakeSkill = []() -> std::unique_ptr<EntitySkill> { return std::make_unique<SkillBase>(); };
}
