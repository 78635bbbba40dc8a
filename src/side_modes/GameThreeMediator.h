// The cup game window (13, "猜一猜"): three tries at finding the ball under
// three shuffled cups, counted down on its label; after the third pick it
// closes itself. A pick is only logged: the game grants nothing. It holds the
// battle paused while open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/widgets/Text.h"
#include "side_modes/GameThreeUICtrl.h"
#include "ui/window/WindowMediator.h"

class GameThreeMediator : public WindowMediator {
 public:
  static constexpr int32_t kTries = 3;
  GameThreeMediator() : WindowMediator("GameThreeUIPanel") {}

  int32_t count = kTries;
  // Shared by every instance: the panel's controller and its title.
  static inline engine::Ref<GameThreeUICtrl> ctrl;
  static inline engine::Ref<engine::Text> textcontent;

 protected:
  std::vector<std::string> OnListNotificationInterests() override { return {}; }
  void OnRegisterOnce() override;
  void OnRegisterEvery() override;
  void OnRemoveAfter() override;
  void OnLanguageChange() override;
  void OnHandleNotification(const Notification&) override {}

 private:
  // Set by the panel's setup, so that the opening that built the panel does
  // not start a second game.
  bool setUpNow_ = false;
};
