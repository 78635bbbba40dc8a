// HpChangerFlow: the way of a shown HP change from a finished hit record to
// a floating number of the run's pool (kind and element names, the in-use
// limit) and the number's way back when it has run out.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

class EntityBase;
class HpChangerManager;
struct HitStruct;
namespace engine {
class GameObject;
}

class HpChangerFlow {
 public:
  // Routes the combat rules' floating-number report here.
  static void Install();
  // The run holder's pool; none outside a run (the default).
  static std::function<HpChangerManager*()>& Pool();
  static void ResetPool();

  // The kind name of a hit type and the name of an element number.
  static std::string_view HitTypeName(int32_t hitType);
  static std::string_view ElementName(int32_t element);
  // A number for a finished hit record (kind "PlayerSkill" for buff 2090).
  static void CreateHPChanger(EntityBase* target, const HitStruct& hit);
  // Takes a number from the pool unless more than 150 are in use, shows it
  // and starts its countdown.
  static void CreateHpChanger(EntityBase* target, std::string_view element, int64_t realHit, std::string_view type);
  // A finished number: back to the pool, or destroyed when no run is held.
  static void HpChangerEffectCache(engine::GameObject* o);
};
