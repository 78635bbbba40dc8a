// RedNodeType: the looks of a red-dot badge (a dot, a number, a text, an
// arrow or a mark, in red or green).
#pragma once

#include <cstdint>

enum class RedNodeType : int32_t {
  eInvalid = 0,
  eRedCount = 100,
  eRedEmpty = 110,
  eRedWear = 120,
  eRedNew = 130,
  eRedUp = 140,
  eGreenCount = 200,
  eGreenEmpty = 210,
  eGreenUp = 220,
  eWarning = 240,
};
