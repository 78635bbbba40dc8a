// Application: the running program's state and its events. Focus and pause
// changes come from the desktop driver (window events) and go to every
// enabled component's hooks and to the listeners. Quit asks to end: the quit
// hooks run at the end of the current frame (at once between frames) and the
// driver stops looping once quitRequested() is true.
#pragma once

#include "platform/core/Event.h"

namespace engine {

class Application {
 public:
  static bool isPlaying();
  static void Quit();
  // Safe to read from any thread (the save writer checks it).
  static bool quitRequested();
  static bool isFocused();
  static bool isPaused();

  // Called by the driver; a change dispatches OnApplicationFocus / Pause.
  static void SetFocus(bool focused);
  static void SetPaused(bool paused);

  static Event<bool>& focusChanged();
  static Event<bool>& pauseChanged();
  static Event<>& quitting();

 private:
  friend class Engine;
  // Runs the quit hooks once, if a quit was asked.
  static void DispatchQuitIfRequested();
  static void ResetState();
};

}  // namespace engine
