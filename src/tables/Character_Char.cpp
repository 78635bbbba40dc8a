/*
 * Copies a character record and parses its bullet and weapon texts; the bullet map is cached,
 * while the weapon list is rebuilt on each call.
 */
#include "tables/Character_Char.h"

namespace TableTool {

std::unique_ptr<Character_Char> Character_Char::Copy() const {
  auto copy = std::make_unique<Character_Char>();
  CopyColumnsTo(*copy);
  return copy;
}

const std::map<int, int>& Character_Char::BulletIdDict() const {
  // A flag marks the parse as done, so an empty map is kept too.
  if (!bulletsParsed_) {
    bulletIdDict_ = LocalStringToIntList(BulletIds);
    bulletsParsed_ = true;
  }
  return bulletIdDict_;
}

std::vector<int32_t> Character_Char::WeaponIdList() const {
  std::vector<int32_t> out;
  int64_t value = 0;
  bool digits = false;
  // The added ";" flushes a number that ends the text: "12,7" gives 12 and 7.
  for (const char c : WeaponIds + ";") {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      digits = value <= INT32_MAX;
      if (!digits) value = 0;
    } else {
      if (digits) out.push_back(static_cast<int32_t>(value));
      value = 0;
      digits = false;
    }
  }
  return out;
}

}  // namespace TableTool
