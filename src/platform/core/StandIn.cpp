#include "platform/core/StandIn.h"

#include "platform/core/ResetRegistry.h"

namespace engine {
namespace {

// Node-based: a slot's address stays put while others are added.
std::map<std::string, StandIns::Slot>& Table() {
  static auto* slots = new std::map<std::string, StandIns::Slot>;  // used from static initialisers
  return *slots;
}

const ResetRegistry::Entry kStandInReset("StandIns", &StandIns::Clear);

}  // namespace

StandIns::Slot& StandIns::SlotOf(const char* name) { return Table()[name]; }

std::map<std::string, int> StandIns::Counts() {
  std::map<std::string, int> out;
  for (const auto& [name, slot] : Table())
    if (int n = slot.calls.load(std::memory_order_relaxed); n > 0) out.emplace(name, n);
  return out;
}

std::map<std::string, int> StandIns::Held() {
  std::map<std::string, int> out;
  for (const auto& [name, slot] : Table())
    if (int n = slot.held.load(std::memory_order_relaxed); n > 0) out.emplace(name, n);
  return out;
}

// Only the calls: what is held is a fact of the hooks, not of a run.
void StandIns::Clear() {
  for (auto& [name, slot] : Table()) slot.calls.store(0, std::memory_order_relaxed);
}

}  // namespace engine
