// The kinds of battle entity and the states an entity can be in, with the
// names the object names and error reports use.
#pragma once

#include <cstdint>
#include <string_view>

enum class EntityType : int32_t {
  Invalid = 0,
  Hero = 1,
  Soldier = 11,
  Elite = 12,
  Boss = 21,
  Baby = 31,  // pet or drone
  PartBody = 32,
  Tower = 33,
  Ornament = 51,
};

enum class EntityState : int32_t {
  Normal = 0,
  Hitted = 1,  // a knock-back is running
  Skill = 2,   // an active skill is playing
  Dead = 3,
};

// "Hero", "Soldier", ...; the number in decimal for a value outside the enum.
std::string_view EntityTypeName(EntityType type);
