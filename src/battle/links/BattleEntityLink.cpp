#include "battle/links/BattleEntityLink.h"

#include "platform/core/ResetRegistry.h"

namespace {
BattleEntityLink::Hooks Defaults() {
  BattleEntityLink::Hooks h;
  h.Parent = [](const engine::GameObject*) -> engine::GameObject* { return nullptr; };
  h.Self = []() -> engine::GameObject* { return nullptr; };
  h.SetJoyEvents = [](engine::GameObject*, bool) {};
  h.MarkHeroDisplay = [](BattleEntityLink::HeroDisplay) {};
  h.FindTarget = [](engine::GameObject*) -> engine::GameObject* { return nullptr; };
  h.ModelNode = [](engine::GameObject*) -> engine::Transform* { return nullptr; };
  h.MuzzleNode = [](engine::GameObject*) -> engine::Transform* { return nullptr; };
  h.GetMeshShow = [](engine::GameObject*) { return true; };
  h.SetCanHit = [](engine::GameObject*, bool) {};
  h.GetCollidersSize = [](engine::GameObject*) { return 0.0f; };
  h.HeroHasBuff = [](int) { return false; };
  h.HeroAttribute = [](const std::string&) { return 0.0; };
  h.CurrentRoleId = [] { return 0; };
  h.ActiveSkillIdByRole = [](int) { return 0; };
  h.HeroAddSkill = [](int) {};
  h.HeroSkillExcuted = [] {};
  h.HeroCallAutoEquip = [](int) {};
  h.AddAttrGoods = [](engine::GameObject*, engine::GameObject*, int, const std::vector<float>&) {};
  return h;
}
const engine::ResetRegistry::Entry kReset("battle.BattleEntityLink", &BattleEntityLink::Reset);
}  // namespace

BattleEntityLink::Hooks& BattleEntityLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void BattleEntityLink::Reset() { Get() = Defaults(); }
