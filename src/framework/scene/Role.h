// A hero as the server lists it: level, talents, id and stars.
#pragma once

#include <cstdint>
#include <vector>

struct Role {
  int32_t HeroLevel = 0;
  std::vector<int32_t> HeroTalent;
  int32_t HeroID = 0;
  int32_t HeroStar = 0;
};
