/*
 * Routes the battle's calls to platform services through one shared table of callables. Get()
 * fills it with defaults on first use and returns it by reference, so a service installs itself by
 * assigning members. Reset() replaces the whole table with new defaults, and the static registry
 * entry carries its address.
 */
#include "battle/links/ServiceLink.h"

#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace {
ServiceLink::Hooks ServiceLinkDefaults() {
  ServiceLink::Hooks h;
  h.dotLogStrMsg = engine::StandIn("battle/links/ServiceLink.h:dotLogStrMsg", [](int, const std::string&) {});
  h.dotLogJsonMsg = engine::StandIn("battle/links/ServiceLink.h:dotLogJsonMsg", [](int, const std::string&, bool) {});
  h.Vibrate = engine::StandIn("battle/links/ServiceLink.h:Vibrate", [] {});
  h.SetCrashReportMeta =
      engine::StandIn("battle/links/ServiceLink.h:SetCrashReportMeta", [](const std::string&, const std::string&) {});
  h.ShowWebView = engine::StandIn("battle/links/ServiceLink.h:ShowWebView", [](const std::string&) {});
  h.OpenBrowser = engine::StandIn("battle/links/ServiceLink.h:OpenBrowser", [](const std::string&) {});
  h.RequestStoreReview = engine::StandIn("battle/links/ServiceLink.h:RequestStoreReview", [] {});
  h.ReportLog = engine::StandIn("battle/links/ServiceLink.h:ReportLog", [](const std::string&, const std::string&) {});
  // The only default here that returns a value; 0 leaves a layout that subtracts the notch height
  // unchanged.
  h.GetFringeHeight = engine::StandIn("battle/links/ServiceLink.h:GetFringeHeight", [] { return 0.0f; });
  h.StartApplicationEvents = engine::StandIn("battle/links/ServiceLink.h:StartApplicationEvents", [] {});
  // ---- From the run flow's link ----
  h.EnterBattleCallBack = engine::StandIn("battle/links/ServiceLink.h:EnterBattleCallBack", [](int) {});
  // ---- From the hero's link ----
  h.send_deadlayer = engine::StandIn("battle/links/ServiceLink.h:send_deadlayer", [](int32_t) {});
  // ---- From the battle's windows ----
  h.send_event_game_start =
      engine::StandIn("battle/links/ServiceLink.h:send_event_game_start", [](int32_t, int32_t) {});
  // All eight arguments are int32_t, so swapped values still compile. The order in the header is
  // the only guide: the third is the end type and the eighth the new-best mark.
  h.send_event_game_end =
      engine::StandIn("battle/links/ServiceLink.h:send_event_game_end",
                      [](int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {});
  h.send_event_mysteries =
      engine::StandIn("battle/links/ServiceLink.h:send_event_mysteries", [](const std::string&) {});
  return h;
}
const engine::ResetRegistry::Entry kServiceLinkReset("battle.ServiceLink", &ServiceLink::Reset);
}  // namespace

ServiceLink::Hooks& ServiceLink::Get() {
  static Hooks hooks = ServiceLinkDefaults();
  return hooks;
}

void ServiceLink::Reset() { Get() = ServiceLinkDefaults(); }
