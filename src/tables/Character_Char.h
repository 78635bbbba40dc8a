// One character of the battle, with its bullet list parsed on first use.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "tables/generated/Character_CharColumns.h"

namespace TableTool {

class Character_Char final : public Character_CharColumns {
 public:
  std::unique_ptr<Character_Char> Copy() const;

  // BulletIds as bullet id to count, parsed on the first call and kept: a later
  // change of BulletIds does not change it.
  const std::map<int, int>& BulletIdDict() const;
  // The weapons WeaponIds lists as fired: every run of digits in it, in
  // order (any other character separates them; a run past int32 is skipped).
  std::vector<int32_t> WeaponIdList() const;

 private:
  mutable bool bulletsParsed_ = false;
  mutable std::map<int, int> bulletIdDict_;
};

}  // namespace TableTool
