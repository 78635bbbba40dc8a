/*
 * Shows the result of a run and ends the battle when the window goes. Registering picks the
 * controller for the run's game mode, from the per-mode map or by loading its panel, then pauses,
 * settles the challenge and opens it; removal gives the pause back and closes it. The map and the
 * current controller are static, so they outlast a single mediator until ClearModes drops them.
 * Notifications and language changes are passed on to the current controller.
 */
#include "ui/screens/GameOverModuleMediator.h"

#include "battle/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/scene/GameTools.h"
#include "framework/util/Utils.h"
#include "platform/core/ClassRegistry.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "save/LocalSave.h"
#include "save/progress/HarvestData.h"
#include "ui/window/WindowReports.h"

// The source outranks the mode: a main-source run in eChallenge101 gets GameOverLevel, not
// GameOverChallenge. An empty answer makes OnRegisterEvery report the mode instead of loading.
std::string GameOverModuleMediator::ResultPanel(const BattleModuleData& run) {
  if (run.isEnterSourceMain()) return "GameOverLevel";
  if (run.isEnterSourceMatch()) return "GameOverMatchDefenceTime";
  switch (run.GetMode()) {
    case GameMode::eLevel:
    case GameMode::eGold1:
    case GameMode::eMaterial:
    case GameMode::eBomberman:
    case GameMode::eBombDodge:
    case GameMode::eFlyDodge:
      return "GameOverLevel";
    case GameMode::eChallenge101:
    case GameMode::eChallenge102:
    case GameMode::eChallenge103:
    case GameMode::eChallenge104:
      return "GameOverChallenge";
    case GameMode::eMatchDefenceTime:
      return "GameOverMatchDefenceTime";
    default:
      return {};
  }
}

void GameOverModuleMediator::ClearModes() {
  mModeCtrlList.clear();
  mCurrentModeCtrl.Reset();
}

void GameOverModuleMediator::OnRegisterEvery() {
  BattleModuleData& run = GameLogic::BattleData();
  const GameMode mode = run.GetMode();
  auto found = mModeCtrlList.find(mode);
  // Set to null on a miss, so a mode without a panel cannot reopen the previous run's one.
  mCurrentModeCtrl = found != mModeCtrlList.end() ? found->second : nullptr;
  if (!mCurrentModeCtrl) {
    const std::string panel = ResultPanel(run);
    if (panel.empty()) {
      Zek::link::SdkManager::Bugly_Report(
          "GameOverModuleMediator",
          Zek::Util::Utils::FormatString("OnRegisterOnce In {0} the GameNode.{1} is not achieve!", MediatorName(),
                                         static_cast<int32_t>(mode)));
    } else if (auto source = ResourceManager1::Load<engine::ObjectTemplate>(kResultFolder + panel)) {
      engine::Ref<engine::GameObject> result = engine::Instantiate(source);
      GameTools::SetParentNormal(result.Get(), Panel());
      // The true also finds a controller on an inactive node. Init runs once here, at creation;
      // Open runs at every showing.
      if (auto* ctrl = result->GetComponentInChildren<MediatorCtrlBase>(true)) {
        ctrl->Init();
        mCurrentModeCtrl = ctrl;
        mModeCtrlList[mode] = ctrl;
      }
    } else {
      WindowReports::Once("result:" + panel,
                          "window 2: result panel '" + std::string(kResultFolder) + panel + "' is missing");
    }
  }
  // Taken even without a controller, since OnRemoveAfter gives it back unconditionally. Settling
  // comes before Open, so the panel opens on the settled run.
  GameLogic::SetPause(true);
  run.Challenge_Settle();
  if (MediatorCtrlBase* ctrl = mCurrentModeCtrl.Get()) {
    ctrl->Open();
    ctrl->OnLanguageChange();
  }
  if (LocalSave::Instance().SaveExtra) {
    LocalSave::Instance().SaveExtra->overopencount += 1;
    LocalSave::Instance().SaveExtra->Refresh();
  }
}

// The run's state is cleared before the controller closes, so a Close override must not count on
// the active id.
void GameOverModuleMediator::OnRemoveAfter() {
  BattleModuleData& run = GameLogic::BattleData();
  run.SetActiveID(0);
  run.Challenge_DeInit();
  GameLogic::SetInGame(false);
  GameLogic::SetPause(false);
  if (MediatorCtrlBase* ctrl = mCurrentModeCtrl.Get()) ctrl->Close();
}

void GameOverModuleMediator::OnHandleNotification(const Notification& notification) {
  if (MediatorCtrlBase* ctrl = mCurrentModeCtrl.Get()) ctrl->OnHandleNotification(notification);
}

void GameOverModuleMediator::OnLanguageChange() {
  if (MediatorCtrlBase* ctrl = mCurrentModeCtrl.Get()) ctrl->OnLanguageChange();
}

UI_REGISTER_MEDIATOR(GameOverModuleMediator)
UI_REGISTER_MEDIATOR(BattleRebornMediator)

namespace {
// Evaluated at static initialisation; the constant exists to trigger the registration.
const bool kGameOverModuleMediatorRegistered = [] {
  engine::ComponentTypes::Register<GameOverModeCtrlBase>("GameOverModeCtrlBase")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
