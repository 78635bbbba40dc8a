// Attribute strings ("MoveSpeed% + 100", "HPRecover + 170"): the parsed
// record the game passes around (Goods_goods::GoodData), the parser with its
// class-wide cache, and the display forms. Every caller gets its own copy of
// a parsed record, so changing it never changes a later parse.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TableTool {

class GoodsData {
 public:
  // One parsed attribute.
  struct GoodData {
    std::string goodType;  // the name as written, "%" included
    int64_t value = 0;     // signed; a percentage in 1/10000
    bool percent = false;
    // False for a text the parser reported: not three words, an operator
    // other than "+" or "-", or a number that is not one or is out of range.
    bool wellFormed = true;

    GoodData Clone() const { return *this; }
    std::string GetSymbolString() const { return value < 0 ? "-" : "+"; }
    std::string ToString() const;
  };

  // Display form of one attribute.
  struct GoodShowData {
    std::string goodType;  // the localised attribute name
    std::string iconname;  // "Attr_" + name
    std::string symbol;
    std::string value;
    std::string ToString() const { return goodType + " " + symbol + " " + value; }
  };

  static GoodData GetGoodData(std::string_view attribute);
  // 1 for "+", -1 for "-", 0 for anything else.
  static int32_t GetSymbol(std::string_view symbol);
  static GoodShowData GetGoodShowData(std::string_view attribute);
  static GoodShowData GetGoodShowData(const GoodData& data);
  // "{name} {sign} {magnitude}", the magnitude undivided.
  static std::string GoodDataToString(const GoodData& data);

  // Number of distinct strings parsed so far (the cache only grows).
  static size_t CacheSize();
};

}  // namespace TableTool
