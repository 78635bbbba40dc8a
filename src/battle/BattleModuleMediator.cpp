/*
 * Keeps one panel controller for each game mode that has built one, and a shared slot for the run
 * being shown. An opening reads the mode from the battle data, reuses or builds its panel, sets up
 * the mode, opens the panel and starts the challenge last. Notifications, language changes and
 * event queries go through the same slot and do nothing while it is null. Closing hides the panel
 * but leaves it in the list for a later run, then releases a run that still stands.
 */
#include "battle/BattleModuleMediator.h"

#include <fmt/format.h>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "maps/CameraControlM.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"

namespace {

using GameMode = BattleModuleData::GameMode;

// Serves the report text in OnRegisterEvery only; a mode without a case here reads as "eNone".
const char* ModeName(GameMode mode) {
  switch (mode) {
    case GameMode::eLevel:
      return "eLevel";
    case GameMode::eGold1:
      return "eGold1";
    case GameMode::eMaterial:
      return "eMaterial";
    case GameMode::eChallenge101:
      return "eChallenge101";
    case GameMode::eChallenge102:
      return "eChallenge102";
    case GameMode::eChallenge103:
      return "eChallenge103";
    case GameMode::eChallenge104:
      return "eChallenge104";
    case GameMode::eBomberman:
      return "eBomberman";
    case GameMode::eBombDodge:
      return "eBombDodge";
    case GameMode::eFlyDodge:
      return "eFlyDodge";
    case GameMode::eMatchDefenceTime:
      return "eMatchDefenceTime";
    default:
      return "eNone";
  }
}

// The panel of a mode; empty for a mode without one.
std::string ModePanel(GameMode mode) {
  // The result steers OnRegisterEvery three ways: empty ends the opening early, "BattleLevelPanel"
  // is a marker for which nothing is loaded, and any other name is a template under
  // UIPanel/BattleUI/.
  switch (mode) {
    case GameMode::eLevel:
    case GameMode::eGold1:
    case GameMode::eMaterial:
    case GameMode::eChallenge101:
    case GameMode::eChallenge102:
    case GameMode::eChallenge103:
    case GameMode::eChallenge104:
    case GameMode::eBomberman:
    case GameMode::eFlyDodge:
      return "BattleLevelPanel";
    case GameMode::eBombDodge:
      return "BattleChallengePanel101";
    case GameMode::eMatchDefenceTime:
      return "BattleMatchDefenceTime";
    default:
      return {};
  }
}

// The list and the current slot are function statics that outlive a single window, so the registry
// is given the function that empties them.
const engine::ResetRegistry::Entry kBattleModuleMediatorReset("battle.BattleModuleMediator",
                                                              &BattleModuleMediator::ResetPanels);

}  // namespace

std::map<GameMode, engine::Ref<MediatorCtrlBase>>& BattleModuleMediator::mModeCtrlList() {
  static std::map<GameMode, engine::Ref<MediatorCtrlBase>> list;
  return list;
}

engine::Ref<MediatorCtrlBase>& BattleModuleMediator::Current() {
  static engine::Ref<MediatorCtrlBase> current;
  return current;
}

MediatorCtrlBase* BattleModuleMediator::mCurrentModeCtrl() { return Current().Get(); }

bool BattleModuleMediator::HasCompiledPanel(GameMode mode) {
  // For example eBombDodge gives "BattleChallengePanel101" and so true, while eLevel gives the
  // marker name and a mode without a panel gives an empty one, both false.
  const std::string panel = ModePanel(mode);
  return !panel.empty() && panel != "BattleLevelPanel";
}

// Both go together, or the slot would still name a controller the list has forgotten. Only the
// references are dropped: no panel is closed or hidden here.
void BattleModuleMediator::ResetPanels() {
  mModeCtrlList().clear();
  Current() = nullptr;
}

std::vector<std::string> BattleModuleMediator::OnListNotificationInterests() {
  return {"BATTLE_GAMEOVER",
          "BATTLE_UI_BOSSHP_UPDATE",
          "BATTLE_LEVEL_UP",
          "BATTLE_EXP_UP",
          "BATTLE_CHOOSESKILL_TO_BATTLE_CLOSE",
          "BATTLE_ROOM_TYPE",
          "PUB_UI_UPDATE_CURRENCY",
          "Mode_Greedy_CurrentWaveOver",
          "Mode_Greedy_UpdateCurrentWave",
          "CurrentWaveOver",
          "UpdateCurrentWave",
          "Mode_Adventure_CurrentWaveOver",
          "Mode_Adventure_UpdateCurrentWave",
          "Currency_BattleKey",
          "UpdateWave",
          "BATTLE_GET_GOLD",
          "MatchDefenceTime_me_dead",
          "BattleUI_level_wave_update",
          "BATTLE_CHOOSESKILL_TO_GETSKILL_TIPS"};
}

