// The small helpers around attribute strings that the equipment queries use
// beside the parser (GoodsData::GetGoodData, which parses and caches).
#pragma once

#include <cstdint>
#include <string_view>

#include "tables/queries/GoodsData.h"

namespace TableTool {

using GoodData = GoodsData::GoodData;

class AttributeString {
 public:
  // True when the whole text is a 32-bit decimal integer.
  static bool IsInt32(std::string_view text, int32_t* out = nullptr);
};

}  // namespace TableTool
