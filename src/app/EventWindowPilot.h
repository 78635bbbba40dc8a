// How the headless auto-pilot answers the windows a room's event figure
// opens, as a careful player would, by tapping the window's own buttons:
// the angel's skill (its heal when the hero is low or holds the skill), the
// demon's bargain while the hero can pay it without falling below half its
// HP and lacks the skill, a spin of each free wheel, the ball's cup in the
// cup game; the priced reward wheel, the ad wheel and the shops are left,
// taking nothing. Its choices read only the game's state.
#pragma once

#include <cstdint>

#include "ui/window/WindowID.h"

class ButtonCtrl;

namespace app {

class EventWindowPilot {
 public:
  // Below this share of its maximum HP the hero is low: the angel heals it
  // and the demon's price is refused.
  static constexpr float kLowHPShare = 0.5f;
  // Frames a window is looked at before each tap.
  static constexpr int32_t kLookFrames = 60;
  // Frames after which a window the pilot could not answer is closed as it
  // stands, so that no run waits forever on a paused battle.
  static constexpr int32_t kGiveUpFrames = 1800;

  // Whether a player's tap on `button` would reach its click: the button is
  // shown, enabled and has a click. Then the click runs, as the tap's would.
  static bool Tap(ButtonCtrl* button);

  // After each frame of the engine, while the pilot plays.
  void AfterFrame();

 private:
  // Each taps the button its window's answer needs now, if it can be tapped,
  // and tells whether it tapped; a wheel's window closes itself when the
  // wheel stops, the cup game after its last pick.
  bool Answer(WindowID id);
  bool AnswerAngel();
  bool AnswerDemon();
  bool AnswerLuckyWheel();
  bool AnswerFirstGoldWheel();
  bool AnswerCups();
  bool AnswerRewardWheel();
  bool AnswerAdWheel();

  // The window the pilot is answering, the frames it has been open and the
  // frames since it opened or the pilot last tapped it.
  WindowID open_ = WindowID::WindowID_Invaild;
  int32_t frames_ = 0;
  int32_t look_ = 0;
};

}  // namespace app
