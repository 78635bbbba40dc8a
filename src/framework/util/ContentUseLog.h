// ContentUseLog: which content ids a run loaded and which of them acted
// (a monster's AI took a step, a weapon fired, a bullet flew, a skill took
// hold, a buff ran). Off unless a run asks for it (`roomfall --acted-ids`);
// the soak gathers it over many runs to name the ids that never acted.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace Zek::Util {

class ContentUseLog {
 public:
  enum class Kind : uint8_t { Monster, Boss, Weapon, Bullet, Skill, Buff };

  static void Enable(bool on);
  static bool Enabled() { return enabled_; }
  static void Clear();

  // Cheap when off: one test of a flag.
  static void Loaded(Kind kind, int32_t id) {
    if (enabled_) Record(kind, id, false);
  }
  static void Acted(Kind kind, int32_t id) {
    if (enabled_) Record(kind, id, true);
  }

  // One line per id, by kind and then id: "monster 3001 loaded acted" or
  // "weapon 1048 loaded" for one that never acted.
  static std::string Text();
  static const char* KindName(Kind kind);

 private:
  struct Use {
    bool loaded = false;
    bool acted = false;
  };
  static void Record(Kind kind, int32_t id, bool acted);
  static std::map<std::pair<Kind, int32_t>, Use>& Uses();
  static inline bool enabled_ = false;
};

}  // namespace Zek::Util
