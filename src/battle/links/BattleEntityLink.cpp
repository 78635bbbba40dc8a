/*
 * Keeps the one table of callbacks through which the battle reaches its entities. Get hands out a
 * reference to that table, so whoever installs the entities overwrites hooks in place and later
 * calls through Get use the new ones. Until then the defaults answer with null, zero or false, or
 * do nothing. Reset brings all the defaults back.
 */
#include "battle/links/BattleEntityLink.h"

#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace {
// Each hook must get a callable here, because calling an empty std::function throws
// std::bad_function_call. A hook added to the struct therefore needs its default in this list too.
BattleEntityLink::Hooks Defaults() {
  BattleEntityLink::Hooks h;
  // The written return type matters: with a bare nullptr the lambda would return std::nullptr_t
  // instead of the pointer type.
  h.Parent = engine::StandIn("battle/links/BattleEntityLink.h:Parent",
                             [](const engine::GameObject*) -> engine::GameObject* { return nullptr; });
  h.Self = engine::StandIn("battle/links/BattleEntityLink.h:Self", []() -> engine::GameObject* { return nullptr; });
  h.SetJoyEvents = engine::StandIn("battle/links/BattleEntityLink.h:SetJoyEvents", [](engine::GameObject*, bool) {});
  h.MarkHeroDisplay =
      engine::StandIn("battle/links/BattleEntityLink.h:MarkHeroDisplay", [](BattleEntityLink::HeroDisplay) {});
  h.FindTarget = engine::StandIn("battle/links/BattleEntityLink.h:FindTarget",
                                 [](engine::GameObject*) -> engine::GameObject* { return nullptr; });
  h.ModelNode = engine::StandIn("battle/links/BattleEntityLink.h:ModelNode",
                                [](engine::GameObject*) -> engine::Transform* { return nullptr; });
  h.MuzzleNode = engine::StandIn("battle/links/BattleEntityLink.h:MuzzleNode",
                                 [](engine::GameObject*) -> engine::Transform* { return nullptr; });
  // The one default that answers true: with nothing installed, a body counts as shown.
  h.GetMeshShow =
      engine::StandIn("battle/links/BattleEntityLink.h:GetMeshShow", [](engine::GameObject*) { return true; });
  h.SetCanHit = engine::StandIn("battle/links/BattleEntityLink.h:SetCanHit", [](engine::GameObject*, bool) {});
  h.GetCollidersSize =
      engine::StandIn("battle/links/BattleEntityLink.h:GetCollidersSize", [](engine::GameObject*) { return 0.0f; });
  h.HeroHasBuff = engine::StandIn("battle/links/BattleEntityLink.h:HeroHasBuff", [](int) { return false; });
  h.HeroAttribute =
      engine::StandIn("battle/links/BattleEntityLink.h:HeroAttribute", [](const std::string&) { return 0.0; });
  h.CurrentRoleId = engine::StandIn("battle/links/BattleEntityLink.h:CurrentRoleId", [] { return 0; });
  h.ActiveSkillIdByRole = engine::StandIn("battle/links/BattleEntityLink.h:ActiveSkillIdByRole", [](int) { return 0; });
  h.HeroAddSkill = engine::StandIn("battle/links/BattleEntityLink.h:HeroAddSkill", [](int) {});
  h.HeroSkillExcuted = engine::StandIn("battle/links/BattleEntityLink.h:HeroSkillExcuted", [] {});
  h.HeroCallAutoEquip = engine::StandIn("battle/links/BattleEntityLink.h:HeroCallAutoEquip", [](int) {});
  h.AddAttrGoods = engine::StandIn("battle/links/BattleEntityLink.h:AddAttrGoods",
                                   [](engine::GameObject*, engine::GameObject*, int, const std::vector<float>&) {});
  return h;
}
// Built during static initialisation, it hands the registry a name and the Reset function.
const engine::ResetRegistry::Entry kReset("battle.BattleEntityLink", &BattleEntityLink::Reset);
}  // namespace

BattleEntityLink::Hooks& BattleEntityLink::Get() {
  // Built on the first call, so even a static object in another source file can use the table
  // without depending on initialisation order.
  static Hooks hooks = Defaults();
  return hooks;
}

// Assigns into the same table, so references taken from Get stay valid, but installed hooks are
// lost and must be installed again.
void BattleEntityLink::Reset() { Get() = Defaults(); }
