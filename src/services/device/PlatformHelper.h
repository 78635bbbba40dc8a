// PlatformHelper: the fixed platform facts the other subsystems rely on: the
// protocol version code, the version name shown to the player, the device
// id, the screen insets and the platform flags.
#pragma once

#include <cstdint>
#include <string>

class PlatformHelper {
 public:
  static uint16_t GetAppVersionCode() { return 2; }
  static std::string GetAppVersionName() { return "1.0.1"; }
  // The device's unique identifier (DeviceInfo's system facts).
  static std::string GetUUID();
  static bool IsFringe() { return false; }
  static float GetFringeHeight() { return 0.0f; }
  static float GetBottomHeight() { return 0.0f; }
  static bool GetFlagShip() { return false; }
  static bool IsEditor() { return false; }
  static bool IsAndroid() { return true; }
  static bool IsIOS() { return false; }
};

// One fact each.
class DeviceInfoIOS {
 public:
  static std::string GetIOSDeviceID() { return PlatformHelper::GetUUID(); }
};

class AndroidBridgeHelper {
 public:
  static AndroidBridgeHelper& Instance() {
    static AndroidBridgeHelper helper;
    return helper;
  }
  // The store services count as available.
  bool is_gp_avalible() const { return true; }
};
