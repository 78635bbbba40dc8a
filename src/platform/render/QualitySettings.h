// Quality levels: a named list, each with its render settings, and the
// current settings that the chosen level filled in and code may change one
// by one. Nothing here draws; the backend and effects read the values.
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class ShadowQuality : int { Disable = 0, HardOnly = 1, All = 2 };

struct QualityLevel {
  std::string name;
  int pixelLightCount = 4;
  int masterTextureLimit = 0;  // 0 full size, 1 half, 2 quarter ...
  int antiAliasing = 0;        // samples: 0, 2, 4 or 8
  bool softParticles = false;
  bool realtimeReflectionProbes = false;
  bool billboardsFaceCameraPosition = false;
  ShadowQuality shadows = ShadowQuality::HardOnly;
  int vSyncCount = 1;
};

class QualitySettings {
 public:
  // Replaces the levels (an empty list is reported and ignored) and applies the first.
  static void SetLevels(std::vector<QualityLevel> levels);
  static const std::vector<QualityLevel>& levels();
  static std::vector<std::string> names();

  static int GetQualityLevel();
  // Applies level `index`'s settings; an index outside the list is reported
  // and clamped into it. `applyExpensiveChanges` is kept for the backend.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  static bool lastChangeExpensive();

  // The current settings, readable and writable one by one.
  static const QualityLevel& current();
  static void SetPixelLightCount(int v);
  static void SetMasterTextureLimit(int v);
  static void SetAntiAliasing(int v);
  static void SetSoftParticles(bool v);
  static void SetRealtimeReflectionProbes(bool v);
  static void SetBillboardsFaceCameraPosition(bool v);
  static void SetShadows(ShadowQuality v);
  static void SetVSyncCount(int v);

  // The built-in six levels, level 2 applied (tests).
  static void Reset();
};

}  // namespace engine
