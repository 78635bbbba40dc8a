// What a few table records and queries ask of the running game: whether the
// current battle is a survivor battle, the physics layer mask of a bullet
// wall rule, whether a bullet id has its object template, a localised text,
// and the check of the loaded tables. The battle, the room subsystem, the
// bullet framework, the language manager and the skills install their
// answers; until then a battle is not a survivor battle, every mask is 0,
// every bullet has its template, a text is its own id and nothing checks the
// tables.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "tables/BulletLayer.h"

namespace TableTool {

class TableLinks {
 public:
  struct Hooks {
    // The current battle is a survivor battle.
    std::function<bool()> IsEnterSurvivor;
    // The 32-bit layer mask that bullets of this wall rule collide with.
    std::function<int(BulletLayer)> GetBullet;
    // The text of a text id in the chosen language; the id when unknown.
    std::function<std::string(std::string_view)> GetLanguageByTID;
    // Called once the start-up tables are loaded (InitializeAll), to check
    // their contents against the game's classes.
    std::function<void()> TablesLoaded;
    // Whether the content holds the object template the bullets of a weapon
    // id are made from.
    std::function<bool(int32_t)> HasBulletTemplate;
  };
  // The hooks in use, holding the defaults until replaced.
  static Hooks& Get();
  // Back to the defaults.
  static void Reset();

  static bool IsEnterSurvivor() { return Get().IsEnterSurvivor(); }
  static int GetBullet(BulletLayer rule) { return Get().GetBullet(rule); }
  static std::string GetLanguageByTID(std::string_view id) { return Get().GetLanguageByTID(id); }
  static void TablesLoaded() { Get().TablesLoaded(); }
  static bool HasBulletTemplate(int32_t id) { return Get().HasBulletTemplate(id); }
};

}  // namespace TableTool
