/*
 * Rates the device as Low, Mid or High from its hardware figures and applies engine quality
 * settings to match. At start the stored effect quality is read through a replaceable reader and
 * comes first; the tier decides only when that value is outside 0 to 2. The other overloads go by
 * a tier alone, and SetQualitySettings writes single render settings without touching the quality
 * level. The reader is the only state kept here.
 */
#include "framework/startup/DevicePerformanceUtil.h"

#include <string>
#include <utility>

#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/Log.h"
#include "platform/core/SystemInfo.h"
#include "platform/render/QualitySettings.h"

namespace {

constexpr int kIntelVendorId = 0x8086;

// The setting is kept in the encrypted store, as the settings write it.
int ReadFromPreferences() { return PlayerPrefsEncrypt::GetInt("EffectQualityLevel", 1); }

// The static inside the function is created on first call, so a reader can be set or used even
// while other files' globals are being initialised.
DevicePerformanceUtil::EffectQualityReader& Reader() {
  static DevicePerformanceUtil::EffectQualityReader reader = ReadFromPreferences;
  return reader;
}

// Relies on the enumerators running 0, 1, 2: Low gives 1 and High gives 3. Renumbering them would
// shift the quality levels.
int TierQualityLevel(DevicePerformanceLevel tier) { return static_cast<int>(tier) + 1; }

}  // namespace

std::string_view ToString(DevicePerformanceLevel level) {
  switch (level) {
    case DevicePerformanceLevel::Low:
      return "Low";
    case DevicePerformanceLevel::Mid:
      return "Mid";
    case DevicePerformanceLevel::High:
      return "High";
  }
  // Reached only by a number cast to the enum that matches no enumerator.
  return "Unknown";
}

// The checks run in order and the first match wins, so an Intel vendor id or a low processor count
// outweighs any amount of memory.
DevicePerformanceLevel DevicePerformanceUtil::TierOf(int graphicsVendorId, int processorCount, int graphicsMemoryMB,
                                                     int systemMemoryMB) {
  if (graphicsVendorId == kIntelVendorId) return DevicePerformanceLevel::Low;
  if (processorCount < 5) return DevicePerformanceLevel::Low;
  // High needs both figures: 6000 MB graphics with 8000 MB system memory is High, with 4000 MB it
  // is Mid and with 3999 MB it is Low.
  if (graphicsMemoryMB >= 6000) {
    if (systemMemoryMB >= 8000) return DevicePerformanceLevel::High;
    if (systemMemoryMB >= 4000) return DevicePerformanceLevel::Mid;
    return DevicePerformanceLevel::Low;
  }
  if (graphicsMemoryMB < 2000) return DevicePerformanceLevel::Low;
  // Between 2000 and 5999 MB of graphics memory the best result is Mid, however large the system
  // memory: 4096 MB with 16000 MB is still Mid.
  if (systemMemoryMB < 4000) return DevicePerformanceLevel::Low;
  return DevicePerformanceLevel::Mid;
}

DevicePerformanceLevel DevicePerformanceUtil::GetDevicePerformanceLevel() {
  return TierOf(engine::SystemInfo::graphicsDeviceVendorID(), engine::SystemInfo::processorCount(),
                engine::SystemInfo::graphicsMemorySize(), engine::SystemInfo::systemMemorySize());
}

// The default reader answers 1 when nothing is stored, which gives level 2 on any device. A stored
// -1 leaves it to the tier, so High gives 3.
int DevicePerformanceUtil::QualityLevelFor(int storedEffectQuality, DevicePerformanceLevel tier) {
  switch (storedEffectQuality) {
    case 0:
      return 1;
    case 1:
      return 2;
    case 2:
      return 3;
    default:
      return TierQualityLevel(tier);
  }
}

void DevicePerformanceUtil::ModifySettingsBasedOnPerformance() {
  DevicePerformanceLevel tier = GetDevicePerformanceLevel();
  engine::Log::Info("DevicePerformanceLevel: " + std::string(ToString(tier)));
  engine::QualitySettings::SetQualityLevel(QualityLevelFor(ReadEffectQuality(), tier), true);
}

void DevicePerformanceUtil::ModifySettingsBasedOnPerformance(DevicePerformanceLevel level) {
  // Listing the cases keeps an out-of-range value from reaching the engine; a cast 7 would
  // otherwise ask for level 8.
  switch (level) {
    case DevicePerformanceLevel::Low:
    case DevicePerformanceLevel::Mid:
    case DevicePerformanceLevel::High:
      engine::QualitySettings::SetQualityLevel(TierQualityLevel(level), true);
      break;
  }
}

// Goes by the measured tier alone; the stored effect quality is not read, and the three levels are
// passed on unchecked.
void DevicePerformanceUtil::ModifySettingsBasedOnPerformance(int low, int mid, int high) {
  switch (GetDevicePerformanceLevel()) {
    case DevicePerformanceLevel::Low:
      engine::QualitySettings::SetQualityLevel(low, true);
      break;
    case DevicePerformanceLevel::Mid:
      engine::QualitySettings::SetQualityLevel(mid, true);
      break;
    case DevicePerformanceLevel::High:
      engine::QualitySettings::SetQualityLevel(high, true);
      break;
  }
}

void DevicePerformanceUtil::SetQualitySettings(DevicePerformanceLevel level) {
  using engine::QualitySettings;
  using engine::ShadowQuality;
  switch (level) {
    case DevicePerformanceLevel::Low:
      QualitySettings::SetPixelLightCount(2);
      QualitySettings::SetMasterTextureLimit(1);
      QualitySettings::SetAntiAliasing(0);
      QualitySettings::SetSoftParticles(false);
      QualitySettings::SetRealtimeReflectionProbes(false);
      QualitySettings::SetBillboardsFaceCameraPosition(false);
      QualitySettings::SetShadows(ShadowQuality::Disable);
      QualitySettings::SetVSyncCount(0);
      break;
    case DevicePerformanceLevel::Mid:
      QualitySettings::SetPixelLightCount(4);
      QualitySettings::SetAntiAliasing(2);
      QualitySettings::SetSoftParticles(false);
      QualitySettings::SetRealtimeReflectionProbes(true);
      QualitySettings::SetBillboardsFaceCameraPosition(true);
      QualitySettings::SetShadows(ShadowQuality::HardOnly);
      QualitySettings::SetVSyncCount(2);
      break;
    case DevicePerformanceLevel::High:
      QualitySettings::SetPixelLightCount(4);
      QualitySettings::SetAntiAliasing(8);
      QualitySettings::SetSoftParticles(true);
      QualitySettings::SetRealtimeReflectionProbes(true);
      QualitySettings::SetBillboardsFaceCameraPosition(true);
      QualitySettings::SetShadows(ShadowQuality::All);
      QualitySettings::SetVSyncCount(2);
      break;
  }
}

void DevicePerformanceUtil::SetEffectQualityReader(EffectQualityReader reader) {
  // An empty std::function throws when called, so it is swapped for the default and
  // ReadEffectQuality can rely on a callable reader.
  Reader() = reader ? std::move(reader) : EffectQualityReader(ReadFromPreferences);
}

// Nothing is cached, so a changed setting shows at the next call.
int DevicePerformanceUtil::ReadEffectQuality() { return Reader()(); }
