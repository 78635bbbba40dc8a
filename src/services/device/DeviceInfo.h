// DeviceInfo: the device, graphics, application and processor facts the
// scripts ask for: from the running system's facts, from the Android bridge
// on Android, and the processor's name from the kernel's processor table.
// EssentialKit shows a web page over the game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "services/device/AndroidBridge.h"
#include "services/device/SystemInfo.h"
#include "services/device/WebView.h"

class DeviceInfo {
 public:
  // The single instance, made on first call with its bridge.
  static DeviceInfo& Instance();
  AndroidBridge& GetAndroidJavaObject() { return *bridge_; }

  static std::string Base64Encode(std::string_view s);
  // "" (reported) when `s` is not Base64.
  static std::string Base64Decode(std::string_view s);

  static std::string GetDeviceUId() { return Facts().deviceUniqueIdentifier; }
  static std::string GetDeviceModel2() { return Facts().deviceModel; }
  static std::string GetDeviceName() { return Facts().deviceName; }
  static int32_t GetSystemMemorySize() { return Facts().systemMemorySize; }
  static std::string GetOperatingSystem() { return Facts().operatingSystem; }
  static std::string GetDeviceType() { return Facts().deviceType; }
  static std::string GetCopyTextureSupport() { return Facts().copyTextureSupport; }
  static std::string GetGraphicsDeviceID() { return std::to_string(Facts().graphicsDeviceID); }
  static std::string GetGraphicsDeviceName() { return Facts().graphicsDeviceName; }
  static std::string GetGraphicsDeviceVendor() { return Facts().graphicsDeviceVendor; }
  static std::string GetGraphicsDeviceVersion() { return Facts().graphicsDeviceVersion; }
  static std::string GetGraphicsDeviceType() { return Facts().graphicsDeviceType; }
  static int32_t GetGraphicsDeviceVendorID() { return Facts().graphicsDeviceVendorID; }
  static int32_t GetGraphicsMemorySize() { return Facts().graphicsMemorySize; }
  static int32_t GetSupportedRenderTarGetCount() { return Facts().supportedRenderTargetCount; }
  static bool GetGraphicsMultiThreaded() { return Facts().graphicsMultiThreaded; }
  static std::string GetAppVersion();
  static int32_t GetAppBuildCode();
  static std::string GetPackageName();
  // Not read on this system: no identifier of the machine is handed out.
  static std::string GetMacAddress() { return ""; }
  // "none" when the id is empty or the bridge fails.
  static std::string GetAndroidID();
  std::string GetDeviceOSVersion();
  std::string GetDeviceModel();
  std::string getUniqueDeviceID();
  static std::string getMarketName();
  bool showToast();
  static int32_t GetProcessorFrequency();
  static std::string GetProcessorType() { return Facts().processorType; }
  static std::string GetSocInfo();
  static void FetchSocInfo();

  static inline std::string Soc_Info;
  // The default package id off Android.
  static constexpr std::string_view kDefaultPackage = "com.roomfall.game";

  // ---- Set-up (the install step and tests) --------------------------------------
  // The system's facts, read once from this machine unless set.
  static const SystemInfo& Facts();
  static void SetFacts(SystemInfo facts);
  // Replaces the instance's bridge (tests); the desktop has none.
  static void SetBridge(std::unique_ptr<AndroidBridge> bridge);
  // The kernel's processor table read by FetchSocInfo.
  static inline std::string CpuInfoPath = "/proc/cpuinfo";
  static void Reset();

 private:
  DeviceInfo();
  std::unique_ptr<AndroidBridge> bridge_;
};

// The in-app web page over the game; on this system the system's browser.
class EssentialKit {
 public:
  // Shows `url` (https added when it names no scheme); an address of another
  // scheme than http or https is refused and reported. False when refused or
  // no browser took it.
  static bool ShowWebView(const std::string& url);
  static void SetWebView(std::unique_ptr<WebView> view);
  // The address ShowWebView hands on, or "" when it refuses it.
  static std::string WebAddress(std::string_view url);
  static void Reset();
};
