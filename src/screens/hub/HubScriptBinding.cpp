// The scripts' face of the hub: whether the game starts at the hub or in
// the chapter, and the note of a chapter run's end that the hub shows when
// it comes back, and the announcement of a chapter newly reached.
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "screens/hub/HubRunReward.h"
#include "screens/hub/MainModuleMediator.h"
#include "screens/hub/UnlockStageUICtrl.h"
#include "ui/mvc/Facade.h"
#include "ui/window/WindowUI.h"

namespace {

struct MainHubScript {
  static bool StartAtHub() { return MainModuleMediator::StartAtHub(); }
  static void NoteRunEnd() { HubRunReward::NoteCurrentRun(); }
  static int TakeUnlockedChapter() { return HubRunReward::TakeUnlockedChapter(); }
  // Opens the chapter unlock window on a chapter.
  static void ShowUnlockStage(int chapter) {
    Facade::Instance()->RegisterProxy(std::make_shared<UnlockStageProxy>(UnlockStageProxy::Transfer{chapter}));
    WindowUI::ShowWindow(WindowID::WindowID_UnlockStage);
  }
};

const bool kHubFace = ScriptBindings::Face("MainHub", "StartAtHub NoteRunEnd TakeUnlockedChapter ShowUnlockStage");

const bool kHubBindings = ScriptBindings::Add("MainHub", [] {
  engine::LuaBinding::Class<MainHubScript>("MainHub")
      .Static("StartAtHub", &MainHubScript::StartAtHub)
      .Static("NoteRunEnd", &MainHubScript::NoteRunEnd)
      .Static("TakeUnlockedChapter", &MainHubScript::TakeUnlockedChapter)
      .Static("ShowUnlockStage", &MainHubScript::ShowUnlockStage);
});

}  // namespace
