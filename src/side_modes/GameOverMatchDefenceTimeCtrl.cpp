/*
 * Shows how a match ended and leads the player out of the battle. OnInit finds the parts and ties
 * the close control to OnClickClose, so it has to run before OnOpen uses them. OnOpen hides that
 * control, writes the result from the battle data and starts a sequence that shows the control
 * after kCloseHintDelay. A tap then leaves for the main scene.
 */
#include "side_modes/GameOverMatchDefenceTimeCtrl.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "framework/links/SdkManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/res/ComponentTypes.h"
#include "platform/tween/Tweens.h"
#include "ui/screens/PopWindowUICtrl.h"
#include "ui/window/TapToCloseCtrl.h"
#include "ui/window/WindowUI.h"

void GameOverMatchDefenceTimeCtrl::OnInit() {
  // Looked up only while unset, so a control assigned beforehand is kept.
  if (mCloseCtrl == nullptr)
    if (engine::GameObject* c = PanelParts::ObjectAt(this, "mCloseCtrl"))
      mCloseCtrl = c->GetComponent<TapToCloseCtrl>();
  if (Text_Result == nullptr) Text_Result = PanelParts::TextAt(this, "Text_Result");
  if (mCloseCtrl != nullptr) mCloseCtrl->OnClose = [this] { OnClickClose(); };
}

void GameOverMatchDefenceTimeCtrl::OnOpen() {
  if (mCloseCtrl != nullptr) mCloseCtrl->Show(false);
  PanelParts::SetText(Text_Result, GameLogic::BattleData().Win() ? "You win!" : "You loss.");
  // The sequence may outlive the panel, so its callback goes through the Ref and does nothing once
  // the panel is gone.
  engine::Ref<GameOverMatchDefenceTimeCtrl> self(this);
  engine::SequencePtr seq = engine::Tweens::NewSequence();
  seq->AppendInterval(kCloseHintDelay).AppendCallback([self] {
    if (GameOverMatchDefenceTimeCtrl* c = self.Get(); c != nullptr && c->mCloseCtrl != nullptr)
      c->mCloseCtrl->Show(true);
  });
  seq->SetUpdate(true);
}

void GameOverMatchDefenceTimeCtrl::OnClickClose() {
  // Back to the hub through the main scene, whose script opens it: the hub
  // shown over the live battle would leave the battle's scene behind.
  WindowUI::LeaveBattleForMainScene(kMainScene, "GameOverMatchDefenceTime");
}

namespace {
const bool kGameOverMatchDefenceTimeCtrlRegistered = [] {
  engine::ComponentTypes::Register<GameOverMatchDefenceTimeCtrl>("GameOverMatchDefenceTimeCtrl")
      .Field("bInitSize", &MediatorCtrlBase::bInitSize);
  return true;
}();
}  // namespace
