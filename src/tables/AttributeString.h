// The attribute-string helpers the equipment and skill queries still call:
// the parsed record is the goods data's own (GoodsData::GoodData), so every
// caller passes one record type around. New code parses with
// GoodsData::GetGoodData, which also caches.
#pragma once

#include <cstdint>
#include <string_view>

#include "tables/queries/GoodsData.h"

namespace TableTool {

using GoodData = GoodsData::GoodData;

class AttributeString {
 public:
  // Splits at single blanks; a text without three parts is reported
  // ("Goods_goods_Extra") and read from what it has. The empty text gives
  // the empty record. A sign other than "+" or "-" gives the value 0.
  static GoodData Parse(std::string_view text);
  // True when the whole text is a 32-bit decimal integer.
  static bool IsInt32(std::string_view text, int32_t* out = nullptr);
};

}  // namespace TableTool
