// The reporting calls that table loads and table queries make, a link to the
// platform services' reporting hub: Bugly_Report goes to the services' error
// report (an error log line until they install); ReportBug reaches the
// scripts' error callback only when forced. The hub replaces the hooks.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace TableTool {

class TableReport {
 public:
  struct Hooks {
    // An error report: name, message and the stack text (may be empty). The
    // default is the services' report, "ErrName:" + name + " Msg:" + message
    // (+ " StackTrace:" + stack) as an error line until they install.
    std::function<void(const std::string& name, const std::string& message, const std::string& stack)> Bugly_Report;
    // A bug report; the default hands name and message to ErrorCallback when
    // force is set and stays silent otherwise.
    std::function<void(const std::string& name, const std::string& message, bool force)> ReportBug;
    // The scripts' error callback; does nothing until the scripts register.
    std::function<void(const std::string& name, const std::string& message)> ErrorCallback;
  };
  // The hooks in use, holding the defaults until replaced.
  static Hooks& Get();
  // Back to the defaults; the load failures are forgotten.
  static void Reset();

  // A table that did not load whole: its resource path and the first cause.
  struct LoadFailure {
    std::string file;
    std::string cause;
  };
  // Notes a failed load; a file already noted keeps its first cause.
  static void AddLoadFailure(const std::string& file, const std::string& cause);
  // The failed loads since the last reset, in the order they first failed.
  static std::vector<LoadFailure> LoadFailures();
  // One line naming every failed table and its cause ("2 tables failed to
  // load: <file> (<cause>); <file> (<cause>)"), or empty when none failed.
  static std::string LoadFailureSummary();

  static void Bugly_Report(const std::string& name, const std::string& message, const std::string& stack) {
    Get().Bugly_Report(name, message, stack);
  }
  static void ReportBug(const std::string& name, const std::string& message, bool force) {
    Get().ReportBug(name, message, force);
  }
};

}  // namespace TableTool
