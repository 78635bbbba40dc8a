/*
 * Answers hardware questions from two sources: processor count and memory size come from the
 * system, while the graphics values are plain settings that last until they are set again.
 */
#include "platform/core/SystemInfo.h"

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr int kDefaultMemoryMb = 1024;

struct Settings {
  int vendorId = 0;
  int graphicsMemoryMb = 1024;
};

Settings& Current() {
  static Settings settings;
  return settings;
}

int ReadMemoryMb() {
  std::ifstream in("/proc/meminfo");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("MemTotal:", 0) != 0) continue;
    // "MemTotal:" is 9 characters long, so the rest of the line starts with padding, which >>
    // skips, and then the number.
    std::istringstream fields(line.substr(9));
    long long kilobytes = 0;
    // The file counts in kilobytes: 8192000 gives 8000 MB, and a remainder is cut off.
    if (fields >> kilobytes && kilobytes > 0) return static_cast<int>(kilobytes / 1024);
  }
  Log::Warning("SystemInfo: cannot read the memory size from /proc/meminfo; assuming " +
               std::to_string(kDefaultMemoryMb) + " MB");
  return kDefaultMemoryMb;
}

}  // namespace

int SystemInfo::processorCount() {
  unsigned n = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when the count is not known.
  return n == 0 ? 1 : static_cast<int>(n);
}

int SystemInfo::systemMemorySize() {
  // Read once; the first answer, even the fallback, holds for the whole process.
  static const int memory = ReadMemoryMb();
  return memory;
}

int SystemInfo::graphicsDeviceVendorID() { return Current().vendorId; }
void SystemInfo::SetGraphicsDeviceVendorID(int vendorId) { Current().vendorId = vendorId; }
int SystemInfo::graphicsMemorySize() { return Current().graphicsMemoryMb; }

void SystemInfo::SetGraphicsMemorySize(int megabytes) {
  if (megabytes < 0) {
    Log::Error("SystemInfo: graphics memory size must not be negative, got " + std::to_string(megabytes));
    return;
  }
  Current().graphicsMemoryMb = megabytes;
}

}  // namespace engine
