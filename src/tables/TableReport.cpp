/*
 * Collects the tables that failed to load in one list shared by the whole program. The public
 * functions that touch the list hold its mutex while they do so, and readers receive a copy, so
 * later failures do not disturb them.
 */
#include "tables/TableReport.h"

#include <mutex>

#include "platform/core/ResetRegistry.h"

namespace TableTool {

namespace {

const engine::ResetRegistry::Entry kTableReportReset("TableReport", &TableReport::Reset);

std::mutex& FailuresMutex() {
  static std::mutex m;
  return m;
}

std::vector<TableReport::LoadFailure>& Failures() {
  static std::vector<TableReport::LoadFailure> failures;
  return failures;
}

}  // namespace

void TableReport::Reset() {
  std::lock_guard<std::mutex> lock(FailuresMutex());
  Failures().clear();
}

void TableReport::AddLoadFailure(const std::string& file, const std::string& cause) {
  std::lock_guard<std::mutex> lock(FailuresMutex());
  // Keyed by file alone: a second failure of the same file is dropped even when its cause differs.
  for (const LoadFailure& known : Failures())
    if (known.file == file) return;
  Failures().push_back({file, cause});
}

std::vector<TableReport::LoadFailure> TableReport::LoadFailures() {
  std::lock_guard<std::mutex> lock(FailuresMutex());
  return Failures();
}

std::string TableReport::LoadFailureSummary() {
  // LoadFailures takes the lock itself; holding it here as well would lock a non-recursive mutex
  // twice.
  const std::vector<LoadFailure> failures = LoadFailures();
  if (failures.empty()) return {};
  std::string line =
      std::to_string(failures.size()) + (failures.size() == 1 ? " table" : " tables") + " failed to load: ";
  for (size_t i = 0; i < failures.size(); ++i) {
    if (i > 0) line += "; ";
    line += failures[i].file + " (" + failures[i].cause + ")";
  }
  return line;
}

}  // namespace TableTool
