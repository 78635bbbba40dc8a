// The application shell: prepares the data folder and the content root,
// opens the desktop window (or runs headless), drives the engine's frame loop
// and closes everything cleanly.
#pragma once

#include <cstdint>
#include <memory>

#include "app/AppOptions.h"
#include "app/AutoPilotRun.h"
#include "app/DataFolderLock.h"
#include "app/HubTour.h"
#include "app/KeyScript.h"
#include "app/TestScreen.h"

namespace engine {
class Window;
}

namespace app {

class GameApp {
 public:
  explicit GameApp(AppOptions options);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Runs until the window closes, --frames is reached or a stop signal
  // arrives. Returns the process exit code.
  int Run();

  // The headless game without its frame loop, for tools that step it
  // themselves (the benchmarks): StartHeadless prepares and starts it as Run
  // does (false when the data folder cannot be used), StepHeadless runs one
  // fixed frame, Stop ends it as Run does and answers the exit code.
  bool StartHeadless();
  void StepHeadless();
  int Stop();
  const AutoPilotRun* Watcher() const { return run_.get(); }

 private:
  bool Prepare();
  // The game's start-up, or the demo scene asked for on the command line.
  void StartContent();
  // Picks the chapter of --mode or --chapter for this run and later ones.
  void ChooseChapter(int32_t chapter);
  void RunHeadless();
  void RunWindowed();
  bool ShouldStop() const;
  // Whether a headless run has something to play, and so an end: the
  // auto-pilot, the hub tour, a frame count or a key script.
  bool PlaysHeadless() const;
  // The desktop game's keys beyond the stick's: Escape and the pause window.
  void HandleKeys();
  // After each frame: once the main scene's launcher has started (the main
  // script has run), start-up is over and ReportStartup runs.
  void AfterFrame();
  // Says once, in one line, which tables failed to load during start-up.
  void ReportStartup();
  // A headless run that has ended leaves its battle as the game over's
  // button does: the run's windows close and the run is torn down, before
  // the process ends. A run stopped before its end keeps its snapshot.
  void LeaveEndedRun();
  void Finish();

  AppOptions options_;
  // Held from the start to the end of the run (released last).
  DataFolderLock folderLock_;
  std::unique_ptr<engine::Window> window_;
  // The chapter run's watcher (the game, not a demo).
  std::unique_ptr<AutoPilotRun> run_;
  KeyScript keys_;
  // A screen a window test asked for through its preference.
  std::unique_ptr<TestScreen> testScreen_;
  // The hub tour of --hub-tour.
  std::unique_ptr<HubTour> hubTour_;
  int64_t framesRun_ = 0;
  double simulatedSeconds_ = 0;
  int exitCode_ = 0;
  bool startupReported_ = false;
  // The content could not make a room (headless runs stop on it).
  bool contentFault_ = false;
  bool challengeReported_ = false;
  // --chapter named a chapter the content does not hold.
  bool chapterRefused_ = false;
};

}  // namespace app
