// Drop entry texts: "type,id,count" or "type,id,min,max,weight", each part a
// decimal integer. Any other number of parts gives an entry of zeros; a
// part that is not a number reads as 0.
#pragma once

#include <cstdint>
#include <string_view>

#include "tables/PropType.h"

namespace TableTool {

class DropText {
 public:
  // One parsed entry (Drop_DropModel::DropSaveOneData).
  struct DropSaveOneData {
    PropType type = static_cast<PropType>(0);
    int32_t id = 0;
    int32_t min = 0;
    int32_t max = 0;
    int32_t weight = 0;
    bool wellFormed = false;  // three or five parts
  };

  static DropSaveOneData GetDropOne(std::string_view text);
  // A part read as a decimal integer, 0 when it is not one.
  static int32_t ReadPart(std::string_view part);
};

}  // namespace TableTool
