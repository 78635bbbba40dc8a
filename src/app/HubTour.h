// HubTour: the headless tour of the hub (`roomfall --start hub --hub-tour`)
// that opens every window a player can open from the hub. Once the hub is
// up, it taps each button of the open windows that a player could tap
// (shown, enabled, with a click), one at a time, in the order of the
// windows' object trees, as the player's tap would run it; whatever
// windows a tap opens it goes through the same way, then closes them again,
// until every button it found was tapped once. The buttons that leave the
// hub for a run are left, and so are the ones that close their window,
// until the rest of the window was gone through. Last, it starts the
// chosen chapter with the hub's start button, pauses the run with the
// battle screen's pause button, goes through the pause window the same
// way (its question whether to go home answered "no"), then pauses again
// and goes home through it, and goes through what the hub shows then.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ui/window/WindowID.h"

namespace app {

class HubTour {
 public:
  // Frames the hub is left alone once it is up (its opening animations).
  static constexpr int32_t kSettleFrames = 120;
  // Frames a tap is given to open what it opens (a reveal, a fly-in).
  static constexpr int32_t kLookFrames = 90;
  // How many windows deep the tour follows what taps open.
  static constexpr std::size_t kMaxDepth = 6;
  // A tour that taps more than this many buttons ends there.
  static constexpr int32_t kMaxTaps = 2000;
  // Frames the run is given to come up and start before it is paused, and
  // the way home to bring the hub back.
  static constexpr int32_t kRunFrames = 1200;

  // After each frame of the engine while the tour plays.
  void AfterFrame();
  // Whether the tour went through every button it found.
  bool Over() const { return over_; }
  // The windows the tour saw open, and the taps it made.
  const std::set<WindowID>& Seen() const { return seen_; }
  int32_t Taps() const { return taps_; }

 private:
  // A button by its window and its path below the window's panel.
  struct Key {
    WindowID window = WindowID::WindowID_Invaild;
    std::string path;
    bool operator<(const Key& other) const {
      return window != other.window ? window < other.window : path < other.path;
    }
  };
  // The windows one tap opened with their buttons, and the windows that
  // were open before it (what closing the level leaves open).
  struct Level {
    std::vector<WindowID> windows;
    std::vector<WindowID> before;
    std::vector<Key> buttons;
    std::size_t next = 0;
  };

  // Where the tour is: the hub's windows; on the way into the run; the
  // pause window; on the way home; the hub as the run left it.
  enum class Phase { eHub, eToRun, eRun, eToHub, eBackHome };

  void Start();
  void Step();
  // The level of the open windows' buttons not met before.
  void PushOpenWindows();
  // At the end of a phase's windows: starts the next phase, or ends.
  void NextPhase();
  // The frames on the way into the run and home again.
  void StepToRun();
  void StepToHub();
  // The first button of `window` whose path ends with `end`.
  static bool FindButton(WindowID window, std::string_view end, Key& out);
  // The buttons of `windows` not met before, the closing ones last.
  std::vector<Key> Buttons(const std::vector<WindowID>& windows);
  // Adds the buttons a tap brought up in the level's own windows (a page
  // turned, a tab chosen): the new ones next, the closing ones last.
  void AddShown(Level& level);
  // Taps the button a key names when a player could; false otherwise.
  bool Tap(const Key& key);
  // Every window open now.
  static std::vector<WindowID> OpenWindows();
  // Closes every window that was not open before the level, last first.
  void Close(const Level& level);

  std::vector<Level> levels_;
  std::set<Key> met_;
  std::set<WindowID> seen_;
  std::vector<WindowID> before_;  // open before the last tap
  Phase phase_ = Phase::eHub;
  std::vector<Key> wayHome_;  // the taps that leave the run for the hub
  int32_t phaseFrames_ = 0;
  bool started_ = false;
  bool over_ = false;
  bool tapped_ = false;
  int32_t wait_ = 0;
  int32_t hubFrames_ = 0;
  int32_t taps_ = 0;
};

}  // namespace app
