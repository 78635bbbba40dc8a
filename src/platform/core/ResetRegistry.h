// ResetRegistry: the functions that put process-wide state back to its
// defaults when the engine resets (the links between layers, and any other
// seam above the engine), then the application's install step. Engine::Reset
// runs them once every object is gone and the systems had OnReset. Each reset
// restores only its own defaults, so their order never matters; whatever one
// part fills into another's state is filled by the install step alone.
#pragma once

#include <functional>
#include <string>

namespace engine {

class ResetRegistry {
 public:
  // Adds `reset` under `name`; the same name again replaces its function.
  static void Add(const std::string& name, std::function<void()> reset);
  // Runs every reset function, then the install step.
  static void RunAll();
  // The application's install step (none by default): it fills the state
  // that the resets have just put back to its defaults.
  static void SetInstall(std::function<void()> install);

  // Adds a function from a static initialiser:
  //   const engine::ResetRegistry::Entry kReset("NetSaveLink", &NetSaveLink::Reset);
  struct Entry {
    Entry(const char* name, std::function<void()> reset) { Add(name, std::move(reset)); }
  };
};

}  // namespace engine
