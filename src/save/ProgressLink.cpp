#include "save/ProgressLink.h"

#include "platform/core/ResetRegistry.h"

namespace {
const engine::ResetRegistry::Entry kProgressLinkReset("ProgressLink", &ProgressLink::Reset);
}  // namespace

ProgressLink::Hooks& ProgressLink::Get() {
  static Hooks hooks;
  return hooks;
}

void ProgressLink::Reset() { Get() = Hooks{}; }
