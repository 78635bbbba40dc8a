// What the framework's table readers ask of the run in progress: the current
// room with its map attributes and the room's sprite style. The battle flow
// fills the hooks when it installs; until then there is no room (id 0) and
// no style (the default "0101").
#pragma once

#include <functional>
#include <string>

#include "framework/data/MapGoodData.h"

namespace Zek::link {

class RunLink {
 public:
  struct Hooks {
    // The run's current room, as the battle flow reports it.
    std::function<MapGoodData::RunMap()> CurrentRunMap;
    // The style text of the current room while a run is set up; empty
    // otherwise.
    std::function<std::string()> RunStyle;
  };
  // The hooks in use, holding the defaults until replaced.
  static Hooks& Get();
  // Back to the defaults.
  static void Reset();
};

}  // namespace Zek::link
