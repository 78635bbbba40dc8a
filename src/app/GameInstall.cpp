#include "app/GameInstall.h"

#include "ai/hero/AIHeroAuto.h"
#include "app/GameWiring.h"
#include "battle/BattleFrameOrder.h"
#include "battle/GameLogic.h"
#include "battle/MonsterRunHooks.h"
#include "entity_view/AnimatorBase.h"
#include "entity_view/BodyMask.h"
#include "entity_view/DeathSlowMotionEffect.h"
#include "entity_view/MeshMonsterDeath.h"
#include "entity_view/MonsterControls.h"
#include "entity_view/MonsterScaleAnimation.h"
#include "maps/LayerManager.h"
#include "maps/RoomDropsLink.h"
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
  MonsterRunHooks::Install();         // 4. battle: the monsters' run record, rooms, pools and boss bar
  LayerManager::Install();            // 5. maps: the weapon table's bullet layers
  RoomDropsLink::Install();           // 6. maps: drops, death sprays, gold and bag items
  WeaponLinks::Install();             // 7. weapons: the plain weapon and shooterless bullets
  AnimatorBase::Install();            // 8. entity_view: animators, controllers, body looks, death effects
  BodyMask::Install();
  MonsterControls::Install();
  MonsterScaleAnimation::Install();
  MeshMonsterDeath::Install();
  DeathSlowMotionEffect::Install();
  SkillBase::InstallMaker();  // 9. skills: the entities' skills
  AIHeroAuto::Install();      // 10. ai/hero: the hero's auto-pilot
  WindowUI::Install();        // 11. ui: windows and the mask
  if (scope == Scope::Subsystems) return;
  // The whole game's wiring: the answers that live above the asking folder.
  GameWiring::MapBuilder();      // 12. the map builder's outside steps
  GameWiring::EntityServices();  // 13. pools, buffs and the snapshot's record of the hero
  GameWiring::RunSnapshot();     // 14. a resumed run rebuilds its hero
  GameWiring::MonsterHooks();    // 15. the monsters' questions to the run
  GameWiring::HeroHooks();       // 16. the hero's questions to the run
  GameWiring::BattleEntities();  // 17. the hero's and monsters' way to the run's registry
  GameWiring::RunRecord();       // 18. meteorites, the worn item, the map builder's restore pause
  BattleFrameOrder::Install();   // 19. the battle's groups of the update pass
}

void GameInstall::SetAsEngineInstall(Scope scope) {
  engine::ResetRegistry::SetInstall([scope] { Install(scope); });
}

}  // namespace app
