/*
 * Keeps one process-wide state: the list of levels, the index of the chosen one and a working copy
 * of its settings. Choosing a level overwrites the working copy, while the single setters change
 * that copy and leave the list as it was. Individual changes therefore last until the next
 * SetQualityLevel, SetLevels or Reset.
 */
#include "platform/render/QualitySettings.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {
namespace {

std::vector<QualityLevel> BuiltInLevels() {
  // name, lights, texture limit, AA, soft particles, probes, billboards, shadows, vsync
  return {
      {"Very Low", 0, 1, 0, false, false, false, ShadowQuality::Disable, 0},
      {"Low", 0, 0, 0, false, false, false, ShadowQuality::Disable, 0},
      {"Medium", 1, 0, 0, false, false, true, ShadowQuality::HardOnly, 1},
      {"High", 2, 0, 2, false, true, true, ShadowQuality::All, 1},
      {"Very High", 3, 0, 4, true, true, true, ShadowQuality::All, 1},
      {"Ultra", 4, 0, 8, true, true, true, ShadowQuality::All, 1},
  };
}

// level and current both start from entry 2 ("Medium") and have to stay in step; changing one
// default means changing the other.
struct QualityState {
  std::vector<QualityLevel> levels = BuiltInLevels();
  int level = 2;
  QualityLevel current = BuiltInLevels()[2];
  bool expensive = false;
};

// Built on first call, so it is ready even for code that runs during static initialisation.
QualityState& TheQualityState() {
  static QualityState state;
  return state;
}

}  // namespace

// Refusing an empty list keeps at least one level in the state, which SetQualityLevel needs for
// its clamp range and its lookup.
void QualitySettings::SetLevels(std::vector<QualityLevel> levels) {
  if (levels.empty()) {
    Log::Warning("QualitySettings: an empty level list is ignored");
    return;
  }
  TheQualityState().levels = std::move(levels);
  SetQualityLevel(0, true);
}

const std::vector<QualityLevel>& QualitySettings::levels() { return TheQualityState().levels; }

std::vector<std::string> QualitySettings::names() {
  std::vector<std::string> out;
  for (const QualityLevel& l : TheQualityState().levels) out.push_back(l.name);
  return out;
}

int QualitySettings::GetQualityLevel() { return TheQualityState().level; }

// With six levels, last is 5: index 9 is reported and becomes 5, -3 becomes 0. Applying the level
// that is already chosen is not skipped, so it restores that level's listed settings.
void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
  QualityState& s = TheQualityState();
  int last = static_cast<int>(s.levels.size()) - 1;
  if (index < 0 || index > last) {
    Log::Warning("QualitySettings: level " + std::to_string(index) + " does not exist; using " +
                 std::to_string(std::clamp(index, 0, last)));
    index = std::clamp(index, 0, last);
  }
  s.level = index;
  s.current = s.levels[static_cast<size_t>(index)];
  s.expensive = applyExpensiveChanges;
}

bool QualitySettings::lastChangeExpensive() { return TheQualityState().expensive; }
const QualityLevel& QualitySettings::current() { return TheQualityState().current; }
// Negative counts become 0 here and in the two setters below; there is no upper bound.
void QualitySettings::SetPixelLightCount(int v) { TheQualityState().current.pixelLightCount = std::max(0, v); }
void QualitySettings::SetMasterTextureLimit(int v) { TheQualityState().current.masterTextureLimit = std::max(0, v); }
void QualitySettings::SetAntiAliasing(int v) { TheQualityState().current.antiAliasing = std::max(0, v); }
void QualitySettings::SetSoftParticles(bool v) { TheQualityState().current.softParticles = v; }
void QualitySettings::SetRealtimeReflectionProbes(bool v) { TheQualityState().current.realtimeReflectionProbes = v; }
void QualitySettings::SetBillboardsFaceCameraPosition(bool v) {
  TheQualityState().current.billboardsFaceCameraPosition = v;
}
void QualitySettings::SetShadows(ShadowQuality v) { TheQualityState().current.shadows = v; }
void QualitySettings::SetVSyncCount(int v) { TheQualityState().current.vSyncCount = std::clamp(v, 0, 4); }

void QualitySettings::Reset() { TheQualityState() = QualityState{}; }

}  // namespace engine
