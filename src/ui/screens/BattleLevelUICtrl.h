// BattleLevelUICtrl: the controller of a battle HUD panel: the pause button,
// the run's gold, the hero's level bar, the boss bar, the wave panel, the
// room's map label and the queue of pending level-up skill choices. It also
// turns the game over and the boss's HP into messages to the scripts. The
// battle window makes one per game mode and forwards its notifications.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/actions/ActionBasic.h"
#include "platform/tween/Sequence.h"
#include "ui/screens/BattleHUDWidgets.h"
#include "ui/window/MediatorCtrlBase.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine
class BattleLevelAchieveCtrl;
class LocalSceneObjectPool;

// An action queue owned by a screen, with nothing added.
class ActionUpdateCtrl : public ActionBasic {};

class BattleLevelUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kLevelUpDelay = 0.8f;
  static constexpr int kLevelUpSound = 5000007;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override {}
  std::any OnGetEvent(const std::string& query) override;

  void OpenLevelUpUI();
  // The level-up choice of a run (the same for a HUD that the scripts
  // drive): the hero's level-up, then after the delay, while the battle
  // runs, the choice's input and the scripts' message. `seq` holds the
  // pending delay.
  static void OpenLevelUpChoice(engine::SequencePtr& seq);
  // The analytics record of a run's start: the world as its source and the
  // run's current stage. Written by the HUD as it opens, the compiled one's
  // controller or the scripts' chapter HUD.
  static void ReportRunStart();
  // The skill choice of a survivor-style run, which the scripts open for
  // each choice its level-ups and its dungeon ask for: after the same delay
  // the choice's input and the scripts' message, without the level-up play;
  // while the battle has not started yet the delay is waited again.
  static void OpenSurvivorSkillChoice(engine::SequencePtr& seq);
  void OnCloseLevelUpUI();
  void ShowBossHP(bool show);
  // Shows the challenge-condition panel, hides the gold widget and hands
  // `challenge_parent` to the run's challenge.
  void challenge_init();

  engine::Button* Button_Pause = nullptr;
  BattleExpCtrl* mExpCtrl = nullptr;
  BattleBossHPCtrl* mHPCtrl = nullptr;
  BattleGoldCtrl* mGoldCtrl = nullptr;
  engine::GameObject* copyitems = nullptr;
  engine::GameObject* copyGold = nullptr;
  engine::RectTransform* Image_Gold = nullptr;
  BattleLevelAchieveCtrl* mAchieveCtrl = nullptr;
  engine::Transform* challenge_parent = nullptr;
  std::unique_ptr<ActionUpdateCtrl> mActionUpdateCtrl;
  BattleLevelWaveCtrl* mLevelWaveCtrl = nullptr;
  engine::SequencePtr seq_levelup;
  int32_t levelupCount = 0;
  int64_t tGold = 0;
  std::vector<int64_t> getgoldlist;
  bool bGoldAniPlaying = false;
  LocalSceneObjectPool* mObjPool = nullptr;
  engine::Text* Text_Map_Info = nullptr;

 private:
  void InitUI();
  void UpdatePauseButton();
  void UpdateGold();
  void OnWaveUpdate(const std::shared_ptr<BattleLevelWaveData>& data);

  bool found_ = false;
  int32_t roomToken_ = 0;
};
