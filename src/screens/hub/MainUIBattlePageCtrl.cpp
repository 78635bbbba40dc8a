/*
 * Joins the battle page's parts and fills them from the save. OnInit finds the parts and wires
 * their callbacks; OnOpen then takes the note of the last run and either plays its level stretches
 * or shows the saved level. UpdateUI is the shared refresh for the gold, chest and chapter line,
 * reached from opening, notifications, language changes and the chapter strip. Parts are checked
 * for null before use, so a panel lacking one still runs with the rest.
 */
#include "screens/hub/MainUIBattlePageCtrl.h"

#include "screens/hub/HubParts.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "framework/data/LanguageManager.h"
#include "framework/startup/LuaClient.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/mail/MailData.h"
#include "save/stages/Stage.h"
#include "screens/hub/HubRunReward.h"
#include "screens/hub/MainChapterCtrl.h"
#include "screens/hub/MainUIBattleLayerCtrl.h"
#include "screens/hub/MainUIBattleLevelCtrl.h"
#include "screens/hub/MainUIGoldAddCtrl.h"
#include "stage_tables/StageTables.h"
#include "tables/Box_ChapterBoxModel.h"
#include "tables/generated/LocalModelManager.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/RedNodeCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::Part;
std::string BattlePageTid(const char* id, const std::vector<std::string>& args = {}) {
  return LanguageManager::Instance().GetLanguageByTID(id, args);
}
}  // namespace

void MainUIBattlePageCtrl::OnInit() {
  mChapterCtrl = Part<MainChapterCtrl>(transform(), "Chapters");
  mLevelCtrl = Part<MainUIBattleLevelCtrl>(transform(), "Level");
  mLayerCtrl = Part<MainUIBattleLayerCtrl>(transform(), "Chest");
  mGoldAddCtrl = Part<MainUIGoldAddCtrl>(transform(), "GoldAdd");
  Button_Start = Part<ButtonCtrl>(transform(), "Button_Start");
  Text_Start = Part<engine::Text>(transform(), "Button_Start/Text");
  Text_Gold = Part<engine::Text>(transform(), "Gold/Text_Gold");
  Text_Chapter = Part<engine::Text>(transform(), "Text_Chapter");
  Text_LastRun = Part<engine::Text>(transform(), "Text_LastRun");
  Text_Mail = Part<engine::Text>(transform(), "Button_Mail/Text");
  mMailRed = Part<RedNodeCtrl>(transform(), "Button_Mail/RedNode");
  // The page's own handlers capture this Ref and do nothing once the page is gone.
  engine::Ref<MainUIBattlePageCtrl> self(this);
  if (Button_Start != nullptr)
    Button_Start->onClick = [self] {
      if (MainUIBattlePageCtrl* c = self.Get()) c->OnClickStart();
    };
  if (mLayerCtrl != nullptr) mLayerCtrl->OnLayerClick = [] { WindowUI::ShowWindow(WindowID::WindowID_LayerBox); };
  // The label stays for the next gain.
  if (mGoldAddCtrl != nullptr) mGoldAddCtrl->OnFinish = [](MainUIGoldAddCtrl*) {};
  if (mChapterCtrl != nullptr)
    mChapterCtrl->OnStageUpdate = [self] {
      if (MainUIBattlePageCtrl* c = self.Get()) c->UpdateUI();
    };
}

// The chapter strip is set up before the texts are filled. UpdateUI runs twice here, the second
// time through OnLanguageChange; that is harmless, as it just sets the same values again.
void MainUIBattlePageCtrl::OnOpen() {
  if (mChapterCtrl != nullptr) mChapterCtrl->Init();
  HubRunReward::Note note;
  const bool fresh = HubRunReward::Take(note);
  if (fresh)
    engine::Log::Info("hub: the last run brought " + std::to_string(note.gold) + " gold and " +
                      std::to_string(note.exp) + " experience");
  // The stretches in the note are only played, so opening the page doesn't add experience or
  // rewards to the save. Without a fresh note, or with one that has no stretches, the bar jumps to
  // the saved state.
  if (mLevelCtrl != nullptr) {
    if (fresh && !note.steps.empty())
      mLevelCtrl->PlaySteps(note.startLevel, note.steps);
    else
      mLevelCtrl->UpdateLevel();
  }
  // The label floats up beside a total that UpdateUI sets in one go from the save; the total isn't
  // counted up.
  if (fresh && note.gold > 0 && mGoldAddCtrl != nullptr) mGoldAddCtrl->SetGold(note.gold);
  UpdateUI();
  UpdateMail();
  OnLanguageChange();
}

