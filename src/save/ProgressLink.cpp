/*
 * Keeps the single set of hooks in use and the names already warned about, so a missing run record
 * is logged once per hook until Reset clears both.
 */
#include "save/ProgressLink.h"

#include <set>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"

namespace {
const engine::ResetRegistry::Entry kProgressLinkReset("ProgressLink", &ProgressLink::Reset);

std::set<std::string>& Reported() {
  static std::set<std::string> names;
  return names;
}
}  // namespace

ProgressLink::Hooks& ProgressLink::Get() {
  static Hooks hooks;
  return hooks;
}

void ProgressLink::Reset() {
  // Assigned in place, so references from Get() stay valid.
  Get() = Hooks{};
  Reported().clear();
}

void ProgressLink::NoRunRecord(const char* hook) {
  if (!Reported().insert(hook).second) return;
  engine::Log::Warning(std::string("ProgressLink: ") + hook + " asked before there is a run record; no chapter");
}
