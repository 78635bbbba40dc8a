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
  GameLogic::InstallEntityEffects();  // 3. battle: the entities' effect pools
  LayerManager::Install();            // 5. maps: the weapon table's bullet layers
  WeaponLinks::Install();             // 7. weapons: the plain weapon and shooterless bullets
  AnimatorBase::Install();            // 8. entity_view: animators and body looks
  BodyMask::Install();
  SkillBase::InstallMaker();  // 9. skills: the entities' skills
  WindowUI::Install();        // 11. ui: windows and the mask
  if (scope == Scope::Subsystems) return;
  // The whole game's wiring: the answers that live above the asking folder.
  GameWiring::MapBuilder();      // 12. the map builder's outside steps
  GameWiring::EntityServices();  // 13. pools, buffs and the snapshot's record of the hero
  GameWiring::RunSnapshot();     // 14. a resumed run rebuilds its hero
  GameWiring::RunRecord();       // 18. meteorites
  BattleFrameOrder::Install();   // 19. the battle's groups of the update pass
}

void GameInstall::SetAsEngineInstall(Scope scope) {
  engine::ResetRegistry::SetInstall([scope] { Install(scope); });
}

}  // namespace app
