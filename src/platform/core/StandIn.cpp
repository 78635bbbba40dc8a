#include "platform/core/StandIn.h"

#include "platform/core/ResetRegistry.h"

namespace engine {
namespace {

// Node-based: a counter's address stays put while others are added.
std::map<std::string, std::atomic<int>>& Table() {
  static auto* counts = new std::map<std::string, std::atomic<int>>;  // used from static initialisers
  return *counts;
}

const ResetRegistry::Entry kStandInReset("StandIns", &StandIns::Clear);

}  // namespace

std::atomic<int>& StandIns::Slot(const char* name) { return Table()[name]; }

std::map<std::string, int> StandIns::Counts() {
  std::map<std::string, int> out;
  for (const auto& [name, calls] : Table())
    if (int n = calls.load(std::memory_order_relaxed); n > 0) out.emplace(name, n);
  return out;
}

void StandIns::Clear() {
  for (auto& [name, calls] : Table()) calls.store(0, std::memory_order_relaxed);
}

}  // namespace engine
