// The scripts' face of the window manager: start-up, opening and closing by
// id, the black-shop parameter, the return to the hub, showing or hiding an
// open window without closing it, the gold purchase window, panels that the scripts drive placed under
// a window's panel with their buttons' clicks and texts (engine buttons or
// window buttons), a level-up's skill
// choice (a survivor-style run's too), and the look and visibility of the on-screen stick.
#include <memory>
#include <string>

#include "battle/GameNode.h"
#include "framework/data/LanguageManager.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/startup/LuaClient.h"
#include "framework/startup/ScriptBindings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/script/LuaBinding.h"
#include "platform/script/LuaState.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "save/netwindows/NetWindows.h"
#include "ui/ScrollCircle.h"
#include "ui/StickLook.h"
#include "ui/mvc/Facade.h"
#include "ui/screens/BattleLevelUICtrl.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowMediator.h"
#include "ui/window/WindowProxies.h"
#include "ui/window/WindowUI.h"

namespace {

struct WindowUIScript {
  static void Init() { WindowUI::Init(); }
  static void ShowWindow(int32_t id) { WindowUI::ShowWindow(static_cast<WindowID>(id)); }
  static void CloseWindow(int32_t id) { WindowUI::CloseWindow(static_cast<WindowID>(id)); }
  static void ShowScriptedWindow(int32_t id) { WindowUI::ShowScriptedWindow(static_cast<WindowID>(id)); }
  static bool IsWindowOpened(int32_t id) { return WindowUI::IsWindowOpened(static_cast<WindowID>(id)); }
  static void setParamType(int32_t type) { WindowUI::setParamType(type); }
  static void ReOpenMain() { WindowUI::ReOpenMain(); }
  // Leaves the battle for a scene, as the pause window's Home does: under
  // the loading cover the run's windows close (the run is torn down), then
  // the scene loads.
  static void LeaveBattle(std::string scene) {
    WindowUI::LeaveBattleForMainScene(scene.c_str(), "WindowUI.LeaveBattle");
  }
  // The gold purchase window for `gold` missing gold, wanted for `buytype`.
  static void ShowGoldBuy(int32_t buytype, int64_t gold) { WindowUI::ShowGoldBuy(buytype, gold, nullptr); }
  static void ShowMask(bool show) { WindowUI::ShowMask(show); }
  // The maintenance notice until `endTime` (date-time ticks), shown by the
  // network windows that draw it.
  static void ShowServerAssert(int64_t endTime) { Zek::Net::NetWindows::ShowServerAssert(endTime); }
  // The skill choice of one level-up, as the battle HUD opens it: the hero
  // plays its level-up, and the choice window (which reads its kind from the
  // proxy) opens after the same delay while the battle still runs.
  // Shows or hides the registered window mediator of that name; false when
  // there is none.
  static bool WindowShowUI(std::string mediatorName, bool show) {
    auto window = std::dynamic_pointer_cast<WindowMediator>(Facade::Instance()->RetrieveMediator(mediatorName));
    if (!window) return false;
    window->WindowShowUI(show);
    return true;
  }
  // Places the panel template `path` (below the UI panel folder, "BattleUI/
  // BattleLevelPanel") under the panel of the open window mediator of that
  // name, once: a later call shows the panel already placed. False when the
  // window has no panel or the template is missing.
  static bool LoadPanel(std::string mediatorName, std::string path) {
    auto window = std::dynamic_pointer_cast<WindowMediator>(Facade::Instance()->RetrieveMediator(mediatorName));
    engine::GameObject* panel = window ? window->Panel() : nullptr;
    if (panel == nullptr) return false;
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (engine::Transform* placed = panel->transform()->Find(name)) {
      placed->gameObject()->SetActive(true);
      return true;
    }
    auto source = ResourceManager1::Load<engine::ObjectTemplate>("UIPanel/" + path);
    if (!source) return false;
    engine::Ref<engine::GameObject> made = engine::Instantiate(source, panel->transform());
    if (!made) return false;
    made->SetName(name);
    made->transform()->SetLocalPosition({0, 0, 0});
    made->transform()->SetLocalScale({1, 1, 1});
    return true;
  }
  // Makes a click on the button at `path` below the panel of the open
  // window mediator of that name run `handler` (in place of what it ran
  // before). False when there is no such button.
  static bool SetButtonClick(std::string mediatorName, std::string path, engine::LuaRef handler) {
    auto window = std::dynamic_pointer_cast<WindowMediator>(Facade::Instance()->RetrieveMediator(mediatorName));
    engine::GameObject* panel = window ? window->Panel() : nullptr;
    engine::Transform* at = panel != nullptr ? panel->transform()->Find(path) : nullptr;
    if (!handler.isFunction() || at == nullptr) return false;
    auto run = [handler] {
      if (engine::LuaState* state = LuaClient::GetMainState()) state->Call<void>(handler);
    };
    if (auto* windowButton = at->gameObject()->GetComponent<ButtonCtrl>()) {
      windowButton->onClick = run;
      return true;
    }
    auto* button = at->gameObject()->GetComponent<engine::Button>();
    if (button == nullptr) return false;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(run);
    return true;
  }
  // The window button at `path` below the panel of the open window mediator
  // of that name; nil when there is none.
  static ButtonCtrl* GetButtonCtrl(std::string mediatorName, std::string path) {
    auto window = std::dynamic_pointer_cast<WindowMediator>(Facade::Instance()->RetrieveMediator(mediatorName));
    engine::GameObject* panel = window ? window->Panel() : nullptr;
    engine::Transform* at = panel != nullptr ? panel->transform()->Find(path) : nullptr;
    return at != nullptr ? at->gameObject()->GetComponent<ButtonCtrl>() : nullptr;
  }
  // Shows the language text `tid` on the text at `path` below the panel of
  // the open window mediator of that name. False when there is no such text.
  static bool SetLanguageText(std::string mediatorName, std::string path, std::string tid) {
    auto window = std::dynamic_pointer_cast<WindowMediator>(Facade::Instance()->RetrieveMediator(mediatorName));
    engine::GameObject* panel = window ? window->Panel() : nullptr;
    engine::Transform* at = panel != nullptr ? panel->transform()->Find(path) : nullptr;
    auto* text = at != nullptr ? at->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (text == nullptr) return false;
    text->SetText(LanguageManager::Instance().GetLanguageByTID(tid));
    return true;
  }
  // A level-up's skill choice for a HUD that the scripts drive, as the
  // compiled HUD opens it.
  static void OpenLevelUpChoice() {
    static engine::SequencePtr pending;
    BattleLevelUICtrl::OpenLevelUpChoice(pending);
  }
  // The skill choice of a survivor-style run, which the scripts open for
  // each choice its level-ups and its dungeon ask for.
  static void OpenSurvivorSkillChoice() {
    static engine::SequencePtr pending;
    BattleLevelUICtrl::OpenSurvivorSkillChoice(pending);
  }
  // Gives every stick of the scene its drawn base and knob; false when the
  // scene has none.
  static bool DrawStick() {
    bool any = false;
    for (ScrollCircle* stick : engine::FindObjectsOfType<ScrollCircle>()) {
      StickLook::Draw(*stick);
      any = true;
    }
    return any;
  }
  // Shows or hides the stick area of the battle screen (its input with it).
  static void ShowStick(bool show) {
    if (engine::GameObject* joy = GameNode::m_Joy()) joy->SetActive(show);
  }
};

// The window manager's start, its parameter, the hub's reopening, the
// maintenance notice, the gold purchase window, opening and closing by id, and showing or hiding an
// open window's mediator without removing it.
const bool kWindowFace = ScriptBindings::Face("WindowUI", R"(
  Init setParamType ReOpenMain ShowServerAssert ShowGoldBuy ShowWindow ShowScriptedWindow CloseWindow IsWindowOpened WindowShowUI
)");

const bool kWindowBindings = ScriptBindings::Add("WindowUI", [] {
  engine::LuaBinding::Class<WindowUIScript>("WindowUI")
      .Static("Init", &WindowUIScript::Init)
      .Static("ShowWindow", &WindowUIScript::ShowWindow)
      .Static("ShowServerAssert", &WindowUIScript::ShowServerAssert)
      .Static("CloseWindow", &WindowUIScript::CloseWindow)
      .Static("ShowScriptedWindow", &WindowUIScript::ShowScriptedWindow)
      .Static("IsWindowOpened", &WindowUIScript::IsWindowOpened)
      .Static("setParamType", &WindowUIScript::setParamType)
      .Static("ReOpenMain", &WindowUIScript::ReOpenMain)
      .Static("LeaveBattle", &WindowUIScript::LeaveBattle)
      .Static("ShowGoldBuy", &WindowUIScript::ShowGoldBuy)
      .Static("ShowMask", &WindowUIScript::ShowMask)
      .Static("WindowShowUI", &WindowUIScript::WindowShowUI)
      .Static("LoadPanel", &WindowUIScript::LoadPanel)
      .Static("SetButtonClick", &WindowUIScript::SetButtonClick)
      .Static("GetButtonCtrl", &WindowUIScript::GetButtonCtrl)
      .Static("SetLanguageText", &WindowUIScript::SetLanguageText)
      .Static("OpenLevelUpChoice", &WindowUIScript::OpenLevelUpChoice)
      .Static("OpenSurvivorSkillChoice", &WindowUIScript::OpenSurvivorSkillChoice)
      .Static("DrawStick", &WindowUIScript::DrawStick)
      .Static("ShowStick", &WindowUIScript::ShowStick);
});

}  // namespace
