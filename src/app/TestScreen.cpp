#include "app/TestScreen.h"

#include <any>

#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/Log.h"
#include "ui/mvc/Facade.h"
#include "ui/window/WindowUI.h"

namespace app {

TestScreen::TestScreen() : screen_(PlayerPrefsEncrypt::GetString(kPreference, "")) {}

void TestScreen::AfterFrame() {
  if (screen_.empty() || done_) return;
  GameManager* game = GameLogic::Game();
  const bool inBattle = game != nullptr && game->GetGameState() == GameManager::GameState::eGaming &&
                        GameLogic::Self() != nullptr && WindowUI::IsWindowOpened(WindowID::WindowID_Battle);
  if (!inBattle || ++framesInBattle_ < kDelayFrames) return;
  done_ = true;
  engine::Log::Info("TestScreen: " + screen_);
  if (screen_ == "ChooseSkill") {
    // The notification of a level-up, on which the HUD opens the choice.
    Facade::Instance()->SendNotification("BATTLE_LEVEL_UP", std::any{});
  } else if (screen_ == "GameOver") {
    Facade::Instance()->SendNotification("BATTLE_GAMEOVER", std::any{});
  } else {
    engine::Log::Warning("TestScreen: unknown screen '" + screen_ + "'");
  }
}

}  // namespace app
