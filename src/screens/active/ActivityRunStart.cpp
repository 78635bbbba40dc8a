// The start of an activity row's run.
#include "screens/active/ActivityRunStart.h"

#include <set>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RunSave.h"
#include "framework/links/SdkManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/startup/LuaClient.h"
#include "save/LocalSave.h"
#include "save/stages/Stage.h"
#include "screens/challenge/ChallengeUICtrl.h"
#include "screens/hub/HubRunReward.h"
#include "screens/hub/MainUIBattlePageCtrl.h"
#include "stage_tables/StageTables.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Stage_Level_activityModel.h"
#include "ui/window/WindowUI.h"

namespace {
// The first chapter the chapter table plays as a survivor arena; 0 when none.
int32_t SurvivorChapter() {
  TableTool::ChapterList& chapters = TableTool::StageTables::Instance().Chapters();
  for (int32_t c = 1; c <= chapters.GetMaxChapter(); ++c)
    if (chapters.is_survivor_room(c)) return c;
  return 0;
}
}  // namespace

bool ActivityRunStart::Startable(int32_t type) {
  if (type == kSurvivor) return SurvivorChapter() != 0;
  return type == kMaterial || type == kGold || type == kCrystal || ReleaseModeManager::HasSequencer(type);
}

bool ActivityRunStart::Listed(const TableTool::Stage_Level_activity& row) {
  if (Startable(row.Type)) return true;
  static std::set<int32_t> reported;
  if (reported.insert(row.ID).second)
    Zek::link::SdkManager::Bugly_Report("ActiveUICtrl", "ActiveID:" + std::to_string(row.ID) + " Type:" +
                                                            std::to_string(row.Type) + " has no run; it is left out");
  return false;
}

int32_t ActivityRunStart::FirstOfType(int32_t type) {
  // Read from the table itself: the grouping is made later in the start-up.
  auto* model = TableTool::LocalModelManager::Instance().Stage_Level_activity();
  if (model == nullptr) return 0;
  for (const auto& row : model->GetAllBeans())
    if (row->Type == type) return row->ID;
  return 0;
}

bool ActivityRunStart::Start(const TableTool::Stage_Level_activity& row) {
  if (!Startable(row.Type)) {
    Zek::link::SdkManager::Bugly_Report(
        "ActiveUICtrl", "ActiveID:" + std::to_string(row.ID) + " Type:" + std::to_string(row.Type) + " has no run");
    return false;
  }
  BattleModuleData& data = GameLogic::BattleData();
  if (ReleaseModeManager::HasSequencer(row.Type)) {
    // The rooms of the mode, from the row's own level rows: its id stays the
    // run's activity, and the battle opens at once.
    data.SetActiveID(row.ID);
    data.SetMode(static_cast<BattleModuleData::GameMode>(row.Type), BattleModuleData::BattleSource::eActivity);
    WindowUI::ShowWindow(WindowID::WindowID_Battle);
    LuaClient::loadLuaFunc(ChallengeUICtrl::kBattleScreenMessage);
    return true;
  }
  if (!Pending()) PlayerPrefsEncrypt::SetInt(kReturnChapter, data.Level_CurrentStage());
  if (row.Type == kSurvivor) {
    const int32_t chapter = SurvivorChapter();
    // As the chapter list does: the arena is opened in the save when it was not yet.
    LocalSave& save = LocalSave::Instance();
    if (save.Stage_GetStage() < chapter) {
      save.Stage_SetStage(chapter);
      HubRunReward::NoteChapterOpened(chapter);
    }
    data.SetLevel_CurrentSource(0);
    data.SetLevel_CurrentStage(chapter);
  } else {
    data.SetLevel_CurrentSource(row.Type);
    data.SetCurrentDungeonDifficulty(row.Difficult);
  }
  // The side modes enter by their source: a kept activity id would make the
  // run's set-up look for a challenge in the row.
  data.SetActiveID(0);
  LuaClient::loadLuaFunc(MainUIBattlePageCtrl::kStartMessage);
  return true;
}

bool ActivityRunStart::Pending() { return PlayerPrefsEncrypt::GetInt(kReturnChapter, 0) > 0; }

void ActivityRunStart::RestoreMainChapter() {
  const int32_t chapter = PlayerPrefsEncrypt::GetInt(kReturnChapter, 0);
  if (chapter <= 0) return;
  PlayerPrefsEncrypt::DeleteKey(kReturnChapter);
  BattleModuleData& data = GameLogic::BattleData();
  data.SetLevel_CurrentSource(0);
  data.SetLevel_CurrentStage(chapter);
  // The source lives in the save's stage part: written, so a restart keeps it.
  if (LocalSave& save = LocalSave::Instance(); save.mStage) save.mStage->Refresh();
}
