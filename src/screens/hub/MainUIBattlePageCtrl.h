// MainUIBattlePageCtrl: the battle page of the hub: the chapter strip, the
// start button that starts the chosen chapter through the scripts, the
// account level bar, the chapter chest and the gold the last run brought.
#pragma once

#include <any>
#include <string>

#include "screens/hub/MainUIStageCtrlBase.h"

namespace engine {
class Text;
}
class ButtonCtrl;
class MainChapterCtrl;
class MainUIBattleLayerCtrl;
class MainUIBattleLevelCtrl;
class MainUIGoldAddCtrl;
class RedNodeCtrl;

class MainUIBattlePageCtrl : public MainUIStageCtrlBase {
 public:
  // The scripts' message that starts the chosen chapter.
  static constexpr const char* kStartMessage = "{\"funcid\":60}";

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override {}
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;
  void OnClickStart();
  // Refreshes the chest, the gold and the chapter line.
  void UpdateUI();
  // The mail button's mark: the mails that want the player's eye.
  void UpdateMail();

  MainChapterCtrl* mChapterCtrl = nullptr;
  MainUIBattleLevelCtrl* mLevelCtrl = nullptr;
  MainUIBattleLayerCtrl* mLayerCtrl = nullptr;
  MainUIGoldAddCtrl* mGoldAddCtrl = nullptr;
  ButtonCtrl* Button_Start = nullptr;
  engine::Text* Text_Start = nullptr;
  engine::Text* Text_Gold = nullptr;
  engine::Text* Text_Chapter = nullptr;
  engine::Text* Text_LastRun = nullptr;
  engine::Text* Text_Mail = nullptr;
  RedNodeCtrl* mMailRed = nullptr;
  int32_t shownChapter_ = -1;
};
