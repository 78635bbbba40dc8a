// The game-over window's result panel of a match: "You win!" or "You
// loss.", and a second later the tap-to-close hint, which leaves for the hub
// under the loading screen.
#pragma once

#include "ui/screens/GameOverModuleMediator.h"

namespace engine {
class Text;
}
class TapToCloseCtrl;

class GameOverMatchDefenceTimeCtrl : public GameOverModeCtrlBase {
 public:
  static constexpr float kCloseHintDelay = 1.0f;
  static constexpr const char* kMainScene = "Main";

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override {}
  void OnLanguageChange() override {}
  void OnClickClose();

  TapToCloseCtrl* mCloseCtrl = nullptr;
  engine::Text* Text_Result = nullptr;
};
