// Shot helpers every catalogue weapon shares: fan angles, a list of shots at
// yaw offsets, the heading between two points and hooks that are added
// beside what a hook already held.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/core/MathTypes.h"

class WeaponBase;

class CatalogueShots {
 public:
  // Shot i of a fan of n shots spread over a degrees: a/(n-1) x i - a/2.
  static float Fan(int i, int n, float a);
  // One shot of the weapon at each yaw offset, in the order given (no offset,
  // the row's random angle, full snapshot, aimed at the weapon's target).
  static void Shots(WeaponBase& weapon, std::initializer_list<float> yaws);
  static void Shots(WeaponBase& weapon, const std::vector<float>& yaws);
  // The ground heading from one point to another (0 along +z, 90 along +x).
  static float Heading(engine::Vector3 from, engine::Vector3 to);
};

// A callback added to a hook beside what the hook held before; Remove puts
// back exactly what was there when it was added.
class AddedHook {
 public:
  void Add(std::function<void()>& hook, std::function<void()> call);
  void Remove(std::function<void()>& hook);

 private:
  std::function<void()> before_;
  bool added_ = false;
};
