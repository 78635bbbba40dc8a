/*
 * Keeps the reset functions in a map sorted by name, so RunAll goes through them in name order,
 * whatever order they were added in. Both stores are made on first use and never deleted, so
 * static initialisers can reach them before main.
 */
#include "platform/core/ResetRegistry.h"

#include <map>

#include "platform/core/Engine.h"

namespace engine {
namespace {

std::map<std::string, std::function<void()>>& Resets() {
  static auto* resets = new std::map<std::string, std::function<void()>>;  // filled from static initialisers
  return *resets;
}

std::function<void()>& Install() {
  static auto* install = new std::function<void()>;
  return *install;
}

}  // namespace

void ResetRegistry::SetInstall(std::function<void()> install) { Install() = std::move(install); }

void ResetRegistry::Add(const std::string& name, std::function<void()> reset) { Resets()[name] = std::move(reset); }

void ResetRegistry::RunAll() {
  for (auto& [name, reset] : Resets()) {
    // An empty function is skipped, because calling an empty std::function throws.
    if (reset) Engine::Instance().Guarded("ResetRegistry", [&fn = reset] { fn(); });
  }
  if (Install()) Engine::Instance().Guarded("ResetRegistry.Install", [] { Install()(); });
}

}  // namespace engine
