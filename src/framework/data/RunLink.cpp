#include "framework/data/RunLink.h"

#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace Zek::link {
namespace {

RunLink::Hooks MakeDefaults() {
  RunLink::Hooks h;
  h.CurrentRunMap = engine::StandIn("framework/data/RunLink.h:CurrentRunMap", [] { return MapGoodData::RunMap{}; });
  h.RunStyle = engine::StandIn("framework/data/RunLink.h:RunStyle", [] { return std::string(); });
  return h;
}

const engine::ResetRegistry::Entry kReset("RunLink", &RunLink::Reset);

}  // namespace

RunLink::Hooks& RunLink::Get() {
  static Hooks hooks = MakeDefaults();
  return hooks;
}

void RunLink::Reset() { Get() = MakeDefaults(); }

}  // namespace Zek::link
