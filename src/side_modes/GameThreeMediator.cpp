// The cup game window's set-up, pause and texts.
#include "side_modes/GameThreeMediator.h"

#include "battle/GameLogic.h"
#include "framework/data/LanguageManager.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "ui/window/WindowID.h"
#include "ui/window/WindowUI.h"

void GameThreeMediator::OnRegisterOnce() {
  // 2. Set-up, once the panel is built: three tries, and the first starts.
  engine::GameObject* panel = Panel();
  if (panel == nullptr) return;
  if (engine::Transform* title = panel->transform()->Find("Title/Text_Content"))
    textcontent = engine::Ref<engine::Text>(title->gameObject()->GetComponent<engine::Text>());
  ctrl = engine::Ref<GameThreeUICtrl>(panel->GetComponent<GameThreeUICtrl>());
  GameThreeUICtrl* c = ctrl.Get();
  if (c == nullptr) return;
  c->SetCount(count);
  c->SetEndCallback([] { WindowUI::CloseWindow(WindowID::WindowID_GameThree); });
  c->DoAction();
  setUpNow_ = true;
}

void GameThreeMediator::OnRegisterEvery() {
  // 3. The battle stays paused while the game is open.
  GameLogic::SetPause(true);
  // The cached panel shown again starts a new game of three tries, so the
  // window always has its way out.
  if (!setUpNow_) {
    if (GameThreeUICtrl* c = ctrl.Get()) {
      c->RemoveAction();
      c->ButtonEnable(false);
      c->CupRotatePlay(false);
      c->SetCount(count);
      c->SetEndCallback([] { WindowUI::CloseWindow(WindowID::WindowID_GameThree); });
      c->DoAction();
    }
  }
  setUpNow_ = false;
}

void GameThreeMediator::OnRemoveAfter() {
  // A window closed in the middle of a try leaves no queued step (nor the
  // input mask) behind.
  if (GameThreeUICtrl* c = ctrl.Get()) c->RemoveAction();
  GameLogic::SetPause(false);
}

void GameThreeMediator::OnLanguageChange() {
  // 5. The title.
  if (engine::Text* t = textcontent.Get()) t->SetText(LanguageManager::Instance().GetLanguageByTID("猜一猜", {}));
}

UI_REGISTER_MEDIATOR(GameThreeMediator)
