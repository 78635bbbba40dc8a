// The battle's link to the pool of floating HP-change texts (entity
// presentation) until it lands: how many texts of a key are in use, and
// showing one text that then hides itself, and the pool's room change and
// tear-down. The defaults show nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class EntityBase;

class HpTextLink {
 public:
  struct Hooks {
    // Texts of the pool key currently in use (0 by default).
    std::function<int32_t(const std::string& key)> InUse;
    // Takes one text of the key, sets it for the target (element name, real
    // change, kind) and lets it hide itself; nothing by default.
    std::function<void(const std::string& key, EntityBase* target, const std::string& element, int64_t realHit,
                       const std::string& type)>
        Show;
    // A room change: every shown text goes back to the pool; nothing by
    // default.
    std::function<void()> MapCache;
    // The run's tear-down empties the pool; nothing by default.
    std::function<void()> ReleaseInBattle;
  };
  static Hooks& Get();
  static void Reset();
};
