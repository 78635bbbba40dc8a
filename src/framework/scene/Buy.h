// A purchase record: whether the buyer holds the membership.
#pragma once

#include <cstdint>

struct Buy {
  int32_t isViper = 0;
};
