/*
 * Shows the rating prompt with play paused, then passes on to the game-over window whichever
 * button was pressed. OnRegisterEvery prepares each showing and OnRemoveAfter undoes it: the pause
 * and the enabled animators are set in the one and taken back in the other, so a change to either
 * needs its match. The widgets are held as Refs and looked up again once the title's Ref is empty.
 */
#include "services/windows/RateModuleMediator.h"

#include "battle/GameLogic.h"
#include "framework/data/LanguageManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/widgets/Text.h"
#include "screens/hub/HubParts.h"
#include "services/windows/RateUrlManager.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

namespace {
using hubparts::Part;

std::string RateModuleMediatorTid(std::string_view key) {
  return LanguageManager::Instance().GetLanguageByTID(key, {});
}

// A null root gives null, so a button missing from the panel leaves its label null too.
template <class T>
T* Below(engine::Component* root, const char* path) {
  return root != nullptr ? Part<T>(root->transform(), path) : nullptr;
}
}  // namespace

void RateModuleMediator::CloseRate() { WindowUI::CloseWindow(WindowID::WindowID_Rate); }

void RateModuleMediator::FindWidgets() {
  engine::GameObject* panel = Panel();
  if (panel == nullptr) return;
  engine::Transform* root = panel->transform();
  // Counts only the searches that found a panel to look in.
  ++lookups;
  Text_Title = engine::Ref<engine::Text>(Part<engine::Text>(root, "Middle/Text_Title"));
  Button_OK = engine::Ref<ButtonCtrl>(Part<ButtonCtrl>(root, "Middle/ok/Button_ok"));
  Button_Refuse = engine::Ref<ButtonCtrl>(Part<ButtonCtrl>(root, "Middle/cancel/Button_Cancel"));
  Text_OK = engine::Ref<engine::Text>(Below<engine::Text>(Button_OK.Get(), "fg/Text"));
  Text_Cancel = engine::Ref<engine::Text>(Below<engine::Text>(Button_Refuse.Get(), "fg/Text"));
  // The title's animator sits on the same object as its text, while the buttons' animators sit on
  // the buttons' parents.
  TitleAni = engine::Ref<engine::Animator>(Part<engine::Animator>(root, "Middle/Text_Title"));
  OKAni = engine::Ref<engine::Animator>(Part<engine::Animator>(root, "Middle/ok"));
  RefuseAni = engine::Ref<engine::Animator>(Part<engine::Animator>(root, "Middle/cancel"));
}

void RateModuleMediator::OnRegisterEvery() {
  // 1. The widgets of a panel made anew.
  if (!Text_Title) FindWidgets();
  // 2. Play frozen while the window is up; the buttons; the show.
  GameLogic::SetPause(true);
  // CloseRate is static, so the handlers hold no pointer to this mediator. The window is closed
  // before the app's page is opened.
  if (Button_OK)
    Button_OK->onClick = [] {
      CloseRate();
      RateUrlManager::OpenAppUrl();
    };
  if (Button_Refuse) Button_Refuse->onClick = [] { CloseRate(); };
  if (TitleAni) {
    // Enabled before Play, because OnRemoveAfter switched the animators off at the last closing.
    TitleAni->SetEnabled(true);
    TitleAni->Play("RateUITitleShow");
  }
  for (engine::Animator* a : {OKAni.Get(), RefuseAni.Get()}) {
    if (a == nullptr) continue;
    a->SetEnabled(true);
    a->Play("RateUIButtonShow");
  }
}

void RateModuleMediator::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(RateModuleMediatorTid("点赞标题"));
  if (Text_OK) Text_OK->SetText(RateModuleMediatorTid("去点赞"));
  if (Text_Cancel) Text_Cancel->SetText(RateModuleMediatorTid("点赞拒绝"));
}

void RateModuleMediator::OnRemoveAfter() {
  // 4. Animators off, the pause given back, then the game-over window.
  for (engine::Animator* a : {TitleAni.Get(), OKAni.Get(), RefuseAni.Get()})
    if (a != nullptr) a->SetEnabled(false);
  // Given back before the next window is asked for, so the game-over window does not open under
  // this pause.
  GameLogic::SetPause(false);
  WindowUI::ShowWindow(WindowID::WindowID_GameOver);
}

UI_REGISTER_MEDIATOR(RateModuleMediator)
