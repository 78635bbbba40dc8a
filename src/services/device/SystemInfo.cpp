#include "services/device/SystemInfo.h"

#include <sys/utsname.h>

#include <charconv>
#include <fstream>
#include <string_view>

#include "framework/crypto/Bytes.h"
#include "framework/crypto/Evp.h"
#include "framework/links/SdkManager.h"

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The value of the first "key : value" line of a kernel table, or nothing.
std::optional<std::string> Field(std::ifstream& in, std::string_view key) {
  in.clear();
  in.seekg(0);
  for (std::string line; std::getline(in, line);) {
    const auto colon = line.find(':');
    if (colon == std::string::npos || Trim(std::string_view(line).substr(0, colon)) != key) continue;
    return std::string(Trim(std::string_view(line).substr(colon + 1)));
  }
  return std::nullopt;
}

int32_t LeadingNumber(std::string_view text) {
  int32_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

SystemInfo SystemInfo::ReadLocal(const std::string& cpuinfoPath, const std::string& meminfoPath) {
  SystemInfo info;
  utsname name{};
  if (uname(&name) == 0) {
    info.operatingSystem = std::string(name.sysname) + " " + name.release;
    info.deviceModel = name.machine;
    info.deviceName = name.nodename;
  } else {
    Zek::link::SdkManager::Bugly_Report("SystemInfo", "uname failed");
  }
  if (std::ifstream mem(meminfoPath); mem) {
    // "MemTotal:  16318480 kB"
    if (auto total = Field(mem, "MemTotal")) info.systemMemorySize = LeadingNumber(*total) / 1024;
  } else {
    Zek::link::SdkManager::Bugly_Report("SystemInfo", "cannot read " + meminfoPath);
  }
  if (std::ifstream cpu(cpuinfoPath); cpu) {
    info.processorType = Field(cpu, "model name").value_or("");
    info.processorFrequency = LeadingNumber(Field(cpu, "cpu MHz").value_or(""));
  } else {
    Zek::link::SdkManager::Bugly_Report("SystemInfo", "cannot read " + cpuinfoPath);
  }
  // An id of this game on this machine: the machine's id is never shown as is.
  std::string machine;
  if (std::ifstream id("/etc/machine-id"); id) std::getline(id, machine);
  if (!machine.empty()) {
    if (auto digest = crypto::Evp::Digest("SHA256", crypto::ToBytes("roomfall:" + machine)))
      info.deviceUniqueIdentifier = crypto::HexLower(*digest).substr(0, 40);
  }
  info.applicationVersion = "1.0.1";
  return info;
}
