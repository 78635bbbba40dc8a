#include "app/GameInstall.h"

#include "app/GameWiring.h"
#include "battle/AchieveConditionCache.h"
#include "battle/BattleFrameOrder.h"
#include "battle/GameLogic.h"
#include "entity_view/BodyMask.h"
#include "framework/data/LanguageManager.h"
#include "maps/LayerManager.h"
#include "platform/core/ResetRegistry.h"
#include "save/LocalSave.h"
#include "screens/chest/ModeChest.h"
#include "screens/guide/GuideMaskView.h"
#include "services/SdkManager.h"
#include "skills/SkillContentCheck.h"
#include "stage_tables/StageTables.h"
#include "ui/window/WindowUI.h"
#include "weapons/BulletManager.h"

namespace app {

void GameInstall::Install(Scope scope) {
  // The subsystems' own fills: each answers the links of the folders it
  // stands on. No step reads what a later one fills.
  LocalSave::Install();                   // 1. save: the parts' writer marks, wallet, identity, queue and clock
  TableTool::StageTables::InstallSave();  // 2. stage_tables: the save's chapter table and activity groups
  GameLogic::Install();      // 3. battle: the base's GameLogic link (pause, time scale, random, tables) and run record
  LayerManager::Install();   // 4. maps: the weapon table's bullet layers
  BulletManager::Install();  // 5. weapons: the weapon table's check that each bullet has its template
  BodyMask::Install();       // 6. entity_view: thunder marks and body nodes for the framework
  WindowUI::Install();       // 7. ui: windows, the mask and the request sender's tip
  SdkManager::Install();     // 8. services: reports, breadcrumbs and analytics, the ad switch, the store review
  AchieveConditionCache::Install();  // 9. screens: the save's achievement checks after a challenge run
  ModeChest::Install();              // 10. screens: the save's rolled chests for the chest opening window
  GuideMaskView::Install();          // 11. screens: the save's guide pointer over the first diamond chest
  SkillContentCheck::Install();      // 12. skills: the check of the skill content when the tables load
  if (scope == Scope::Subsystems) return;
  // The whole game's wiring: the answers that live above the asking folder.
  GameWiring::TableFiles();             // 13. tables read through the resource front end
  LanguageManager::InstallTableLink();  // 14. framework/data: the tables' texts in the chosen language
  GameWiring::RunSnapshot();            // 15. a resumed run rebuilds its hero; the hub's continue starts it
  BattleFrameOrder::Install();          // 16. the battle's groups of the update pass
  GameWiring::SurvivorMode();           // 17. the survivor run state and the survivor chapter's waves
  GameWiring::MetaScreens();            // 18. the hub's gold flights and the tuned pickup delay
}

void GameInstall::SetAsEngineInstall(Scope scope) {
  engine::ResetRegistry::SetInstall([scope] { Install(scope); });
}

}  // namespace app
