// SystemInfo: the running system's facts that the device queries read (the
// engine's system information on a phone). The desktop's local answers come
// from the kernel and the operating system; tests put in their own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

struct SystemInfo {
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::string deviceUniqueIdentifier;
  std::string deviceModel;
  std::string deviceName;
  int32_t systemMemorySize = 0;  // MB
  std::string operatingSystem;
  std::string deviceType = "Desktop";
  std::string copyTextureSupport = "None";
  int32_t graphicsDeviceID = 0;
  std::string graphicsDeviceName;
  std::string graphicsDeviceVendor;
  std::string graphicsDeviceVersion;
  std::string graphicsDeviceType = "Null";
  int32_t graphicsDeviceVendorID = 0;
  int32_t graphicsMemorySize = 0;  // MB
  int32_t supportedRenderTargetCount = 1;
  bool graphicsMultiThreaded = false;
  std::string applicationVersion;
  int32_t processorFrequency = 0;  // MHz
  std::string processorType;

  // Reads this machine: uname, "/proc/meminfo", "/proc/cpuinfo" and an
  // app-scoped id derived from "/etc/machine-id". What cannot be read is
  // reported and left at its default.
  static SystemInfo ReadLocal(const std::string& cpuinfoPath = "/proc/cpuinfo",
                              const std::string& meminfoPath = "/proc/meminfo");
};
