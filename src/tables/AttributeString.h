// Parsed attribute strings ("MoveSpeed% + 100", "HPRecover + 170"): name,
// sign and number, a "%" in the name making the value a percentage held in
// 1/10000. This is the small parser the equipment, card and bag queries
// need; it gives way to the goods table's cached parser when that lands,
// with the same record fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TableTool {

struct GoodData {
  std::string goodType;
  int64_t value = 0;
  bool percent = false;

  // "-" when the value is below 0, else "+".
  std::string GetSymbolString() const { return value < 0 ? "-" : "+"; }
};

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
