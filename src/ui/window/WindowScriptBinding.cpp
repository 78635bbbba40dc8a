// The scripts' face of the window manager: start-up, opening and closing by
// id, the black-shop parameter, the return to the hub, and showing or hiding
// an open window without closing it.
#include <memory>
#include <string>

#include "framework/startup/ScriptBindings.h"
#include "platform/script/LuaBinding.h"
#include "ui/mvc/Facade.h"
#include "ui/window/WindowMediator.h"
#include "ui/window/WindowUI.h"

namespace {

struct WindowUIScript {
  static void Init() { WindowUI::Init(); }
  static void ShowWindow(int32_t id) { WindowUI::ShowWindow(static_cast<WindowID>(id)); }
  static void CloseWindow(int32_t id) { WindowUI::CloseWindow(static_cast<WindowID>(id)); }
  static bool IsWindowOpened(int32_t id) { return WindowUI::IsWindowOpened(static_cast<WindowID>(id)); }
  static void setParamType(int32_t type) { WindowUI::setParamType(type); }
  static void ReOpenMain() { WindowUI::ReOpenMain(); }
  static void ShowMask(bool show) { WindowUI::ShowMask(show); }
  // Shows or hides the registered window mediator of that name; false when
  // there is none.
  static bool WindowShowUI(std::string mediatorName, bool show) {
    auto window = std::dynamic_pointer_cast<WindowMediator>(Facade::Instance()->RetrieveMediator(mediatorName));
    if (!window) return false;
    window->WindowShowUI(show);
    return true;
  }
};

const bool kWindowBindings = ScriptBindings::Add("WindowUI", [] {
  engine::LuaBinding::Class<WindowUIScript>("WindowUI")
      .Static("Init", &WindowUIScript::Init)
      .Static("ShowWindow", &WindowUIScript::ShowWindow)
      .Static("CloseWindow", &WindowUIScript::CloseWindow)
      .Static("IsWindowOpened", &WindowUIScript::IsWindowOpened)
      .Static("setParamType", &WindowUIScript::setParamType)
      .Static("ReOpenMain", &WindowUIScript::ReOpenMain)
      .Static("ShowMask", &WindowUIScript::ShowMask)
      .Static("WindowShowUI", &WindowUIScript::WindowShowUI);
});

}  // namespace
