/*
 * Supplies the default reporting hooks. Bugly_Report ends as one engine error line, while a forced
 * ReportBug passes on to ErrorCallback, which does nothing until it is replaced.
 */
#include "framework/links/SdkManagerLink.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/StandIn.h"

namespace Zek::link {
namespace {

void LogReport(std::string_view name, std::string_view message, std::string_view stack) {
  // Joined into one string first, so name, message and stack reach the log in a single call.
  std::string line;
  line.reserve(name.size() + message.size() + stack.size() + 24);
  line.append("ErrName:").append(name).append(" Msg:").append(message);
  if (!stack.empty()) line.append(" StackTrace:").append(stack);
  engine::Log::Error(line);
}

SdkManagerLink::Hooks MakeSdkManagerLinkDefaults() {
  SdkManagerLink::Hooks h;
  h.Bugly_Report = engine::StandIn("framework/links/SdkManagerLink.h:Bugly_Report", LogReport);
  h.ReportBug = engine::StandIn("framework/links/SdkManagerLink.h:ReportBug",
                                [](std::string_view name, std::string_view message, bool force) {
                                  // Looked up when the report is made, not when the hook is built,
                                  // so an ErrorCallback installed later still receives it.
                                  if (force) SdkManagerLink::Get().ErrorCallback(name, message);
                                });
  h.ErrorCallback =
      engine::StandIn("framework/links/SdkManagerLink.h:ErrorCallback", [](std::string_view, std::string_view) {});
  return h;
}

const engine::ResetRegistry::Entry kSdkManagerLinkReset("SdkManagerLink", &SdkManagerLink::Reset);

}  // namespace

SdkManagerLink::Hooks& SdkManagerLink::Get() {
  static Hooks hooks = MakeSdkManagerLinkDefaults();
  return hooks;
}

// Also drops a registered ErrorCallback, so it has to be set again after a reset.
void SdkManagerLink::Reset() { Get() = MakeSdkManagerLinkDefaults(); }

}  // namespace Zek::link
