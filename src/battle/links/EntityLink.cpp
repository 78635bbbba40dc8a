/*
 * Holds a single table of entity callbacks that callers read and installers overwrite through Get,
 * and that Reset returns to its defaults.
 */
#include "battle/links/EntityLink.h"

#include "platform/core/ResetRegistry.h"

namespace {
EntityLink::Hooks Defaults() {
  EntityLink::Hooks h;
  // Without installed entities each object is of kind Other and none is the hero.
  h.Type = [](const engine::GameObject*) { return EntityLink::EntityType::Other; };
  h.IsSelf = [](const engine::GameObject*) { return false; };
  h.Parent = [](const engine::GameObject*) -> engine::GameObject* { return nullptr; };
  h.Self = []() -> engine::GameObject* { return nullptr; };
  h.SetJoyEvents = [](engine::GameObject*, bool) {};
  h.MarkHeroDisplay = [](EntityLink::HeroDisplay) {};
  return h;
}
const engine::ResetRegistry::Entry kReset("battle.EntityLink", &EntityLink::Reset);
}  // namespace

EntityLink::Hooks& EntityLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void EntityLink::Reset() { Get() = Defaults(); }
