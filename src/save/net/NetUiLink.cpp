/*
 * Keeps one table of screen and service hooks, filled with defaults on first use and shared by
 * reference. A reset also resets the network windows, then overwrites the table in place, so
 * installed hooks are lost but references to the table stay valid.
 */
#include "save/net/NetUiLink.h"

#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"
#include "save/netwindows/NetWindows.h"

namespace Zek::Net {
namespace {

// Fills every member, so callers can call a hook without testing it.
NetUiLink::Hooks MakeDefaults() {
  NetUiLink::Hooks h;
  h.ShowTip =
      engine::StandIn("save/net/NetUiLink.h:ShowTip", [](int id) { engine::Log::Info("Tip " + std::to_string(id)); });
  h.ShowMask = engine::StandIn("save/net/NetUiLink.h:ShowMask", [](bool) {});
  h.ShowNetDoing = engine::StandIn("save/net/NetUiLink.h:ShowNetDoing", NetWindows::ShowNetDoing);
  h.SendEventHttp = engine::StandIn("save/net/NetUiLink.h:SendEventHttp",
                                    [](const std::string& step) { engine::Log::Info("event_http " + step); });
  h.DebugLog =
      engine::StandIn("save/net/NetUiLink.h:DebugLog", [](const std::string& line) { engine::Log::Info(line); });
  return h;
}

const engine::ResetRegistry::Entry kReset("NetUiLink", &NetUiLink::Reset);

}  // namespace

NetUiLink::Hooks& NetUiLink::Get() {
  static Hooks hooks = MakeDefaults();
  return hooks;
}

void NetUiLink::Reset() {
  NetWindows::Reset();
  Get() = MakeDefaults();
}

}  // namespace Zek::Net
