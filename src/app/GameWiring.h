// The links that only the whole game can fill: the run snapshot's hooks
// whose answers live in subsystems above it. Each fill is one step of
// GameInstall's list.
#pragma once

namespace app {

class GameWiring {
 public:
  // The design tables read through the resource front end (the local
  // override, then a bundle, then the shipped file).
  static void TableFiles();
  // A resumed run: the hub's continue starts it, and it rebuilds its hero.
  static void RunSnapshot();
  // The survivor run state and the survivor chapter's waves: the run's
  // set-up and tear-down, picked-up gold, the monsters' wave and drop
  // counters, and the map builder's wave steps.
  static void SurvivorMode();
  // The screens between runs: the hub's gold gains fly into the currency
  // bar, and the drops wait the tuned pickup delay.
  static void MetaScreens();
};

}  // namespace app
