// The scripts' face of the window manager: start-up, opening and closing by
// id, the black-shop parameter, the return to the hub, and showing or hiding
// an open window without closing it, and the level-up skill choice.
#include <memory>
#include <string>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityHero.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/GameObject.h"
#include "platform/script/LuaBinding.h"
#include "platform/tween/Tweens.h"
#include "ui/mvc/Facade.h"
#include "ui/screens/BattleLevelUICtrl.h"
#include "ui/window/WindowMediator.h"
#include "ui/window/WindowProxies.h"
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
  // The skill choice of one level-up, as the battle HUD opens it: the hero
  // plays its level-up, and the choice window (which reads its kind from the
  // proxy) opens after the same delay while the battle still runs.
  static void ShowLevelUpChoice() {
    if (GameLogic::BattleData().isEnterSurvivor()) return;
    engine::GameObject* self = GameLogic::Self();
    if (auto* hero = self != nullptr ? self->GetComponent<EntityHero>() : nullptr) hero->LevelUp();
    if (engine::SequencePtr running = LevelUpDelay().lock()) running->Kill();
    engine::SequencePtr pending = engine::Tweens::NewSequence();
    LevelUpDelay() = pending;
    pending->AppendInterval(BattleLevelUICtrl::kLevelUpDelay);
    pending->AppendCallback([] {
      if (!GameLogic::InGame()) return;
      Facade::Instance()->RegisterProxy(std::make_shared<ChooseSkillProxy>(ChooseSkillProxy::Transfer{}));
      WindowUI::ShowWindow(WindowID::WindowID_ChooseSkill);
    });
  }
  // The delay is the tween runner's; only a weak hold is kept here.
  static std::weak_ptr<engine::Sequence>& LevelUpDelay() {
    static std::weak_ptr<engine::Sequence> pending;
    return pending;
  }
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
      .Static("ShowLevelUpChoice", &WindowUIScript::ShowLevelUpChoice)
      .Static("WindowShowUI", &WindowUIScript::WindowShowUI);
});

}  // namespace
