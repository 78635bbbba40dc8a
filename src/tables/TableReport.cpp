#include "tables/TableReport.h"

#include <utility>

#include "platform/core/Log.h"

namespace TableTool {

namespace {

struct ReportState {
  TableReport::BuglyHook bugly;
  TableReport::BugHook bug;
  TableReport::ErrorCallback errorCallback;
};

ReportState& State() {
  static ReportState state;
  return state;
}

}  // namespace

void TableReport::Bugly_Report(const std::string& name, const std::string& message, const std::string& stack) {
  if (State().bugly) {
    State().bugly(name, message, stack);
    return;
  }
  std::string line = "ErrName:" + name + " Msg:" + message;
  if (!stack.empty()) line += " StackTrace:" + stack;
  engine::Log::Error(line);
}

void TableReport::ReportBug(const std::string& name, const std::string& message, bool force) {
  if (State().bug) {
    State().bug(name, message, force);
    return;
  }
  if (force && State().errorCallback) State().errorCallback(name, message);
}

void TableReport::SetBuglyHook(BuglyHook hook) { State().bugly = std::move(hook); }
void TableReport::SetBugHook(BugHook hook) { State().bug = std::move(hook); }
void TableReport::SetErrorCallback(ErrorCallback callback) { State().errorCallback = std::move(callback); }

}  // namespace TableTool
