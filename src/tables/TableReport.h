// The reporting calls that table loads and table queries make, which go to
// the platform services' reporting entry points (SdkManager), and the list
// of the tables that did not load whole, which the game names at start.
#pragma once

#include <string>
#include <vector>

#include "framework/links/SdkManager.h"

namespace TableTool {

class TableReport {
 public:
  // Forgets the load failures.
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
    Zek::link::SdkManager::Bugly_Report(name, message, stack);
  }
  static void ReportBug(const std::string& name, const std::string& message, bool force) {
    Zek::link::SdkManager::ReportBug(name, message, force);
  }
};

}  // namespace TableTool
