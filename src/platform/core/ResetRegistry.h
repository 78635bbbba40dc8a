// ResetRegistry: the functions that put process-wide state back to its
// defaults when the engine resets (the links between layers, and any other
// seam above the engine). Engine::Reset runs them, once every object is gone
// and the systems had OnReset, in the order of their names.
#pragma once

#include <functional>
#include <string>

namespace engine {

class ResetRegistry {
 public:
  // Adds `reset` under `name`; the same name again replaces its function.
  static void Add(const std::string& name, std::function<void()> reset);
  // Runs every function, in the order of their names.
  static void RunAll();

  // Adds a function from a static initialiser:
  //   const engine::ResetRegistry::Entry kReset("NetSaveLink", &NetSaveLink::Reset);
  struct Entry {
    Entry(const char* name, std::function<void()> reset) { Add(name, std::move(reset)); }
  };
};

}  // namespace engine
