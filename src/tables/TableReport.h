// The reporting calls that table loads and table queries make, standing in
// for the platform services' reporting hub until it exists: Bugly_Report
// writes one error log line; ReportBug reaches the scripts' error callback
// only when forced. The hub replaces either through its setter.
#pragma once

#include <functional>
#include <string>

namespace TableTool {

class TableReport {
 public:
  using BuglyHook = std::function<void(const std::string& name, const std::string& message, const std::string& stack)>;
  using BugHook = std::function<void(const std::string& name, const std::string& message, bool force)>;
  using ErrorCallback = std::function<void(const std::string& name, const std::string& message)>;

  // Writes "ErrName:" + name + " Msg:" + message (+ " StackTrace:" + stack).
  static void Bugly_Report(const std::string& name, const std::string& message, const std::string& stack);
  // Hands name and message to the scripts' error callback when force is set
  // and a callback is registered; otherwise silent.
  static void ReportBug(const std::string& name, const std::string& message, bool force);

  static void SetBuglyHook(BuglyHook hook);
  static void SetBugHook(BugHook hook);
  static void SetErrorCallback(ErrorCallback callback);
};

}  // namespace TableTool
