#include "tables/Character_Char.h"

namespace TableTool {

std::unique_ptr<Character_Char> Character_Char::Copy() const {
  auto copy = std::make_unique<Character_Char>();
  CopyColumnsTo(*copy);
  return copy;
}

const std::map<int, int>& Character_Char::BulletIdDict() const {
  if (!bulletsParsed_) {
    bulletIdDict_ = LocalStringToIntList(BulletIds);
    bulletsParsed_ = true;
  }
  return bulletIdDict_;
}

}  // namespace TableTool