void BattleModuleMediator::OnRegisterEvery() {
  const GameMode mode = GameLogic::BattleData().GetMode();
  auto& list = mModeCtrlList();
  auto stored = list.find(mode);
  // An entry whose reference is null counts as not made: the panel is built again below and
  // replaces the entry.
  Current() = stored != list.end() ? stored->second.Get() : nullptr;
  if (Current()) {
    // A reused panel was switched off by OnRemoveAfter, so it has to be made active again before
    // it is opened.
    engine::GameObject* o = Current()->gameObject();
    o->SetActive(true);
    o->transform()->SetAsLastSibling();
  } else {
    const std::string panel = ModePanel(mode);
    if (panel.empty()) {
      Zek::link::SdkManager::Bugly_Report(
          NAME, fmt::format("In {0} the GameNode.{1} is not achieve!", "BattleModuleMediator", ModeName(mode)));
      // Leaves before the mode set-up, the camera reset and Challenge_Start, so none of them run
      // for a mode without a panel.
      return;
    }
    if (panel == "BattleLevelPanel") {
      // Current() stays null on this path and nothing enters the list, so the animation call is
      // made at every opening in such a mode.
      CameraControlM::PlayStartAnimate();
    } else {
      auto source = ResourceManager1::Load<engine::ObjectTemplate>("UIPanel/BattleUI/" + panel);
      engine::GameObject* view = Panel();
      engine::Ref<engine::GameObject> made =
          source ? engine::Instantiate(source, view ? view->transform() : nullptr) : engine::Ref<engine::GameObject>();
      if (made) {
        made->transform()->SetLocalPosition({0, 0, 0});
        made->transform()->SetLocalScale({1, 1, 1});
        Current() = made->GetComponentInChildren<MediatorCtrlBase>(true);
      } else {
        Zek::link::SdkManager::Bugly_Report(NAME, "UIPanel/BattleUI/" + panel + " is missing");
      }
      // Init() runs once per built panel, since reused ones skip this branch. Only a found
      // controller is stored, so after a failed load the next opening tries again.
      if (Current()) {
        Current()->Init();
        list[mode] = Current().Get();
      }
    }
  }
  // Reached even when the panel could not be loaded, so the run is set up without a controller.
  if (ReleaseManager* holder = GameLogic::Release()) holder->Mode().Init();
  if (CameraControlM::Instance) CameraControlM::Instance->ResetCameraSize();
  // The panel opens on the run just set up, so that it hands its nodes to
  // the run's challenge before the challenge starts.
  if (Current()) Current()->Open();
  GameLogic::BattleData().Challenge_Start();
}

void BattleModuleMediator::OnHandleNotification(const Notification& notification) {
  // Marked before the message is passed on, so the panel's own handler already finds the run over.
  if (notification.Name == "BATTLE_GAMEOVER") GameLogic::BattleData().SetRunOver();
  if (Current()) Current()->OnHandleNotification(notification);
}

void BattleModuleMediator::OnLanguageChange() {
  if (Current()) Current()->OnLanguageChange();
}

std::any BattleModuleMediator::GetEvent(const std::string& eventName) {
  // With no controller the answer holds no value, which a caller must test for before casting.
  return Current() ? Current()->OnGetEvent(eventName) : std::any{};
}

void BattleModuleMediator::OnRemoveAfter() {
  if (Current()) {
    Current()->Close();
    Current()->gameObject()->SetActive(false);
  }
  // Closing the battle screen tears the run down. The chapter HUD is the
  // scripts' panel, with no controller whose close would do it, and a mode
  // HUD may close without it: the run still standing is released here.
  ReleaseManager* release = GameLogic::Release();
  if (release != nullptr && release->ModeIfAny() != nullptr) {
    // The state changes first, so whatever Release() runs already sees the battle as over.
    GameLogic::SetGameState(GameLogic::EGameState::Over);
    release->Release();
  }
}

UI_REGISTER_MEDIATOR(BattleModuleMediator)
