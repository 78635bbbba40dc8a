// The automatic attack link's defaults.
#include "entity_view/HeroAttackLink.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameNode.h"
#include "entities/EntityBase.h"
#include "entities/EntityManager.h"
#include "entities/HeroLink.h"
#include "framework/startup/LuaClient.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"
#include "platform/core/Transform.h"

namespace {

// Supplies the attack's hooks to the battle, the UI root and the scripts as one shared,
// replaceable set. Get hands out that set by reference, so an assignment to a hook holds for all
// users until Reset writes the defaults back. The room event is kept apart from the hooks.
HeroAttackLink::Hooks Defaults() {
  HeroAttackLink::Hooks h;
  h.AttackEnable = engine::StandIn("entity_view/HeroAttackLink.h:AttackEnable",
                                   [] { return GameLogic::BattleData().Challenge_AttackEnable(); });
  // Reads the switch at each call, so a later change of GameLogic::Stealth is seen without
  // installing the hook again.
  h.Stealth = engine::StandIn("entity_view/HeroAttackLink.h:Stealth", [] { return GameLogic::Stealth; });
  h.GetCanHit = engine::StandIn("entity_view/HeroAttackLink.h:GetCanHit", [](EntityBase& owner, EntityBase& target) {
    return GameLogic::GetCanHit(owner.gameObject(), target.gameObject());
  });
  // The default ignores the owner and asks the hero link's registry. Without a registry the answer
  // is null, which means no target.
  h.FindTargetInCamera =
      engine::StandIn("entity_view/HeroAttackLink.h:FindTargetInCamera", [](EntityBase&) -> EntityBase* {
        EntityManager* registry = HeroLink::Get().Registry();
        return registry != nullptr ? registry->FindTargetInCamera() : nullptr;
      });
  h.UIRoot = engine::StandIn("entity_view/HeroAttackLink.h:UIRoot",
                             []() -> engine::GameObject* { return GameNode::m_Root(); });
  h.HpBarNode =
      engine::StandIn("entity_view/HeroAttackLink.h:HpBarNode", [](const engine::LuaRef& bar) -> engine::Transform* {
        engine::Transform* node = nullptr;
        LuaClient::loadLuaFunc("{\"funcid\":14}", bar, node);
        return node;
      });
  return h;
}

}  // namespace

HeroAttackLink::Hooks& HeroAttackLink::Get() {
  // Built on the first call, so it does not depend on the order in which static objects are
  // initialised.
  static Hooks hooks = Defaults();
  return hooks;
}

// Assigns into the existing set, so references obtained from Get stay valid.
void HeroAttackLink::Reset() { Get() = Defaults(); }

namespace {
const engine::ResetRegistry::Entry kReset("entity_view.HeroAttackLink", &HeroAttackLink::Reset);
}  // namespace

// Lives outside Hooks, so Reset leaves its subscribers in place.
engine::Event<>& HeroAttackLink::OnGotoNextRoom() {
  static engine::Event<> event;
  return event;
}
