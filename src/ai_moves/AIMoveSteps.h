// AIMoveSteps: small calls the numbered moves share: animation events and
// clip changes on an entity, monster sounds, plain bullets through the move
// link, and the direction toward a target with its random fallback.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/MathTypes.h"

class EntityBase;

class AIMoveSteps {
 public:
  // An animation event of the entity (forced or not); nothing without an animator.
  static void Anim(EntityBase* entity, std::string_view event, bool forced = false);
  // The state controller's clip of a state, and a change of its speed factor.
  static void SetClip(EntityBase* entity, std::string_view state, std::string_view clip);
  static void AddStateSpeed(EntityBase* entity, std::string_view state, float change);
  // The clip a state plays now (empty without a state controller), and
  // whether it plays backwards.
  static std::string Clip(EntityBase* entity, std::string_view state);
  static void SetRevert(EntityBase* entity, std::string_view state, bool revert);
  // The play length of a state's clip in seconds, 0 without an animator.
  static float AnimTime(EntityBase* entity, std::string_view state);
  // A monster-skill sound at a point; nothing without the sound manager.
  static void Sound(int32_t soundId, engine::Vector3 at);
  // A bullet of the entity at a point and heading.
  static void Bullet(EntityBase* entity, int32_t bulletId, engine::Vector3 at, float heading);
  // The unit ground direction from `from` to `to` into (x, y); a random unit
  // direction when the two stand on each other.
  static void Toward(engine::Vector3 from, engine::Vector3 to, float& x, float& y);
  // A unit direction from two uniform draws in [-1, 1].
  static void RandomUnit(float& x, float& y);
  // The entity's move speed, 0 without data.
  static float Speed(const EntityBase* entity);
};
