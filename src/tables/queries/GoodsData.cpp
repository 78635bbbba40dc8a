/*
 * Turns attribute strings into records, and records into display text. GetGoodData splits the text
 * at blanks, reads the name, sign and number, and stores the record in a static cache under the
 * exact text. The display methods work from such a record. A malformed text is reported and still
 * gives a record, with wellFormed false.
 */
#include "tables/queries/GoodsData.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "framework/links/SdkManager.h"
#include "framework/util/CompositeFormat.h"
#include "tables/TableLinks.h"

namespace TableTool {

namespace {

std::unordered_map<std::string, GoodsData::GoodData>& Cache() {
  static std::unordered_map<std::string, GoodsData::GoodData> cache;
  return cache;
}

// Blanks are not merged, so two in a row give an empty part between them and "HPRecover  + 170"
// has four parts. An empty text gives one empty part.
std::vector<std::string_view> SplitAtBlanks(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t blank = text.find(' ', start);
    parts.push_back(text.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
    if (blank == std::string_view::npos) break;
    start = blank + 1;
  }
  return parts;
}

// Writes the shortest text that reads back as the same float, such as 2.5 and not 2.500000.
std::string GoodsFloatText(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string GoodsData::GoodData::ToString() const { return "GoodData:" + goodType + " " + std::to_string(value); }

int32_t GoodsData::GetSymbol(std::string_view symbol) {
  if (symbol == "+") return 1;
  if (symbol == "-") return -1;
  return 0;
}

GoodsData::GoodData GoodsData::GetGoodData(std::string_view attribute) {
  auto& cache = Cache();
  const std::string key(attribute);
  if (auto it = cache.find(key); it != cache.end()) return it->second.Clone();
  const std::vector<std::string_view> parts = SplitAtBlanks(attribute);
  GoodData data;
  if (parts.size() != 3) {
    Zek::link::SdkManager::Bugly_Report("Goods_goods_Extra", "GetGoodData(string str)[" + key + "] is invalid");
    data.wellFormed = false;
  }
  // Returns before the cache, so an empty text is reported on each call, while other malformed
  // texts are reported once and then found in the cache.
  if (attribute.empty()) return data;
  data.goodType = std::string(parts[0]);
  data.percent = data.goodType.find('%') != std::string::npos;
  const int32_t sign = parts.size() > 1 ? GetSymbol(parts[1]) : 0;
  if (sign == 0 && data.wellFormed) {
    // An operator other than "+" or "-" reads as 0 after the report.
    Zek::link::SdkManager::Bugly_Report("Goods_goods_Extra", "GetGoodData(string str)[" + key + "] is invalid");
    data.wellFormed = false;
  }
  float number = 0.0f;
  if (parts.size() > 2) {
    const std::string_view text = parts[2];
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole part must be used up, or "12x" would read as 12. from_chars also accepts "inf" and
    // "nan", which the finite test turns away.
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(number)) {
      // A number part that is not a number reads as 0 after the report.
      if (data.wellFormed) {
        Zek::link::SdkManager::Bugly_Report("Goods_goods_Extra", "GetGoodData(string str)[" + key + "] is invalid");
      }
      number = 0.0f;
      data.wellFormed = false;
    }
  }
  // Moves a percentage to hundredths of a percent before the fraction is cut, which keeps two
  // decimals: "MoveSpeed% - 2.5" gives -250.
  if (data.percent) number *= 100.0f;
  // The limit is 2 to the power of 63. The multiplication above can push a number past it, so the
  // test has to come after.
  if (!(std::fabs(number) < 9.2233720368547758e18f)) {
    // Beyond the 64-bit range the conversion below is undefined: reported,
    // read as 0.
    if (data.wellFormed) {
      Zek::link::SdkManager::Bugly_Report("Goods_goods_Extra", "GetGoodData(string str)[" + key + "] is out of range");
    }
    number = 0.0f;
    data.wellFormed = false;
  }
  data.value = sign * static_cast<int64_t>(std::trunc(number));
  cache.emplace(key, data);
  return data.Clone();
}

GoodsData::GoodShowData GoodsData::GetGoodShowData(std::string_view attribute) {
  return GetGoodShowData(GetGoodData(attribute));
}

GoodsData::GoodShowData GoodsData::GetGoodShowData(const GoodData& data) {
  GoodShowData show;
  show.iconname = "Attr_" + data.goodType;
  show.goodType = TableLinks::GetLanguageByTID(show.iconname);
  show.symbol = data.value < 1 ? "-" : "+";
  if (data.percent) {
    // Undoes the factor of 100 from parsing: a value of 250 shows as "2.5%".
    show.value = GoodsFloatText(static_cast<float>(std::llabs(data.value)) / 100.0f) + "%";
  } else {
    show.value = std::to_string(data.value);
  }
  return show;
}

std::string GoodsData::GoodDataToString(const GoodData& data) {
  return data.goodType + " " + (data.value < 1 ? "-" : "+") + " " +
         GoodsFloatText(static_cast<float>(std::llabs(data.value)));
}

size_t GoodsData::CacheSize() { return Cache().size(); }

}  // namespace TableTool
