// The elements a hit or an arrow can carry.
#pragma once

#include <cstdint>

enum class EElementType : int32_t {
  eNone = 0,
  eThunder = 1,
  eFire = 2,
  eIce = 3,
  ePoison = 4,
  eThunderFire = 5,
};
