// The scripts' openers of the services' windows: the in-house video ad with
// its finish callback, the account-change warning with the two effects its
// opener chooses, and the start-up check (resume prompt or idle harvest).
#include "framework/startup/LuaClient.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaRef.h"
#include "platform/script/LuaState.h"
#include "services/ApplicationEvent.h"
#include "services/windows/ChangeAccountUICtrl.h"
#include "ui/window/WindowUI.h"

namespace {

// A script function as an action without arguments (nil: none).
std::function<void()> Action(const engine::LuaRef& handler) {
  if (!handler.isFunction()) return {};
  return [handler] {
    if (engine::LuaState* state = LuaClient::GetMainState()) state->Call<void>(handler);
  };
}

struct ServiceWindowsScript {
  static void ShowAdInsideUI(int32_t source, engine::LuaRef finish) {
    std::function<void()> done = Action(finish);
    WindowUI::ShowAdInsideUI(source, [done](bool) {
      if (done) done();
    });
  }
  static void ShowChangeAccount(engine::LuaRef sure, engine::LuaRef refuse) {
    ChangeAccountUICtrl::Show({Action(sure), Action(refuse)});
  }
};

const bool kFace = ScriptBindings::Face("ServiceWindows", "ShowAdInsideUI ShowChangeAccount CheckAppStart");

const bool kServiceWindowBindings = ScriptBindings::Add("ServiceWindows", [] {
  engine::LuaBinding::Class<ServiceWindowsScript>("ServiceWindows")
      .Static("ShowAdInsideUI", &ServiceWindowsScript::ShowAdInsideUI)
      .Static("ShowChangeAccount", &ServiceWindowsScript::ShowChangeAccount)
      .Static("CheckAppStart", &ApplicationEvent::check_app_start);
});

}  // namespace
