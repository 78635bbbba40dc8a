// HpChangerFlow: the floating numbers behind the battle service point: it
// takes a number from the run's pool unless more than 150 are in use, shows
// it and starts its countdown, and takes a finished number back.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

class EntityBase;
class HpChangerManager;
namespace engine {
class GameObject;
}

class HpChangerFlow {
 public:
  // The pool numbers come from: by default the run holder's pool (made on its
  // first use and kept across runs), none outside a run. Tests and the demo
  // put their own.
  static std::function<HpChangerManager*()>& Pool();
  static void ResetPool();
  // The run holder's pool (none outside a run).
  static HpChangerManager* RunPool();

  // Takes a number from the pool unless more than 150 are in use, shows it
  // and starts its countdown.
  static void CreateHpChanger(EntityBase* target, std::string_view element, int64_t realHit, std::string_view type);
  // A finished number: back to the pool, or destroyed when no run is held.
  static void HpChangerEffectCache(engine::GameObject* o);
};
