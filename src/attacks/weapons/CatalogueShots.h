// Shot helpers every catalogue weapon shares: fan angles, a list of shots at
// yaw offsets, the heading between two points, the anchor of a tuned node,
// hooks that are added beside what a hook already held, and the state a
// leap lifts its shooter into.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/core/MathTypes.h"

class EntityBase;
class WeaponBase;
namespace engine {
class Transform;
}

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
  // The node a tuning component names, or where it names none the body's
  // own node, or the entity's.
  static engine::Transform* Anchor(EntityBase* e, engine::Transform* node);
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

// What a leap changes on its shooter: flying over stones and water, without
// colliders. Lift changes it once; Land puts it back once, so a leap cut off
// in mid-air (a stun, a weapon switch) can always land.
class LeapAirborne {
 public:
  void Lift(EntityBase* e);
  // False when nothing was lifted (or the shooter is gone).
  bool Land(EntityBase* e);
  bool Airborne() const { return airborne_; }

 private:
  bool airborne_ = false;
};
