/*
 * Keeps the one set of run hooks, built with the defaults on the first Get and restored by Reset,
 * which is also registered with the reset registry.
 */
#include "framework/data/RunLink.h"

#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace Zek::link {
namespace {

RunLink::Hooks MakeRunLinkDefaults() {
  RunLink::Hooks h;
  h.CurrentRunMap = engine::StandIn("framework/data/RunLink.h:CurrentRunMap", [] { return MapGoodData::RunMap{}; });
  h.RunStyle = engine::StandIn("framework/data/RunLink.h:RunStyle", [] { return std::string(); });
  return h;
}

const engine::ResetRegistry::Entry kRunLinkReset("RunLink", &RunLink::Reset);

}  // namespace

RunLink::Hooks& RunLink::Get() {
  static Hooks hooks = MakeRunLinkDefaults();
  return hooks;
}

// Assigns into the same object, so references obtained from Get stay valid.
void RunLink::Reset() { Get() = MakeRunLinkDefaults(); }

}  // namespace Zek::link
