#include "entities/EntityType.h"

#include <array>
#include <string>

std::string_view EntityTypeName(EntityType type) {
  switch (type) {
    case EntityType::Invalid:
      return "Invalid";
    case EntityType::Hero:
      return "Hero";
    case EntityType::Soldier:
      return "Soldier";
    case EntityType::Elite:
      return "Elite";
    case EntityType::Boss:
      return "Boss";
    case EntityType::Baby:
      return "Baby";
    case EntityType::PartBody:
      return "PartBody";
    case EntityType::Tower:
      return "Tower";
    case EntityType::Ornament:
      return "Ornament";
  }
  // A value cast in from a table row that names no kind: its number, kept in
  // a small ring so the view stays valid for a while.
  static std::array<std::string, 4> ring;
  static size_t next = 0;
  std::string& slot = ring[next++ % ring.size()];
  slot = std::to_string(static_cast<int32_t>(type));
  return slot;
}
