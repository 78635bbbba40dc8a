// ContentUseLog: the ids a run loaded and those that acted.
#include "framework/util/ContentUseLog.h"

namespace Zek::Util {

std::map<std::pair<ContentUseLog::Kind, int32_t>, ContentUseLog::Use>& ContentUseLog::Uses() {
  static std::map<std::pair<Kind, int32_t>, Use> uses;
  return uses;
}

void ContentUseLog::Enable(bool on) { enabled_ = on; }

void ContentUseLog::Clear() { Uses().clear(); }

void ContentUseLog::Record(Kind kind, int32_t id, bool acted) {
  Use& use = Uses()[{kind, id}];
  // What acted was loaded, even where the load was not seen (a pooled
  // object from before the log was on).
  use.loaded = true;
  if (acted) use.acted = true;
}

const char* ContentUseLog::KindName(Kind kind) {
  switch (kind) {
    case Kind::Monster:
      return "monster";
    case Kind::Boss:
      return "boss";
    case Kind::Weapon:
      return "weapon";
    case Kind::Bullet:
      return "bullet";
    case Kind::Skill:
      return "skill";
    case Kind::Buff:
      return "buff";
  }
  return "?";
}

std::string ContentUseLog::Text() {
  std::string text;
  for (const auto& [key, use] : Uses()) {
    text += KindName(key.first);
    text += ' ';
    text += std::to_string(key.second);
    text += use.acted ? " loaded acted\n" : " loaded\n";
  }
  return text;
}

}  // namespace Zek::Util
