/*
 * Passes changes of the game state to the window system and switches the hero's stick control.
 * Messages to the scripts are small JSON texts handed to LuaClient, told apart by their funcid.
 * JoyEnable finds the hero through GameLogic::Self, updates its controllers first and then has the
 * stick shown or hidden.
 */
#include "battle/GameManager.h"

#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "entity_view/MoveControl.h"
#include "framework/startup/LuaClient.h"
#include "framework/util/Utils.h"
#include "maps/CameraControlM.h"
#include "ui/window/WindowUI.h"

void GameManager::SetGameState(GameState state) {
  gameState = state;
  if (state == GameState::eGaming)
    WindowUI::GameBegin();
  else if (state == GameState::eMain)
    WindowUI::GameOver();
}

void GameManager::EndGame() {
  // Neither gameState nor roomState changes here; a caller that needs them changed must set them
  // itself.
  if (CameraControlM::Instance) CameraControlM::Instance->CameraPositionZero();
  WindowUI::GameOver();
}

std::string GameManager::ShowJoyText(bool show) {
  // The outer braces are added outside the format string, where braces mark placeholders such as
  // {0}.
  return "{" + Zek::Util::Utils::FormatString("\"funcid\":3,\"show\": {0}", show ? "true" : "false") + "}";
}

void GameManager::ShowJoy(bool show) { LuaClient::loadLuaFunc(ShowJoyText(show)); }

void GameManager::RemoveJoy() { LuaClient::loadLuaFunc("{\"funcid\":4}"); }

void GameManager::JoyEnable(bool enable) {
  engine::GameObject* self = GameLogic::Self();
  EntityBase* hero = self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
  if (hero == nullptr) return;
  // The hero's controllers join or leave the on-screen stick; leaving ends a
  // move in progress as a release of the stick would.
  auto* move = dynamic_cast<MoveControl*>(hero->m_MoveCtrl.get());
  // The cast gives null for a controller of another kind, so each one is checked separately.
  auto* aim = dynamic_cast<AttackControl*>(hero->m_AttackCtrl.get());
  if (enable) {
    if (move != nullptr) move->RegisterJoyEvent();
    if (aim != nullptr) aim->RegisterJoyEvent();
  } else {
    if (move != nullptr) {
      move->RemoveJoyEvent();
      move->OnMoveEnd();
    }
    if (aim != nullptr) {
      aim->RemoveJoyEvent();
      aim->OnMoveEnd();
    }
  }
  ShowJoy(enable);
}
