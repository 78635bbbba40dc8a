#include "app/GameInstall.h"

#include "app/GameWiring.h"
#include "battle/BattleFrameOrder.h"
#include "battle/GameLogic.h"
#include "entity_view/BodyMask.h"
#include "maps/LayerManager.h"
#include "platform/core/ResetRegistry.h"
#include "screens/achieve/AchieveConditionCache.h"
#include "screens/chest/ModeChest.h"
#include "screens/guide/GuideMaskView.h"
#include "services/SdkManager.h"
#include "skills/SkillContentCheck.h"
#include "ui/window/WindowUI.h"
#include "weapons/BulletManager.h"

namespace app {

void GameInstall::Install(Scope scope) {
  // The subsystems' own fills: each answers the links of the folders it
  // stands on. No step reads what a later one fills.
  GameLogic::Install();              // 1. battle: the base's GameLogic link (pause, time scale, random, tables)
  LayerManager::Install();           // 2. maps: the weapon table's bullet layers
  BulletManager::Install();          // 3. weapons: the weapon table's check that each bullet has its template
  BodyMask::Install();               // 4. entity_view: thunder marks and body nodes for the framework
  WindowUI::Install();               // 5. ui: windows and the mask
  SdkManager::Install();             // 6. services: the base's reports and the battle's breadcrumbs and analytics
  AchieveConditionCache::Install();  // 7. screens: the save's achievement checks after a challenge run
  ModeChest::Install();              // 8. screens: the save's rolled chests for the chest opening window
  GuideMaskView::Install();          // 9. screens: the save's guide pointer over the first diamond chest
  SkillContentCheck::Install();      // 10. skills: the check of the skill content when the tables load
  if (scope == Scope::Subsystems) return;
  // The whole game's wiring: the answers that live above the asking folder.
  GameWiring::RunSnapshot();    // 11. a resumed run rebuilds its hero
  BattleFrameOrder::Install();  // 12. the battle's groups of the update pass
  GameWiring::SurvivorMode();   // 13. the survivor run state and the survivor chapter's waves
  GameWiring::MetaScreens();    // 14. the hub's gold flights and the tuned pickup delay
}

void GameInstall::SetAsEngineInstall(Scope scope) {
  engine::ResetRegistry::SetInstall([scope] { Install(scope); });
}

}  // namespace app
