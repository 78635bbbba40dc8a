#include "app/GameInstall.h"

#include "app/GameWiring.h"
#include "battle/BattleFrameOrder.h"
#include "battle/GameLogic.h"
#include "entity_view/AnimatorBase.h"
#include "entity_view/BodyMask.h"
#include "maps/LayerManager.h"
#include "platform/core/ResetRegistry.h"
#include "skills/SkillBase.h"
#include "ui/window/WindowUI.h"
#include "weapons/WeaponLinks.h"

namespace app {

void GameInstall::Install(Scope scope) {
  // The subsystems' own fills: each answers the links of the folders it
  // stands on. No step reads what a later one fills.
  GameLogic::Install();               // 1. battle: the base's GameLogic link (pause, time scale, random, tables)
  GameLogic::InstallEntityEffects();  // 2. battle: the entities' effect pools
  LayerManager::Install();            // 3. maps: the weapon table's bullet layers
  WeaponLinks::Install();             // 4. weapons: the plain weapon and shooterless bullets
  AnimatorBase::Install();            // 5. entity_view: animators and body looks
  BodyMask::Install();
  SkillBase::InstallMaker();  // 6. skills: the entities' skills
  WindowUI::Install();        // 7. ui: windows and the mask
  if (scope == Scope::Subsystems) return;
  // The whole game's wiring: the answers that live above the asking folder.
  GameWiring::EntityServices();  // 9. the effect pools' nodes
  GameWiring::RunSnapshot();     // 10. a resumed run rebuilds its hero
  GameWiring::RunRecord();       // 11. meteorites
  BattleFrameOrder::Install();   // 12. the battle's groups of the update pass
}

void GameInstall::SetAsEngineInstall(Scope scope) {
  engine::ResetRegistry::SetInstall([scope] { Install(scope); });
}

}  // namespace app
