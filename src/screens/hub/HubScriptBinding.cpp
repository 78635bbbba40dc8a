// The scripts' face of the hub: whether the game starts at the hub or in
// the chapter, and the note of a chapter run's end that the hub shows when
// it comes back.
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "screens/hub/HubRunReward.h"
#include "screens/hub/MainModuleMediator.h"

namespace {

struct MainHubScript {
  static bool StartAtHub() { return MainModuleMediator::StartAtHub(); }
  static void NoteRunEnd() { HubRunReward::NoteCurrentRun(); }
};

const bool kHubFace = ScriptBindings::Face("MainHub", "StartAtHub NoteRunEnd");

const bool kHubBindings = ScriptBindings::Add("MainHub", [] {
  engine::LuaBinding::Class<MainHubScript>("MainHub")
      .Static("StartAtHub", &MainHubScript::StartAtHub)
      .Static("NoteRunEnd", &MainHubScript::NoteRunEnd);
});

}  // namespace
