// The two scenes of the start, built in code: build index 0 "StartScene"
// holds the start-up launcher, build index 1 "Main" the main launcher.
#pragma once

class StartupScenes {
 public:
  static constexpr int kStartScene = 0;
  static constexpr int kMainScene = 1;

  // Puts both scenes in the engine's build list (again: same indices). The
  // start must be the first scene registered; otherwise an error is logged
  // and false returned.
  static bool Register();
};
