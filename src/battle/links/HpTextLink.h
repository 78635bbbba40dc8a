// The battle's link to the pool of floating HP-change texts (entity
// presentation): how many texts of a key are in use, showing one text that
// then hides itself, and the pool the run holder keeps across runs (made,
// emptied at a room change, cleared out at a tear-down). The defaults show
// nothing and make no pool.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class EntityBase;
class HpChangerManager;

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
    // A new pool for the run holder; none by default.
    std::function<std::shared_ptr<HpChangerManager>()> MakePool;
    // Every shown text of the pool goes back to its queue (a room change).
    std::function<void(HpChangerManager*)> MapCache;
    // The pool destroys everything it holds (the run's tear-down).
    std::function<void(HpChangerManager*)> ReleaseInBattle;
  };
  static Hooks& Get();
  static void Reset();
};