// Works without a LocalSave, unlike UpdateUI, since the count comes from MailData.
void MainUIBattlePageCtrl::UpdateMail() {
  if (mMailRed == nullptr) return;
  mMailRed->SetType(RedNodeType::eRedCount);
  mMailRed->SetValue(MailData::Instance().RedCount());
}

// The chapter isn't passed along: the fixed message carries just the function's number.
void MainUIBattlePageCtrl::OnClickStart() { LuaClient::loadLuaFunc(kStartMessage); }

// Without a save the page keeps the texts it has. The values are read afresh on each call, so it
// may be called at any time and any number of times after OnInit.
void MainUIBattlePageCtrl::UpdateUI() {
  if (!LocalSave::HasInstance()) return;
  LocalSave& save = LocalSave::Instance();
  if (Text_Gold != nullptr) Text_Gold->SetText(std::to_string(save.GetGold()));
  if (mLayerCtrl != nullptr) {
    // With no stage record the reached total counts as 0.
    const int32_t reached = save.mStage ? save.mStage->MaxLevel : 0;
    const int32_t next =
        TableTool::LocalModelManager::Instance().Box_ChapterBox()->GetNextLevel(save.Stage_GetNextID());
    mLayerCtrl->SetLayer(reached, next);
  }
  if (Text_Chapter != nullptr) {
    // The player's chosen chapter (the record's field, brought within the
    // chapters reached by the property), not the run's: a dungeon or
    // parkour run plays the rooms of chapter 3, which the player may not
    // have reached.
    BattleModuleData& data = GameLogic::BattleData();
    // Called for its effect on the field, so it has to run before the field is read below; its
    // answer isn't used.
    data.Level_CurrentStage();
    const int32_t chapter = data.mLevel_CurrentStage;
    Text_Chapter->SetText(TableTool::StageTables::Instance().Chapters().GetChapterFullName(chapter));
    // Said once per chapter the card comes to show, for the window tests.
    if (chapter != shownChapter_) {
      // Compared with the last chapter shown, not with all earlier ones: going 1, 2, 1 logs three
      // lines. The start value -1 lets the first chapter be logged.
      shownChapter_ = chapter;
      engine::Log::Info("hub: chapter " + std::to_string(chapter) + " shown");
    }
  }
}

void MainUIBattlePageCtrl::OnHandleNotification(const Notification& notification) {
  const std::string& name = notification.Name;
  if (name == "MainUI_LayerUpdate" || name == "PUB_UI_UPDATE_CURRENCY") {
    UpdateUI();
  } else if (name == "MainUI_MailUpdate") {
    UpdateMail();
  } else if (name == "MainUI_UpdateExp") {
    // During a play the save already holds the final level, and UpdateLevel would show it too
    // early. The message is dropped, not kept for later; the stretches lead the bar to their own
    // end.
    if (mLevelCtrl != nullptr && !mLevelCtrl->Playing()) mLevelCtrl->UpdateLevel();
  }
}

// Also fills the texts for the first time, as OnOpen ends with this call. The last run's line
// reads Last(), so it can be written again after OnOpen has taken the note; a run with neither
// gold nor experience leaves it blank.
void MainUIBattlePageCtrl::OnLanguageChange() {
  if (Text_Start != nullptr) Text_Start->SetText(BattlePageTid("Main_Start"));
  if (Text_Mail != nullptr) Text_Mail->SetText(BattlePageTid("Main_Mail"));
  if (mLayerCtrl != nullptr) mLayerCtrl->OnLanguageChange();
  if (Text_LastRun != nullptr) {
    const HubRunReward::Note& last = HubRunReward::Last();
    const bool any = last.gold > 0 || last.exp > 0;
    Text_LastRun->SetText(any ? BattlePageTid("Main_LastRun", {std::to_string(last.gold), std::to_string(last.exp)})
                              : "");
  }
  UpdateUI();
}

namespace {
const bool kMainUIBattlePageCtrlRegistered = [] {
  engine::ComponentTypes::Register<MainUIBattlePageCtrl>("MainUIBattlePageCtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
