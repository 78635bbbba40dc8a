#include "battle/GameManager.h"

#include "battle/links/BattleEntityLink.h"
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
  if (CameraControlM::Instance) CameraControlM::Instance->CameraPositionZero();
  WindowUI::GameOver();
}

std::string GameManager::ShowJoyText(bool show) {
  return "{" + Zek::Util::Utils::FormatString("\"funcid\":3,\"show\": {0}", show ? "true" : "false") + "}";
}

void GameManager::ShowJoy(bool show) { LuaClient::loadLuaFunc(ShowJoyText(show)); }

void GameManager::RemoveJoy() { LuaClient::loadLuaFunc("{\"funcid\":4}"); }

void GameManager::JoyEnable(bool enable) {
  engine::GameObject* hero = BattleEntityLink::Get().Self();
  if (hero == nullptr) return;
  BattleEntityLink::Get().SetJoyEvents(hero, enable);
  ShowJoy(enable);
}
