#include "battle/links/ServiceLink.h"

#include "platform/core/ResetRegistry.h"

namespace {
ServiceLink::Hooks Defaults() {
  ServiceLink::Hooks h;
  h.dotLogStrMsg = [](int, const std::string&) {};
  h.dotLogJsonMsg = [](int, const std::string&, bool) {};
  h.Vibrate = [] {};
  h.SetCrashReportMeta = [](const std::string&, const std::string&) {};
  h.ShowWebView = [](const std::string&) {};
  h.OpenBrowser = [](const std::string&) {};
  h.RequestStoreReview = [] {};
  return h;
}
const engine::ResetRegistry::Entry kReset("battle.ServiceLink", &ServiceLink::Reset);
}  // namespace

ServiceLink::Hooks& ServiceLink::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void ServiceLink::Reset() { Get() = Defaults(); }
