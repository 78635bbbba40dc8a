/*
 * Copies a monster row into a new record that the caller owns.
 */
#include "tables/Soldier_soldier.h"

namespace TableTool {

std::unique_ptr<Soldier_soldier> Soldier_soldier::Copy() const {
  auto copy = std::make_unique<Soldier_soldier>();
  CopyColumnsTo(*copy);
  return copy;
}

}  // namespace TableTool
