// The ids the hero's drone skills share.
#pragma once

#include <cstdint>

struct DroneSkillIds {
  // The drones' own buff.
  static constexpr int32_t kDroneBuff = 10006;
  // The first id of the drone skills.
  static constexpr int32_t kFirstDroneSkill = 9030000;
};
