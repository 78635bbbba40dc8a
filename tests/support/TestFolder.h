// A test's own folder under the system's temporary folder: its name carries
// the process id and a per-process count, so that test programs of several
// checkouts or build trees running at the same time never share a folder.
// The folder is not created; callers make and remove it as they need.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>

inline std::filesystem::path TestFolder(std::string_view stem) {
  static std::atomic<int> count{0};
  return std::filesystem::temp_directory_path() /
         ("roomfall-" + std::string(stem) + "-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
}
