// The absorb steps every pickup shares, plain or survivor: its food row,
// starting the flight toward the hero, one flight step that answers the
// hero when the pickup is caught, and applying attribute strings (with the
// chapter's healing string for the healing rows).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class EntityHero;
class FoodFlight;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace TableTool {
class Goods_food;
}

class FoodAbsorb {
 public:
  // The absorb of a pickup class P (the plain and the survivor pickup):
  // starting toward the hero, its step, which lets the hero collect it on
  // arrival, and its end, which returns it to the effect pool.
  template <class P>
  static void BeAbsorb(P& pickup, engine::GameObject* hero);
  template <class P>
  static void Absorbing(P& pickup);
  template <class P>
  static void AbsorbEnd(P& pickup);

  static const TableTool::Goods_food* Row(int32_t foodId);
  // Starts the absorb toward `hero` on the battle clock; false (nothing
  // changed) while already absorbing or without a hero.
  static bool Begin(bool& started, engine::GameObject*& absorbEntity, FoodFlight& flight, engine::GameObject* hero);
  // One flight step of `self` toward the hero it absorbs to; the hero's
  // entity when the pickup was caught this step. Nothing moves while the
  // hero is gone, replaced or dead.
  static EntityHero* Step(bool started, engine::GameObject* absorbEntity, FoodFlight& flight, engine::Transform& self);
  // The row's attribute strings, the healing rows 1001 and 3006 taking the
  // chapter's healing string first.
  static std::vector<std::string> RowStrings(int32_t foodId);
  // The healing string of the chapter being played: "HPRecover + 170"
  // scaled by its row's HpRecoverRatio.
  static std::string HealingString();
  static void Apply(EntityHero& hero, const std::vector<std::string>& strings);
};
