// Talent: an engine component that only holds a talent-level array; it does
// nothing when created and nothing each frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"

class Talent : public engine::Component {
 public:
  struct Talents {
    int32_t GroupID = 0;
    int32_t Quality = 0;
    std::vector<std::string> BaseAttributes;
    std::vector<float> AddAttributes;
    int32_t LevelLimit = 0;
  };
  int32_t myTalents[12] = {5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
};
