#include "app/GameInstall.h"

#include "app/GameWiring.h"
#include "battle/BattleFrameOrder.h"
#include "battle/GameLogic.h"
#include "entity_view/BodyMask.h"
#include "framework/data/LanguageManager.h"
#include "maps/LayerManager.h"
#include "platform/core/ResetRegistry.h"
#include "save/LocalSave.h"
#include "screens/achieve/AchieveConditionCache.h"
#include "screens/chest/ModeChest.h"
#include "screens/guide/GuideMaskView.h"
#include "services/SdkManager.h"
#include "stage_tables/StageTables.h"
#include "ui/window/WindowUI.h"

namespace app {

void GameInstall::Install(Scope scope) {
  // The subsystems' own fills: each answers the links of the folders it
  // stands on. No step reads what a later one fills.
  LocalSave::Install();                   // 1. save: the parts' writer marks, wallet, identity, queue and clock
  TableTool::StageTables::InstallSave();  // 2. stage_tables: the save's chapter table and activity groups
  GameLogic::Install();     // 3. battle: the base's GameLogic link (pause, time scale, random, tables) and run record
  LayerManager::Install();  // 4. maps: the weapon table's bullet layers
  BodyMask::Install();      // 5. entity_view: thunder marks and body nodes for the framework
  WindowUI::Install();      // 6. ui: windows, the mask and the request sender's tip
  SdkManager::Install();    // 7. services: reports, breadcrumbs and analytics, the ad switch, the store review
  AchieveConditionCache::Install();  // 8. screens: the save's achievement checks after a challenge run
  ModeChest::Install();              // 9. screens: the save's rolled chests for the chest opening window
  GuideMaskView::Install();          // 10. screens: the save's guide pointer over the first diamond chest
  if (scope == Scope::Subsystems) return;
  // The whole game's wiring: the answers that live above the asking folder.
  GameWiring::TableFiles();             // 11. tables read through the resource front end
  LanguageManager::InstallTableLink();  // 12. framework/data: the tables' texts in the chosen language
  GameWiring::RunSnapshot();            // 13. a resumed run rebuilds its hero; the hub's continue starts it
  BattleFrameOrder::Install();          // 14. the battle's groups of the update pass
  GameWiring::SurvivorMode();           // 15. the survivor run state and the survivor chapter's waves
  GameWiring::MetaScreens();            // 16. the hub's gold flights and the tuned pickup delay
}

void GameInstall::SetAsEngineInstall(Scope scope) {
  engine::ResetRegistry::SetInstall([scope] { Install(scope); });
}

}  // namespace app
