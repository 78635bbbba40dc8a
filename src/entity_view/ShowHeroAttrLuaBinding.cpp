// The scripts' switch of the hero's attribute overlay: GameLogic's
// ShowHeroStateList adds the overlay (and the drones' overlay beside it) to
// the hero when it has none, else toggles its list.
#include "battle/GameLogic.h"
#include "entity_view/ShowBabyAttr.h"
#include "entity_view/ShowHeroAttr.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/GameObject.h"
#include "platform/script/LuaBinding.h"

namespace {

void ShowHeroStateList() {
  engine::GameObject* hero = GameLogic::Self();
  if (hero == nullptr) return;
  if (ShowHeroAttr* overlay = hero->GetComponent<ShowHeroAttr>())
    overlay->showHeroAttri = !overlay->showHeroAttri;
  else
    hero->AddComponent<ShowHeroAttr>();
  if (hero->GetComponent<ShowBabyAttr>() == nullptr) hero->AddComponent<ShowBabyAttr>();
}

const bool kShowHeroAttrBindings = ScriptBindings::Add("ShowHeroAttr", [] {
  // The framework declared the class table "GameLogic" (its registrar runs first).
  if (engine::LuaClassInfo* info = engine::LuaObjects::FindNamed("GameLogic"))
    info->statics["ShowHeroStateList"] =
        std::make_unique<engine::detail::StaticCall<void>>("ShowHeroStateList", &ShowHeroStateList);
});

}  // namespace
