#include "tables/TableReport.h"

#include "framework/links/SdkManager.h"
#include "platform/core/ResetRegistry.h"

namespace TableTool {

namespace {

TableReport::Hooks MakeDefaults() {
  TableReport::Hooks h;
  h.Bugly_Report = [](const std::string& name, const std::string& message, const std::string& stack) {
    Zek::link::SdkManager::Bugly_Report(name, message, stack);
  };
  h.ReportBug = [](const std::string& name, const std::string& message, bool force) {
    if (force) TableReport::Get().ErrorCallback(name, message);
  };
  h.ErrorCallback = [](const std::string&, const std::string&) {};
  return h;
}

const engine::ResetRegistry::Entry kReset("TableReport", &TableReport::Reset);

}  // namespace

TableReport::Hooks& TableReport::Get() {
  static Hooks hooks = MakeDefaults();
  return hooks;
}

void TableReport::Reset() { Get() = MakeDefaults(); }

}  // namespace TableTool
