// The running release's mode manager, looked up for the entities that follow
// its room events.
#pragma once

class ReleaseModeManager;

struct EntityRunMode {
  // The mode manager of the running release, or null between runs.
  static ReleaseModeManager* Get();
};
