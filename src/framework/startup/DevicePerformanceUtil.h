// The device performance tier, read from the engine's system information, and
// the engine quality level chosen at start from the stored effect quality
// and that tier. The stored value is read through a replaceable reader so
// that the encrypted preference store can take over from the plain one.
#pragma once

#include <functional>
#include <string_view>

enum class DevicePerformanceLevel : int { Low = 0, Mid = 1, High = 2 };

std::string_view ToString(DevicePerformanceLevel level);

class DevicePerformanceUtil {
 public:
  // The tier of this machine (Intel graphics or fewer than 5 processors: Low;
  // otherwise by graphics and system memory).
  static DevicePerformanceLevel GetDevicePerformanceLevel();
  // The same rules on given values (megabytes).
  static DevicePerformanceLevel TierOf(int graphicsVendorId, int processorCount, int graphicsMemoryMB,
                                       int systemMemoryMB);

  // At start: logs the tier, then applies the quality level chosen from the
  // stored "EffectQualityLevel" (QualityLevelFor) with expensive changes.
  static void ModifySettingsBasedOnPerformance();
  // Quality level 1, 2 or 3 for Low, Mid or High; nothing for another value.
  static void ModifySettingsBasedOnPerformance(DevicePerformanceLevel level);
  // The quality level given for this machine's tier.
  static void ModifySettingsBasedOnPerformance(int low, int mid, int high);
  // The fixed render settings of a tier (pixel lights, texture limit,
  // anti-aliasing, soft particles, reflection probes, billboards, shadows,
  // vertical sync).
  static void SetQualitySettings(DevicePerformanceLevel level);

  // Stored effect quality 0, 1, 2 give quality level 1, 2, 3; any other
  // value gives the tier's level (Low 1, Mid 2, High 3).
  static int QualityLevelFor(int storedEffectQuality, DevicePerformanceLevel tier);

  // Answers the stored "EffectQualityLevel", 1 when absent. An empty reader
  // puts back the default, which reads the encrypted preference store.
  using EffectQualityReader = std::function<int()>;
  static void SetEffectQualityReader(EffectQualityReader reader);
  static int ReadEffectQuality();
};
