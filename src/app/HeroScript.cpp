// The scripts' face of the battle hero's revive answers ("Hero" in the
// scripts).
#include "app/HeroScript.h"

#include "battle/GameLogic.h"
#include "entities/EntityHero.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/GameObject.h"
#include "platform/script/LuaBinding.h"

namespace app {
namespace {
// Each scripted call looks the hero up afresh through GameLogic::Self and forwards to it, keeping
// no pointer between calls; a missing object or one without EntityHero gives null.
EntityHero* Hero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
}
}  // namespace

bool HeroScript::DoReborn() {
  EntityHero* hero = Hero();
  if (hero == nullptr) return false;
  hero->DoReborn();
  // True means only that a hero was found and asked, not how the revive turned out.
  return true;
}

bool HeroScript::Reborn_DeadEnd() {
  EntityHero* hero = Hero();
  if (hero == nullptr) return false;
  hero->Reborn_DeadEnd();
  return true;
}

namespace {
// Initializing this constant is what hands the binding function to ScriptBindings; nothing here
// reads its value.
const bool kHeroBindings = ScriptBindings::Add("Hero", [] {
  engine::LuaBinding::Class<HeroScript>("Hero")
      .Static("DoReborn", &HeroScript::DoReborn)
      .Static("Reborn_DeadEnd", &HeroScript::Reborn_DeadEnd);
});
}  // namespace

}  // namespace app
